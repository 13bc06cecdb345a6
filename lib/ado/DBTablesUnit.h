#pragma once
// The database-engine layer's unit: it creates the default session and, in
// the start-up chain, initialises COM on the main thread once more.
#include "rtl/Units.h"

extern const TUnit DBTablesUnit;
