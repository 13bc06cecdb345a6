#pragma once
// The alignment rule: top, bottom, left, right and client-aligned children
// take strips of what is left of the alignment rectangle, in that order of
// groups; inside a group the control nearest its edge goes first.
#include "ui/Geometry.h"

#include <span>
#include <vector>

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };

struct TAlignItem {
    TAlign align = TAlign::alNone;
    TRect bounds;
    bool visible = true;
};

// New bounds for every item, index for index; items that are not aligned
// (or not visible) keep theirs.
std::vector<TRect> AlignBounds(const TRect& alignRect, std::span<const TAlignItem> items);

// Auto-scroll ranges of a scrolling container: the extent of the left/top
// aligned and unaligned children plus the thickness of the right/bottom
// aligned ones. Client-aligned children count in neither.
TSize AutoScrollRange(std::span<const TAlignItem> items);
