// The frame of the main window through a real form: stored bounds at the
// design size, the layout at other sizes and below the auto-scroll range,
// and when the central panel's OnResize is raised.
#include "FrameForm.h"
#include "GeometryPrinting.h"
#include "support/UiEnvironment.h"

#include <QApplication>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// In the same order as FrameFor, since the two lists are compared place by place.
std::vector<TRect> FrameBounds(const TFrameForm& form)
{
    return {form.StatusBar1->BoundsRect(), form.Panel1->BoundsRect(),       form.Panel2->BoundsRect(),
            form.Panel3->BoundsRect(),     form.Panelcentral->BoundsRect(), form.Panel4->BoundsRect()};
}

// StatusBar1, Panel1, Panel2, Panel3, Panelcentral, Panel4 for a layout of w x h.
std::vector<TRect> FrameFor(int32_t w, int32_t h)
{
    // The heights 25 + 25 + 19 make the 69 taken from h, and the two side panels make the 50 taken
    // from w. For 829 x 555 the status bar is at 536, Panel2 at 511, Panel4 at 804, and the
    // central panel measures 779 x 486. Below 50 x 69 the central panel would come out negative,
    // so callers pass at least that.
    return {Bounds(0, h - 19, w, 19), Bounds(0, 0, w, 25),       Bounds(0, h - 44, w, 25),
            Bounds(0, 25, 25, h - 69), Bounds(25, 25, w - 50, h - 69), Bounds(w - 25, 25, 25, h - 69)};
}

TFrameFormPtr ShownFrameForm(const std::string& text = FrameFormText())
{
    TFrameFormPtr form = BuildFrameForm(text);
    form->Show();
    QApplication::processEvents();
    return form;
}

// Looks for the real Qt widget, apart from the form's own visible flag. A child counts as visible
// only if its window is shown, so this finds nothing on a hidden form.
QScrollBar* VisibleBar(const TFrameForm& form, Qt::Orientation orientation)
{
    for (QScrollBar* bar : form.Widget()->findChildren<QScrollBar*>())
        if (bar->orientation() == orientation && bar->isVisible())
            return bar;
    return nullptr;
}

std::string SizeName(int w, int h)
{
    return std::to_string(w) + " x " + std::to_string(h);
}

} // namespace

TEST(FrameLayout, TheDesignClientSizeKeepsTheStoredBounds)
{
    TFrameFormPtr form = BuildFrameForm();
    // The outer 837 x 589 less 8 across and 34 down for the window frame.
    EXPECT_EQ(form->ClientWidth(), 829);
    EXPECT_EQ(form->ClientHeight(), 555);
    EXPECT_EQ(FrameBounds(*form), FrameFor(829, 555)) << "after reading";
    form->Show();
    QApplication::processEvents();
    EXPECT_EQ(form->Widget()->size(), QSize(829, 555));
    EXPECT_EQ(FrameBounds(*form), FrameFor(829, 555)) << "after showing";
    EXPECT_FALSE(form->HorzScrollBar().visible);
    EXPECT_FALSE(form->VertScrollBar().visible);
}

TEST(FrameLayout, TheFrameFillsEveryClientSizeFromTheRangeUp)
{
    TFrameFormPtr form = ShownFrameForm();
    // Includes the limits themselves: at 50 wide or 69 high the central panel shrinks to 0 in that
    // direction, and still no scroll bar may appear.
    const std::pair<int, int> sizes[] = {{1000, 700}, {829, 555}, {900, 69}, {50, 600}, {50, 69}, {1600, 1200}};
    for (auto [w, h] : sizes) {
        SCOPED_TRACE(SizeName(w, h));
        ResizeClient(*form, w, h);
        EXPECT_EQ(form->Width(), w + 8);
        EXPECT_EQ(form->Height(), h + 34);
        EXPECT_EQ(FrameBounds(*form), FrameFor(w, h));
        EXPECT_FALSE(form->HorzScrollBar().visible);
        EXPECT_FALSE(form->VertScrollBar().visible);
    }
    ResizeClient(*form, 1000, 700);
    // Written out in numbers, so that this check does not rest on the formula in FrameFor.
    EXPECT_EQ(FrameBounds(*form), (std::vector<TRect>{Bounds(0, 681, 1000, 19), Bounds(0, 0, 1000, 25),
                                                      Bounds(0, 656, 1000, 25), Bounds(0, 25, 25, 631),
                                                      Bounds(25, 25, 950, 631), Bounds(975, 25, 25, 631)}));
}

