#pragma once
// Rectangles in failure messages as "{left, top, width x height}".
#include "ui/Geometry.h"

#include <ostream>

inline void PrintTo(const TRect& r, std::ostream* out)
{
    *out << "{" << r.Left << ", " << r.Top << ", " << r.Width() << " x " << r.Height() << "}";
}
