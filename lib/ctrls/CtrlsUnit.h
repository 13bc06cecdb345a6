#pragma once
// The controls unit: registers the control classes so descriptions can name them.
#include "rtl/Units.h"

extern const TUnit CtrlsUnit;
