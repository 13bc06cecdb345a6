// The alignment rule and the auto-scroll ranges as plain functions.
#include "GeometryPrinting.h"
#include "ui/Alignment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The six controls of our main window's frame as stored, in creation order.
std::vector<TAlignItem> StoredFrame()
{
    return {
        {TAlign::alBottom, Bounds(0, 536, 829, 19)}, // StatusBar1
        {TAlign::alTop, Bounds(0, 0, 829, 25)},      // Panel1
        {TAlign::alBottom, Bounds(0, 511, 829, 25)}, // Panel2
        {TAlign::alLeft, Bounds(0, 25, 25, 486)},    // Panel3
        {TAlign::alClient, Bounds(25, 25, 779, 486)}, // Panelcentral
        {TAlign::alRight, Bounds(804, 25, 25, 486)}, // Panel4
    };
}

// Lists the bounds in the order of StoredFrame. The strips above and below take 19 + 25 + 25 = 69
// of the height and the side strips 25 + 25 = 50 of the width, so at 829 x 555 the middle part is
// 779 x 486.
std::vector<TRect> FrameFor(int32_t w, int32_t h)
{
    return {Bounds(0, h - 19, w, 19), Bounds(0, 0, w, 25),       Bounds(0, h - 44, w, 25),
            Bounds(0, 25, 25, h - 69), Bounds(25, 25, w - 50, h - 69), Bounds(w - 25, 25, 25, h - 69)};
}

struct TAlignCase {
    std::string what;
    TRect alignRect;
    std::vector<TAlignItem> items;
    std::vector<TRect> expected;
};

// Works on its own copy, so calls can be nested to hide several controls. The index follows
// creation order: 1 is Panel1, 5 is Panel4.
std::vector<TAlignItem> Hidden(std::vector<TAlignItem> items, std::size_t index)
{
    items[index].visible = false;
    return items;
}

} // namespace

// The groups go top, bottom, left, right, client, each taking its strip from what the earlier ones
// left. In the 40 x 30 case the top strip takes 25, the status bar gets the last 5 and the other
// bottom strip 0. Within a group the stored edge decides: of the bottom edges 536 and 555 the
// second lies nearer the border, so the status bar goes lowest although it comes second in the
// list.
TEST(Alignment, StripsAreTakenGroupByGroupNearestTheEdgeFirst)
{
    const TAlignItem statusBar{TAlign::alBottom, Bounds(0, 536, 829, 19)};
    const TAlignItem panel2{TAlign::alBottom, Bounds(0, 511, 829, 25)};
    // The expected rectangles stand in the order of the items, not in the order in which the
    // strips are taken.
    const std::vector<TAlignCase> cases = {
        {"the frame at its design size keeps the stored bounds", Bounds(0, 0, 829, 555), StoredFrame(), FrameFor(829, 555)},
        {"the frame at 1000 x 700", Bounds(0, 0, 1000, 700), StoredFrame(),
         {Bounds(0, 681, 1000, 19), Bounds(0, 0, 1000, 25), Bounds(0, 656, 1000, 25), Bounds(0, 25, 25, 631),
          Bounds(25, 25, 950, 631), Bounds(975, 25, 25, 631)}},
        {"the frame at its auto-scroll minimum", Bounds(0, 0, 50, 69), StoredFrame(), FrameFor(50, 69)},
        {"the frame shifted by a scroll position", Bounds(0, -9, 829, 69), StoredFrame(),
         {Bounds(0, 41, 829, 19), Bounds(0, -9, 829, 25), Bounds(0, 16, 829, 25), Bounds(0, 16, 25, 0),
          Bounds(25, 16, 779, 0), Bounds(804, 16, 25, 0)}},
        {"bottom controls go by their bottom edge, not by list order", Bounds(0, 0, 300, 200), {panel2, statusBar},
         {Bounds(0, 156, 300, 25), Bounds(0, 181, 300, 19)}},
        {"top controls go by their top edge", Bounds(0, 0, 300, 200),
         {{TAlign::alTop, Bounds(0, 40, 10, 10)}, {TAlign::alTop, Bounds(0, 0, 10, 30)}},
         {Bounds(0, 30, 300, 10), Bounds(0, 0, 300, 30)}},
        {"right controls go by their right edge", Bounds(0, 0, 300, 200),
         {{TAlign::alRight, Bounds(200, 0, 20, 10)}, {TAlign::alRight, Bounds(280, 0, 20, 10)}},
         {Bounds(260, 0, 20, 200), Bounds(280, 0, 20, 200)}},
        {"a hidden control keeps its bounds and takes no strip", Bounds(0, 0, 829, 555), Hidden(StoredFrame(), 1),
         {Bounds(0, 536, 829, 19), Bounds(0, 0, 829, 25), Bounds(0, 511, 829, 25), Bounds(0, 0, 25, 511),
          Bounds(25, 0, 779, 511), Bounds(804, 0, 25, 511)}},
        {"unaligned controls stay where they are", Bounds(0, 0, 300, 200),
         {{TAlign::alNone, Bounds(7, 8, 9, 10)}, {TAlign::alClient, Bounds(1, 1, 1, 1)}},
         {Bounds(7, 8, 9, 10), Bounds(0, 0, 300, 200)}},
        {"a rectangle too small for the strips gives no negative size", Bounds(0, 0, 40, 30), StoredFrame(),
         {Bounds(0, 25, 40, 5), Bounds(0, 0, 40, 25), Bounds(0, 25, 40, 0), Bounds(0, 25, 25, 0), Bounds(25, 25, 0, 0),
          Bounds(25, 25, 15, 0)}},
    };
    for (const TAlignCase& c : cases) {
        // The rows share one assertion line, so a failure is told apart only by this description.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(AlignBounds(c.alignRect, c.items), c.expected);
    }
}

