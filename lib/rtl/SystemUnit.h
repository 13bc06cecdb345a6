#pragma once
// The first platform unit: records the start-up information.
#include "rtl/Units.h"

extern const TUnit SystemUnit;
