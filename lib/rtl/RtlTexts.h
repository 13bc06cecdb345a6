#pragma once
// Texts of the run time that more than one place uses.

// Caption of the box for an exception that ends start-up, and for a raised
// object that is no Exception while running.
inline constexpr char SApplicationErrorCaption[] = "Application Error";

// Caption of the run-time error box.
inline constexpr char SRuntimeErrorCaption[] = "Error";

// Class, module, offset (eight hex digits), message, closing full stop.
inline constexpr char SStartupFailurePattern[] = "Exception %s in module %s at %s.\r\n%s%s\r\n";

// Number goes into the middle three blanks, the offset over the zeros.
inline constexpr char SRuntimeErrorTemplate[] = "Runtime error     at 00000000";

// Error number of an exception that escapes a unit's initialisation or finalisation.
inline constexpr int RuntimeErrorUnhandledException = 217;
