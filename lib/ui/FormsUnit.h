#pragma once
// The windowing unit: starts Qt in the classic look, and creates the screen
// and application objects; its finalisation frees them again.
#include "rtl/Units.h"

extern const TUnit FormsUnit;

// The classic palette as Qt's palette, for Qt-drawn parts of our controls.
class QPalette;
QPalette ClassicPalette();
