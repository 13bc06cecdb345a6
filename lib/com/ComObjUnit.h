#pragma once
// The COM support unit: its start-up procedure initialises COM on the thread
// that runs the start-up chain, and its finalisation undoes that.
#include "rtl/Units.h"

extern const TUnit ComObjUnit;