// Left, top and unaligned controls count with their far edge, right and bottom strips with their
// size alone. The frame gives 25 + 25 = 50 across and 25 + 19 + 25 = 69 down.
TEST(Alignment, AutoScrollRangeIsTheExtentOfTheFixedStrips)
{
    struct TCase {
        std::string what;
        std::vector<TAlignItem> items;
        TSize expected;
    };
    // Laying the frame out at 1000 x 700 must not change the range: Panel4 then starts at 975 but
    // still adds only its width of 25. Were its position counted, the range would grow with the
    // window. In the unaligned case 100 + 50 + 10 gives 160 across, and 200 + 30 gives 230 down,
    // as the right strip adds nothing to the height.
    const std::vector<TCase> cases = {
        {"the frame: left edge plus right strip, top edge plus bottom strips", StoredFrame(), {50, 69}},
        {"the frame laid out at 1000 x 700 gives the same",
         {{TAlign::alBottom, Bounds(0, 681, 1000, 19)}, {TAlign::alTop, Bounds(0, 0, 1000, 25)},
          {TAlign::alBottom, Bounds(0, 656, 1000, 25)}, {TAlign::alLeft, Bounds(0, 25, 25, 631)},
          {TAlign::alClient, Bounds(25, 25, 950, 631)}, {TAlign::alRight, Bounds(975, 25, 25, 631)}},
         {50, 69}},
        {"hidden controls count in neither direction", Hidden(Hidden(StoredFrame(), 0), 5), {25, 50}},
        {"an unaligned control counts with its far edges",
         {{TAlign::alNone, Bounds(100, 200, 50, 30)}, {TAlign::alRight, Bounds(0, 0, 10, 10)}}, {160, 230}},
        {"a client-aligned control counts in neither", {{TAlign::alClient, Bounds(0, 0, 500, 500)}}, {0, 0}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(AutoScrollRange(c.items), c.expected);
    }
}
