/*
 * Holds the HRESULT constants and message texts with which the connection and command objects
 * report their failures.
 */
#pragma once
// Failure codes of the provider (ADO's own numbers) and what it says about them.
#include "com/HResult.h"

#include <string_view>

// The top bit of these values marks an HRESULT as a failure.
inline constexpr HRESULT adErrInvalidArgument = MakeHResult(0x800A0BB9);
inline constexpr HRESULT adErrFeatureNotAvailable = MakeHResult(0x800A0CB3);
inline constexpr HRESULT adErrObjectClosed = MakeHResult(0x800A0E78);

namespace AdoTexts {
// CannotOpen and CannotExecute share the code adErrFeatureNotAvailable; the other two texts go
// with adErrInvalidArgument and adErrObjectClosed.
inline constexpr std::string_view InvalidArgument =
    "Arguments are of the wrong type, are out of acceptable range, or are in conflict with one another";
inline constexpr std::string_view CannotOpen =
    "This provider keeps connection settings only and cannot open a connection";
inline constexpr std::string_view CannotExecute =
    "This provider keeps command settings only and cannot run a command";
inline constexpr std::string_view ObjectClosed = "Operation is not allowed when the object is closed";
} // namespace AdoTexts
