#pragma once
// The ADO components' unit: registers their classes so descriptions can name
// them, and withdraws them at finalisation.
#include "rtl/Units.h"

extern const TUnit ADODBUnit;