TEST(FrameLayout, SettingTheFormsBoundsLaysTheFrameOutToo)
{
    TFrameFormPtr form = ShownFrameForm();
    // The opposite way to ResizeClient: the outer size is set on the form, and the Qt widget must
    // follow with 1008 - 8 by 734 - 34.
    form->SetBounds(125, 130, 1008, 734);
    QApplication::processEvents();
    EXPECT_EQ(form->Widget()->size(), QSize(1000, 700));
    EXPECT_EQ(FrameBounds(*form), FrameFor(1000, 700));
}

TEST(FrameLayout, BelowTheRangeAScrollBarShowsAndTheFrameIsLaidOutAsForTheRange)
{
    struct TCase {
        int width, height;
        bool horzBar, vertBar;
        int layoutWidth, layoutHeight; // the client less the bars, at least the range
    };
    // A bar takes 16 from the other direction. At 829 x 68 the height is one short of 69, so a
    // vertical bar appears, the width becomes 829 - 16 = 813 and the layout height stays at 69. At
    // 40 x 60 both directions fall short and the layout is the bare range. The last case follows
    // straight on from that and checks that both bars go away again at exactly 50 x 69.
    const TCase cases[] = {
        {829, 68, false, true, 813, 69}, {829, 30, false, true, 813, 69}, {49, 555, true, false, 50, 539},
        {10, 555, true, false, 50, 539}, {40, 60, true, true, 50, 69},    {50, 69, false, false, 50, 69},
    };
    TFrameFormPtr form = ShownFrameForm();
    for (const TCase& c : cases) {
        SCOPED_TRACE(SizeName(c.width, c.height));
        ResizeClient(*form, c.width, c.height);
        EXPECT_EQ(form->HorzScrollBar().visible, c.horzBar);
        EXPECT_EQ(form->VertScrollBar().visible, c.vertBar);
        EXPECT_EQ(VisibleBar(*form, Qt::Horizontal) != nullptr, c.horzBar);
        EXPECT_EQ(VisibleBar(*form, Qt::Vertical) != nullptr, c.vertBar);
        // The range comes from the fixed panels, so it must be the same in every case, with or
        // without bars.
        EXPECT_EQ(form->HorzScrollBar().range, 50);
        EXPECT_EQ(form->VertScrollBar().range, 69);
        EXPECT_EQ(FrameBounds(*form), FrameFor(c.layoutWidth, c.layoutHeight));
    }
}

TEST(FrameLayout, TheScrollBarMovesTheFrameByUpToTheDifference)
{
    TFrameFormPtr form = ShownFrameForm();
    ResizeClient(*form, 829, 60);
    QScrollBar* bar = VisibleBar(*form, Qt::Vertical);
    ASSERT_NE(bar, nullptr);
    // The layout needs 69 and the client is 60 high, which leaves 9 to scroll.
    EXPECT_EQ(bar->maximum(), 9);
    bar->setValue(bar->maximum());
    EXPECT_EQ(form->VertScrollBar().position, 9);
    std::vector<TRect> expected = FrameFor(813, 69);
    // Scrolling changes the children's bounds themselves. Both edges move up by 9, so the heights
    // stay as they were.
    for (TRect& r : expected) {
        r.Top -= 9;
        r.Bottom -= 9;
    }
    EXPECT_EQ(FrameBounds(*form), expected);
    // With room for the whole frame there is nothing to scroll, so the position must return to 0
    // and take the shift of 9 with it.
    ResizeClient(*form, 829, 555);
    EXPECT_EQ(form->VertScrollBar().position, 0);
    EXPECT_EQ(FrameBounds(*form), FrameFor(829, 555));
}

