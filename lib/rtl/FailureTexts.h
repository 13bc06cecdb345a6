#pragma once
// The texts of the start-up failure box, the run-time error box and the
// message box for an exception that escapes while running.
#include "rtl/RaisedObject.h"

#include <string>

// "Exception <class> in module <module> at <offset>.\r\n<message>[.]\r\n"
std::string StartupFailureText(const TRaisedInfo& raised);

// "Runtime error 217 at 0001A2B4": number and module offset of the address.
std::string RuntimeErrorText(int errorNumber, const void* address);

// Appends "." when the last character sorts after "." (so not after "!", " ", ")").
std::string WithRunningFullStop(std::string message);
