/*
 * Computes child layout as plain arithmetic on rectangles, without touching any control.
 * AlignBounds starts from a copy of the present bounds and walks the groups in a fixed order; each
 * aligned child cuts its strip from the shared remainder, so what one takes is gone for those
 * after it. AutoScrollRange works the other way, from the children's bounds to the size the
 * content needs.
 */
#include "ui/Alignment.h"

#include <algorithm>

namespace {

// The order decides the corners: top and bottom strips get the full width, left and right ones
// only the height between them. alNone and alCustom are absent, so those children keep their
// bounds.
constexpr TAlign GroupOrder[] = {TAlign::alTop, TAlign::alBottom, TAlign::alLeft, TAlign::alRight, TAlign::alClient};

// Sort key: smaller goes first; the nearest to the group's edge.
int32_t EdgeKey(TAlign align, const TRect& r)
{
    // Far edges are negated so that the larger coordinate sorts first: bottoms of 100 and 80 give
    // -100 and -80, and the control at 100 goes first.
    switch (align) {
    case TAlign::alTop: return r.Top;
    case TAlign::alBottom: return -r.Bottom;
    case TAlign::alLeft: return r.Left;
    case TAlign::alRight: return -r.Right;
    default: return 0;
    }
}

// rest never has a negative size, and a thickness below 0 counts as 0, so
// a strip always lies inside rest.
TRect TakeStrip(TAlign align, const TRect& current, TRect& rest)
{
    TRect strip = rest;
    switch (align) {
    case TAlign::alTop:
        // Clipped to what is left: with rest from 0 to 50 and a height of 80, the strip ends at 50
        // and later children get empty strips.
        strip.Bottom = std::min(rest.Bottom, rest.Top + std::max(0, current.Height()));
        rest.Top = strip.Bottom;
        break;
    case TAlign::alBottom:
        strip.Top = std::max(rest.Top, rest.Bottom - std::max(0, current.Height()));
        rest.Bottom = strip.Top;
        break;
    case TAlign::alLeft:
        strip.Right = std::min(rest.Right, rest.Left + std::max(0, current.Width()));
        rest.Left = strip.Right;
        break;
    case TAlign::alRight:
        strip.Left = std::max(rest.Left, rest.Right - std::max(0, current.Width()));
        rest.Right = strip.Left;
        break;
    default: // client: all that is left
        break;
    }
    return strip;
}

} // namespace

std::vector<TRect> AlignBounds(const TRect& alignRect, std::span<const TAlignItem> items)
{
    std::vector<TRect> result;
    result.reserve(items.size());
    for (const TAlignItem& item : items)
        result.push_back(item.bounds);

    TRect rest = alignRect;
    // An inverted rectangle is collapsed to an empty one, which sets up the non-negative size that
    // TakeStrip relies on.
    rest.Right = std::max(rest.Right, rest.Left);
    rest.Bottom = std::max(rest.Bottom, rest.Top);
    std::vector<std::size_t> group;
    group.reserve(items.size());
    for (TAlign align : GroupOrder) {
        group.clear();
        auto nearer = [&](std::size_t a, std::size_t b) {
            return EdgeKey(align, items[a].bounds) < EdgeKey(align, items[b].bounds);
        };
        // Sorted as collected, after any equal key: ties keep child order,
        // and no sort buffer is allocated on every resize.
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].visible && items[i].align == align)
                group.insert(std::upper_bound(group.begin(), group.end(), i, nearer), i);
        // Client children do not shrink rest, so several of them all receive the same rectangle.
        for (std::size_t i : group)
            result[i] = TakeStrip(align, items[i].bounds, rest);
    }
    return result;
}

TSize AutoScrollRange(std::span<const TAlignItem> items)
{
    int32_t extentX = 0, marginX = 0, extentY = 0, marginY = 0;
    for (const TAlignItem& item : items) {
        if (!item.visible)
            continue;
        const TRect& r = item.bounds;
        switch (item.align) {
        // Aligned children count only along the axis where their own thickness matters; the other
        // dimension is given by the container. An unaligned child reaching to 200 and a
        // right-aligned one 50 wide need a range of 250.
        case TAlign::alNone: extentX = std::max(extentX, r.Right); extentY = std::max(extentY, r.Bottom); break;
        case TAlign::alLeft: extentX = std::max(extentX, r.Right); break;
        case TAlign::alTop: extentY = std::max(extentY, r.Bottom); break;
        case TAlign::alRight: marginX += r.Width(); break;
        case TAlign::alBottom: marginY += r.Height(); break;
        default: break;
        }
    }
    return TSize{extentX + marginX, extentY + marginY};
}
