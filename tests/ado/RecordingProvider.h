#pragma once
// A provider module for the component tests: it records every call its ADO
// objects receive and fails in the ways a test asks for.
#include "com/AdoInterfaces.h"
#include "com/ModuleEntry.h"

#include <string>
#include <vector>

struct TRecordingControl {
    std::vector<std::string> log;

    // Creating an object of this class fails with createFailure.
    CLSID failingClass{};
    HRESULT createFailure = S_OK;
    bool connectionLacksInterface = false;
    bool commandLacksInterface = false;
    bool connectionLacksEvents = false; // no connection-point container
    HRESULT adviseFailure = S_OK;
    // The call to refuse, as it is logged ("SetProvider(SQLOLEDB.1)").
    std::string refusedCall;
    // Whether the connection reports the connection string's provider.
    bool providerFromConnectionString = false;

    TComObjectCounts connections;
    TComObjectCounts commands;
    int advisedSinks = 0;
};

inline constexpr const char* RecordingControlEntryName = "RecordingControl";
using TRecordingControlEntry = TRecordingControl* (*)();

inline constexpr const char* RecordingRefusalText = "The recording provider refuses this value";
