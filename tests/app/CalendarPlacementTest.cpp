// The calendar follows the central panel's width through real resizes of the
// running program's main window; nothing else on the panel moves.
#include "ProgramRun.h"
#include "ProgramTest.h"
#include "Unit1.h"

#include <QApplication>
#include <QWidget>
#include <initializer_list>
#include <string>

namespace {

using CalendarPlacement = ProgramTest;

// At this client width the central panel is 829 - 50 = 779 wide, the first width in the table
// below.
constexpr int DesignClientWidth = 829;
constexpr int DesignClientHeight = 555;
constexpr int MarginPanels = 50; // the left and right margin panels, 25 each

struct TPlacementCase {
    int panelWidth;
    int calendarLeft;
    const char* what;
};

// Each left is the panel width less 194, which is the calendar's own width of 191 and a gap of 3
// at its right: 974 - 194 = 780. The rule has no lower limit, so a panel 150 wide gives 150 - 194
// = -44.
constexpr TPlacementCase PlacementCases[] = {
    {779, 585, "design width, after a change of height only"},
    {974, 780, "maximised on a screen 1024 wide"},
    {1870, 1676, "maximised on a screen 1920 wide"},
    {770, 576, "left edge meets the grid's right edge"},
    {194, 0, "left edge at the panel's left edge"},
    {150, -44, "leftmost columns cut off"},
};

// What no call of the rule may change.
struct TUnmoved {
    TRect grid, pages, button;
};

// Reads the controls through Form1, so it can be called only while the program runs, and before
// the change whose effect is to be checked.
TUnmoved UnmovedNow()
{
    return {Form1->DBGrid1->BoundsRect(), Form1->PageControl1->BoundsRect(), Form1->BitBtn1->BoundsRect()};
}

// Compares the whole rectangle of the calendar, so a changed top, width or height fails here as
// well as a wrong left.
void ExpectCalendarAt(int left, const TUnmoved& unmoved)
{
    EXPECT_EQ(Form1->MonthCalendar1->BoundsRect(), Bounds(left, 5, 191, 154));
    EXPECT_EQ(Form1->DBGrid1->BoundsRect(), unmoved.grid) << "the grid does not move";
    EXPECT_EQ(Form1->PageControl1->BoundsRect(), unmoved.pages) << "the tabbed area does not move";
    EXPECT_EQ(Form1->BitBtn1->BoundsRect(), unmoved.button) << "the button does not move";
}

// The stored left of 582 is 3 less than the 779 - 194 = 585 of the rule, so the position alone
// tells whether the resize handler has run.
TEST_F(CalendarPlacement, StandsAtItsStoredPlaceUntilThePanelFirstChanges)
{
    RunTheProgram(ProgramUnits(), MainBlockThen([] {
        EXPECT_EQ(Form1->Panelcentral->Width(), 779);
        EXPECT_EQ(Form1->MonthCalendar1->BoundsRect(), Bounds(582, 5, 191, 154))
            << "the rule would give 585: it ran while the window was built or shown";
        Form1->Widget()->move(300, 200);
        QApplication::processEvents();
        EXPECT_EQ(Form1->MonthCalendar1->Left(), 582) << "a move is no change of the panel's size";
    }));
}

TEST_F(CalendarPlacement, FirstCallMayComeFromAChangeOfHeightOnly)
{
    RunTheProgram(ProgramUnits(), MainBlockThen([] {
        const TUnmoved unmoved = UnmovedNow();
        // The width stays at 829, so the height is the only reason for a resize; the handler must
        // still shift the calendar from 582 to 585.
        ResizeMainWindow(DesignClientWidth, DesignClientHeight + 40);
        EXPECT_EQ(Form1->Panelcentral->Width(), 779);
        ExpectCalendarAt(585, unmoved);
    }));
}

TEST_F(CalendarPlacement, LeftFollowsThePanelWidthThroughManyResizes)
{
    RunTheProgram(ProgramUnits(), MainBlockThen([] {
        const TUnmoved unmoved = UnmovedNow();
        int height = DesignClientHeight;
        for (int round = 1; round <= 3; ++round) {
            for (const TPlacementCase& c : PlacementCases) {
                SCOPED_TRACE("round " + std::to_string(round) + ", panel " + std::to_string(c.panelWidth) + ": " + c.what);
                // The height grows at every step, so the very first one, which keeps the design
                // width, is a real change of size too.
                ResizeMainWindow(c.panelWidth + MarginPanels, ++height);
                ASSERT_EQ(Form1->Panelcentral->Width(), c.panelWidth);
                ExpectCalendarAt(c.calendarLeft, unmoved);
            }
        }
    }));
}

TEST_F(CalendarPlacement, SenderIsNotUsed)
{
    RunTheProgram(ProgramUnits(), MainBlockThen([] {
        ResizeMainWindow(974 + MarginPanels, DesignClientHeight);
        const TUnmoved unmoved = UnmovedNow();
        for (TObject* sender : std::initializer_list<TObject*>{nullptr, Form1, Form1->BitBtn1, Form1->MonthCalendar1}) {
            // Displaces the calendar before each direct call, so a call that did nothing for one
            // of the senders would leave it at 7 and fail.
            Form1->MonthCalendar1->SetLeft(7);
            Form1->PanelcentralResize(sender);
            ExpectCalendarAt(780, unmoved);
        }
    }));
}

} // namespace