TEST(FrameLayout, TheStatusBarStaysBelowPanel2ThroughResizes)
{
    TFrameFormPtr form = ShownFrameForm();
    // Jumps between sizes above, at and below the range, as one form carries its layout from step
    // to step. At 829 x 20 the client is lower than the status bar and margin panels together,
    // where a wrong order of the two bottom controls would show.
    const std::pair<int, int> sizes[] = {{829, 60}, {829, 20}, {1000, 700}, {40, 30}, {300, 100}, {300, 69},
                                         {300, 70}, {20, 20}, {829, 555}};
    for (auto [w, h] : sizes) {
        SCOPED_TRACE(SizeName(w, h));
        ResizeClient(*form, w, h);
        // Compared with each other rather than with fixed numbers, so the check holds at any
        // scroll position.
        EXPECT_EQ(form->StatusBar1->Top(), form->Panel2->Top() + form->Panel2->Height());
        EXPECT_EQ(form->StatusBar1->Height(), 19);
        EXPECT_EQ(form->Panel2->Height(), 25);
        EXPECT_EQ(form->Panel1->Height(), 25);
        EXPECT_EQ(form->Panel3->Width(), 25);
        EXPECT_EQ(form->Panel4->Width(), 25);
    }
    EXPECT_EQ(FrameBounds(*form), FrameFor(829, 555)) << "back at the design size";
}

TEST(FrameLayout, OnResizeIsNotRaisedWhileTheFormIsRead)
{
    // A stored size other than the design size gives the central panel new
    // bounds while reading; that is no resize the handler hears of.
    TFrameFormPtr form = BuildFrameForm(FrameFormText(1008, 734));
    // The panel is stored as 779 x 486, so it did change size while reading, and a count of 0
    // below means that the event was held back.
    EXPECT_EQ(form->Panelcentral->BoundsRect(), Bounds(25, 25, 950, 631));
    EXPECT_EQ(form->resizeCount, 0);
    form->Show();
    QApplication::processEvents();
    EXPECT_EQ(form->resizeCount, 0) << "showing at the stored size";
}

TEST(FrameLayout, OnResizeIsRaisedOncePerSizeChangeAndNeverOnAMove)
{
    TFrameFormPtr form = ShownFrameForm();
    struct TStep {
        const char* what;
        std::function<void(TFrameForm&)> act;
        int raised;
    };
    // Each step starts from the size the one before it left, so their order matters: "the same
    // size again" repeats 850 x 600, and SetWidth then makes the client 860 wide. At 860 x 50 the
    // bar leaves a layout of 844 x 69 and a central panel of 794 x 0. At 860 x 40 the layout is
    // the same, so the panel keeps its size and no event is due.
    const TStep steps[] = {
        {"only wider", [](TFrameForm& f) { ResizeClient(f, 900, 555); }, 1},
        {"only taller", [](TFrameForm& f) { ResizeClient(f, 900, 600); }, 1},
        {"only narrower", [](TFrameForm& f) { ResizeClient(f, 850, 600); }, 1},
        {"the same size again", [](TFrameForm& f) { ResizeClient(f, 850, 600); }, 0},
        {"moved by Qt", [](TFrameForm& f) { f.Widget()->move(300, 200); QApplication::processEvents(); }, 0},
        {"moved by SetLeft", [](TFrameForm& f) { f.SetLeft(40); QApplication::processEvents(); }, 0},
        {"moved by SetBounds", [](TFrameForm& f) { f.SetBounds(60, 70, f.Width(), f.Height()); QApplication::processEvents(); }, 0},
        {"only wider by SetWidth", [](TFrameForm& f) { f.SetWidth(f.Width() + 10); QApplication::processEvents(); }, 1},
        {"lower than the range", [](TFrameForm& f) { ResizeClient(f, 860, 50); }, 1},
        {"lower still: the panel stays 0 high", [](TFrameForm& f) { ResizeClient(f, 860, 40); }, 0},
    };
    for (const TStep& step : steps) {
        SCOPED_TRACE(step.what);
        form->resizeCount = 0;
        // Cleared too, so that a sender from an earlier step cannot satisfy the check below.
        form->lastSender = nullptr;
        step.act(*form);
        EXPECT_EQ(form->resizeCount, step.raised);
        if (step.raised) {
            EXPECT_EQ(form->lastSender, form->Panelcentral);
        }
    }
}
