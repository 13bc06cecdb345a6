/*
 * Makes RecordStartupInfo a unit's initialisation; the null finalisation is skipped.
 */
#include "rtl/SystemUnit.h"

#include "rtl/StartupInfo.h"

const TUnit SystemUnit = {"System", &RecordStartupInfo, nullptr};
