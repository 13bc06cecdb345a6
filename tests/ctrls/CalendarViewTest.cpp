/*
 * Drives a month calendar widget without showing it: mouse and key events are built by hand and
 * sent straight to the view, and painting is checked by rendering into an image and reading
 * pixels. The fixture sets font, size, first weekday, today and date before it installs the
 * notification counters. Click positions come from the layout function, run on the view's current
 * size and font, and a date is turned into a cell index through the grid of the month on display.
 * A layout therefore goes stale after a resize or font change, and a cell index after a change of
 * month.
 */
#include "ctrls/CalendarView.h"

#include "rtl/Exception.h"

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

// The window's font; without antialiasing so that glyph pixels carry the
// exact text colour.
QFont WindowFont()
{
    // The size is given in pixels because a point size would depend on the screen's DPI, and the
    // layout under test is derived from the metrics of this font.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// One month has to fit into this size at the window font; the first test holds the view's minimum
// size against it.
constexpr QSize DesignSize(191, 154);
// A Friday. With Monday first, four September days lead the October 2004 grid, so this date is in
// cell 4 + 21 = 25.
constexpr TDate StoredDate{2004, 10, 22};
// In the same month as the stored date but in another cell, so the circle and the selection can be
// checked apart.
constexpr TDate FixedToday{2004, 10, 25};

// Distinct from each other and from the classic values, so a pixel tells
// which part painted it.
TCalendarColors DistinctColors()
{
    // The values are matched to the struct's members by position, so their order has to follow the
    // declaration of TCalendarColors.
    return {qRgb(0xF0, 0xF0, 0xE0), qRgb(0x10, 0x20, 0x30), qRgb(0x20, 0x80, 0x40),
            qRgb(0xFF, 0xFF, 0x00), qRgb(0xE0, 0xF0, 0xFF), qRgb(0x90, 0x70, 0xB0)};
}

// gtest builds a new fixture for each test, so neither the view's state nor the counts carry over
// from one test to the next.
class CalendarView : public ::testing::Test {
protected:
    CalendarView()
    {
        view.setFont(WindowFont());
        view.resize(DesignSize);
        view.SetFirstDayOfWeek(Qt::Monday);
        view.SetToday(FixedToday);
        view.SetDate(StoredDate);
        // Installed after the setters above, so nothing that happens during setup can enter the
        // counts.
        view.OnSelectionChanged = [this] { ++selectionChanges; };
        view.OnMonthChanged = [this] { ++monthChanges; };
    }

    // Computed anew on each call. The result depends on size and font but not on the month shown,
    // so a test may keep one layout while it browses.
    TCalendarLayout Layout() const { return ComputeCalendarLayout(view.size(), view.fontMetrics()); }

    // Sends a press without a release, so the view has to act on the press itself. sendEvent is
    // synchronous: the handlers have finished when this returns, and the event can live on the
    // stack.
    void Click(QPoint point)
    {
        QMouseEvent press(QEvent::MouseButtonPress, point, view.mapToGlobal(point), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &press);
    }

    // Goes to the view directly, whatever widget has the focus, so the view need not be shown or
    // active.
    void Press(int key)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &event);
    }

    QImage Render()
    {
        // A new QImage has undefined contents. The black fill gives unpainted spots a known value
        // that is none of the DistinctColors, so they cannot pass for a painted part.
        QImage image(view.size(), QImage::Format_RGB32);
        image.fill(Qt::black);
        view.render(&image);
        return image;
    }

    // Index of the day cell showing `date` in the current grid.
    int CellOf(const TDate& date) const
    {
        // The grid is built for Monday first whatever the view is set to, so the index fits the
        // view's cells only while Monday is its first day.
        const TMonthGrid grid = MonthGrid(view.DisplayedMonth(), DayMonday);
        for (std::size_t i = 0; i < grid.size(); ++i)
            if (grid[i].date == date)
                return static_cast<int>(i);
        // Tests use the result directly as an index into the day cells, so they must pass dates
        // that the displayed month's grid contains.
        return -1;
    }

    TCalendarView view;
    int selectionChanges = 0;
    int monthChanges = 0;
};

// Scans the area until the first match. right() and bottom() of a QRect are the last pixels inside
// it, hence the inclusive bounds. The area has to lie within the image.
bool HasPixel(const QImage& image, const QRect& area, QRgb colour)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                return true;
    return false;
}

// Drops the alpha byte, as Rgb does for the expected value: qRgb(0x20, 0x80, 0x40) is 0xFF208040
// and compares as 0x208040.
QRgb PixelAt(const QImage& image, QPoint point)
{
    return image.pixel(point) & 0xFFFFFF;
}

QRgb Rgb(QRgb colour)
{
    return colour & 0xFFFFFF;
}

TEST_F(CalendarView, OneMonthFitsTheStoredSizeAtTheWindowFont)
{
    const QSize minimum = view.MinimumMonthSize();
    EXPECT_LE(minimum.width(), DesignSize.width());
    EXPECT_LE(minimum.height(), DesignSize.height());
    EXPECT_EQ(minimum, CalendarMinimumSize(view.fontMetrics()));

    // A larger font needs more room, and the view says so.
    QFont large = WindowFont();
    // Twice the 11 pixels of the window font, so both dimensions have to grow.
    large.setPixelSize(22);
    view.setFont(large);
    EXPECT_GT(view.MinimumMonthSize().height(), minimum.height());
    EXPECT_GT(view.MinimumMonthSize().width(), minimum.width());
}

TEST_F(CalendarView, LayoutStacksItsPartsInsideTheMinimumSize)
{
    // Laid out at exactly the minimum size there is no room to spare, so the month fills the whole
    // area and a part that is too large would stick out.
    const QSize minimum = view.MinimumMonthSize();
    const TCalendarLayout layout = ComputeCalendarLayout(minimum, view.fontMetrics());
    const QRect bounds(QPoint(0, 0), minimum);
    EXPECT_EQ(layout.month, bounds);
    // The first and the last cell stand for the whole block of days.
    const QRect parts[] = {layout.title, layout.header, layout.separator, layout.days.front(),
                           layout.days.back(), layout.today};
    for (const QRect& part : parts)
        EXPECT_TRUE(bounds.contains(part)) << part.x() << "," << part.y();
    EXPECT_TRUE(layout.title.contains(layout.previousButton));
    EXPECT_TRUE(layout.title.contains(layout.nextButton));
    EXPECT_LT(layout.previousButton.right(), layout.nextButton.left());
    // bottom() is the last row inside a rectangle, so a strict comparison means that two stacked
    // parts share no row of pixels.
    EXPECT_LT(layout.title.bottom(), layout.header.top());
    EXPECT_LT(layout.header.bottom(), layout.separator.top());
    EXPECT_LT(layout.separator.bottom(), layout.days.front().top());
    EXPECT_LT(layout.days.back().bottom(), layout.today.top());
}

TEST_F(CalendarView, LayoutCentresTheMonthInALargerView)
{
    const QSize minimum = view.MinimumMonthSize();
    // The extra 100 by 60 pixels are split evenly on both sides, which puts the month at (50, 30).
    const QSize large = minimum + QSize(100, 60);
    const TCalendarLayout layout = ComputeCalendarLayout(large, view.fontMetrics());
    EXPECT_EQ(layout.month, QRect(QPoint(50, 30), minimum));
    // Smaller than needed: the month stays at the top left and is cut off.
    EXPECT_EQ(ComputeCalendarLayout(QSize(50, 40), view.fontMetrics()).month.topLeft(), QPoint(0, 0));
}

TEST_F(CalendarView, HitTestFindsEveryDayCell)
{
    // The centre and two opposite corners of each cell are tried. bottomRight() still belongs to
    // the cell, so neighbouring cells must not claim each other's edge pixels.
    const TCalendarLayout layout = Layout();
    for (int i = 0; i < static_cast<int>(layout.days.size()); ++i) {
        EXPECT_EQ(CalendarDayAt(layout, layout.days[i].center()), i);
        EXPECT_EQ(CalendarDayAt(layout, layout.days[i].topLeft()), i);
        EXPECT_EQ(CalendarDayAt(layout, layout.days[i].bottomRight()), i);
    }
    // The last two points miss the day block by a single pixel to the left and to the right. They
    // must give -1 and not the nearest cell.
    const QPoint outside[] = {layout.title.center(), layout.header.center(), layout.today.center(),
                              layout.days.front().topLeft() - QPoint(1, 0),
                              layout.days.back().bottomRight() + QPoint(1, 0)};
    for (const QPoint& point : outside)
        EXPECT_EQ(CalendarDayAt(layout, point), -1) << point.x() << "," << point.y();
}

TEST_F(CalendarView, StartsOnTheMonthOfItsDate)
{
    EXPECT_EQ(view.Date(), StoredDate);
    EXPECT_EQ(view.DisplayedMonth(), (TYearMonth{2004, 10}));
    EXPECT_EQ(view.Today(), FixedToday);
    view.SetDate({2010, 3, 1});
    EXPECT_EQ(view.DisplayedMonth(), (TYearMonth{2010, 3}));
    // The counters only go up, so a sum of zero proves that both are zero.
    EXPECT_EQ(selectionChanges + monthChanges, 0) << "setters do not notify";
}

TEST_F(CalendarView, ClickOnADaySelectsIt)
{
    // Moves the selection off the stored date without a notification, so that the click below is a
    // real change.
    view.SetDate({2004, 10, 5});
    Click(Layout().days[CellOf(StoredDate)].center());
    EXPECT_EQ(view.Date(), StoredDate);
    EXPECT_EQ(view.DisplayedMonth(), (TYearMonth{2004, 10}));
    EXPECT_EQ(selectionChanges, 1);
    EXPECT_EQ(monthChanges, 0);

    Click(Layout().days[CellOf(StoredDate)].center());
    EXPECT_EQ(selectionChanges, 1) << "clicking the selected day changes nothing";
}

TEST_F(CalendarView, ClickOnANeighbouringMonthsDayMovesThere)
{
    // 1 November is in the October grid, right after the 31st. The click both selects it and turns
    // the page, so each counter goes up by one.
    Click(Layout().days[CellOf({2004, 11, 1})].center());
    EXPECT_EQ(view.Date(), (TDate{2004, 11, 1}));
    EXPECT_EQ(view.DisplayedMonth(), (TYearMonth{2004, 11}));

    // 1 November 2004 is a Monday, so this cell exists only because the grid shows days of October
    // even when the month starts on the first weekday. CellOf must run after the first click, as
    // it reads the month now shown.
    Click(Layout().days[CellOf({2004, 10, 31})].center());
    EXPECT_EQ(view.Date(), (TDate{2004, 10, 31}));
    EXPECT_EQ(view.DisplayedMonth(), (TYearMonth{2004, 10}));
    EXPECT_EQ(selectionChanges, 2);
    EXPECT_EQ(monthChanges, 2);
}

TEST_F(CalendarView, ScrollButtonsBrowseOneMonthAndKeepTheSelection)
{
    Click(Layout().nextButton.center());
    EXPECT_EQ(view.DisplayedMonth(), (TYearMonth{2004, 11}));
    Click(Layout().nextButton.center());
    EXPECT_EQ(view.DisplayedMonth(), (TYearMonth{2004, 12}));
    Click(Layout().nextButton.center());
    EXPECT_EQ(view.DisplayedMonth(), (TYearMonth{2005, 1}));
    // Four steps back from January 2005 pass December, November and October and end in September
    // 2004. With the three steps forward that makes seven month changes.
    for (int i = 0; i < 4; ++i)
        Click(Layout().previousButton.center());
    EXPECT_EQ(view.DisplayedMonth(), (TYearMonth{2004, 9}));
    EXPECT_EQ(view.Date(), StoredDate);
    EXPECT_EQ(monthChanges, 7);
    EXPECT_EQ(selectionChanges, 0);
}

TEST_F(CalendarView, ScrollingStopsAtTheEndsOfTheRange)
{
    // SetDate does not notify, so the counters at the end cover the clicks alone: a scroll that is
    // stopped at the range's end must not report a change.
    view.SetDate(MaxCoveredDate);
    Click(Layout().nextButton.center());
    EXPECT_EQ(view.DisplayedMonth(), (TYearMonth{9999, 12}));
    view.SetDate(MinCoveredDate);
    Click(Layout().previousButton.center());
    EXPECT_EQ(view.DisplayedMonth(), (TYearMonth{1, 1}));
    Click(Layout().days[0].center()); // a day of December 0000: not a date
    EXPECT_EQ(view.Date(), MinCoveredDate);
    EXPECT_EQ(monthChanges + selectionChanges, 0);
}

// One key press: the date set beforehand, the key, and the date that must be selected afterwards.
// The text labels the row in a failure message.
struct TKeyCase {
    const char* what;
    TDate from;
    int key;
    TDate expected;
};

TEST_F(CalendarView, KeysMoveTheSelection)
{
    // Paging keeps the day where it can and cuts it to the month's length otherwise: 31 January
    // 2004 goes to the 29th in a leap year, 31 March 2003 back to the 28th. A step out of the
    // range is dropped, not shortened: 28 December 9999 plus seven days would be 4 January 10000,
    // so the date stays the 28th and does not become the 31st.
    const TKeyCase cases[] = {
        {"right: next day", StoredDate, Qt::Key_Right, {2004, 10, 23}},
        {"left: previous day", StoredDate, Qt::Key_Left, {2004, 10, 21}},
        {"down: next week", StoredDate, Qt::Key_Down, {2004, 10, 29}},
        {"up: previous week", StoredDate, Qt::Key_Up, {2004, 10, 15}},
        {"right over the month end", {2004, 10, 31}, Qt::Key_Right, {2004, 11, 1}},
        {"page down cut to February", {2004, 1, 31}, Qt::Key_PageDown, {2004, 2, 29}},
        {"page up cut to February", {2003, 3, 31}, Qt::Key_PageUp, {2003, 2, 28}},
        {"home: first of the month", StoredDate, Qt::Key_Home, {2004, 10, 1}},
        {"end: last of the month", StoredDate, Qt::Key_End, {2004, 10, 31}},
        {"left at the first covered day", MinCoveredDate, Qt::Key_Left, MinCoveredDate},
        {"down near the last covered day", {9999, 12, 28}, Qt::Key_Down, {9999, 12, 28}},
    };
    for (const TKeyCase& row : cases) {
        SCOPED_TRACE(row.what);
        // Each row sets its own start, so the rows do not depend on their order.
        view.SetDate(row.from);
        Press(row.key);
        EXPECT_EQ(view.Date(), row.expected);
        EXPECT_EQ(view.DisplayedMonth(), MonthOf(row.expected));
    }
}

TEST_F(CalendarView, RejectsInvalidArgumentsAndKeepsItsState)
{
    // The bad values are a day that February lacks, a year before the first covered one, and the
    // two numbers next to Qt's weekday range of 1 (Monday) to 7 (Sunday).
    EXPECT_THROW(view.SetDate({2004, 2, 30}), Exception);
    EXPECT_THROW(view.SetToday({0, 1, 1}), Exception);
    EXPECT_THROW(view.SetFirstDayOfWeek(static_cast<Qt::DayOfWeek>(0)), Exception);
    EXPECT_THROW(view.SetFirstDayOfWeek(static_cast<Qt::DayOfWeek>(8)), Exception);
    // A setter has to check its argument before it stores anything; otherwise the rejected value
    // would show up here.
    EXPECT_EQ(view.Date(), StoredDate);
    EXPECT_EQ(view.Today(), FixedToday);
    EXPECT_EQ(view.FirstDayOfWeek(), Qt::Monday);
}

TEST_F(CalendarView, PaintsTheTitleBandInTheTitleColours)
{
    const TCalendarColors colors = DistinctColors();
    view.SetColors(colors);
    const TCalendarLayout layout = Layout();
    const QImage image = Render();
    const QRect& title = layout.title;
    // right() is the last column inside the button, so adding 2 leaves one pixel between the
    // button and the sample. These samples must also stay clear of the month name and year.
    const QPoint band[] = {title.topLeft(), title.topRight(), title.bottomLeft(),
                           {layout.previousButton.right() + 2, title.center().y()},
                           {layout.nextButton.left() - 2, title.center().y()}};
    for (const QPoint& point : band)
        EXPECT_EQ(PixelAt(image, point), Rgb(colors.titleBackground)) << point.x() << "," << point.y();
    EXPECT_TRUE(HasPixel(image, title, colors.titleText)) << "the month and year";
}

TEST_F(CalendarView, PaintsEachPartInItsColour)
{
    const TCalendarColors colors = DistinctColors();
    view.SetColors(colors);
    // The view becomes 231 by 194. One month needs at most 191 by 154, so the centred month starts
    // at least 20 pixels from the left and top, and (0, 0) lies outside it. The layout has to be
    // taken after this.
    view.resize(DesignSize + QSize(40, 40));
    const TCalendarLayout layout = Layout();
    const QImage image = Render();
    EXPECT_EQ(PixelAt(image, {0, 0}), Rgb(colors.background)) << "outside the month";
    EXPECT_EQ(PixelAt(image, layout.month.bottomRight()), Rgb(colors.monthBackground));
    // Checking that the other text colour is absent matters as much as finding the right one, here
    // and for the plain day below.
    const QRect trailing = layout.days[CellOf({2004, 9, 30})];
    EXPECT_TRUE(HasPixel(image, trailing, colors.trailingText));
    EXPECT_FALSE(HasPixel(image, trailing, colors.text));
    // Neither the selected day nor today, so it is drawn without highlight or circle.
    const QRect plain = layout.days[CellOf({2004, 10, 14})];
    EXPECT_TRUE(HasPixel(image, plain, colors.text));
    EXPECT_FALSE(HasPixel(image, plain, colors.trailingText));
    EXPECT_TRUE(HasPixel(image, layout.separator, colors.text));
    EXPECT_TRUE(HasPixel(image, layout.today, colors.text)) << "the today line";
    EXPECT_TRUE(HasPixel(image, layout.today, CalendarTodayMarkColor)) << "its mark";
}

TEST_F(CalendarView, HighlightsTheSelectedDayOnlyInItsMonth)
{
    const TCalendarColors colors = DistinctColors();
    view.SetColors(colors);
    QImage image = Render();
    const QRect selected = Layout().days[CellOf(StoredDate)];
    const QRect other = Layout().days[CellOf({2004, 10, 21})];
    // Two opposite corners in the highlight colour show that the whole cell is filled, not just
    // the space around the number.
    EXPECT_EQ(PixelAt(image, selected.topLeft()), Rgb(colors.titleBackground));
    EXPECT_EQ(PixelAt(image, selected.bottomRight()), Rgb(colors.titleBackground));
    EXPECT_TRUE(HasPixel(image, selected, colors.titleText));
    EXPECT_EQ(PixelAt(image, other.topLeft()), Rgb(colors.monthBackground));

    Click(Layout().nextButton.center());
    image = Render();
    // 22 October is still selected while November is shown. The same day number in November must
    // not take over its highlight.
    EXPECT_FALSE(HasPixel(image, Layout().days[CellOf({2004, 11, 22})], colors.titleBackground));
}

TEST_F(CalendarView, CirclesTodayOnlyWhenItsMonthIsShown)
{
    const TCalendarLayout layout = Layout();
    // Spans the block of day cells only. The today line below it has a mark of the same colour and
    // would spoil the searches for a missing circle.
    const QRect days = layout.days.front().united(layout.days.back());
    EXPECT_TRUE(HasPixel(Render(), layout.days[CellOf(FixedToday)], CalendarTodayMarkColor));

    Click(layout.nextButton.center());
    EXPECT_FALSE(HasPixel(Render(), days, CalendarTodayMarkColor)) << "November shown";

    // Today in the trailing days of the month shown is not its month.
    view.SetToday({2004, 11, 1});
    // Brings October back on display after the click above. The date itself is the same as before,
    // so SetDate has to reset the month even then.
    view.SetDate(StoredDate);
    EXPECT_FALSE(HasPixel(Render(), days, CalendarTodayMarkColor)) << "1 November from October";
    EXPECT_TRUE(HasPixel(Render(), layout.today, CalendarTodayMarkColor)) << "the today line keeps its mark";
}

TEST_F(CalendarView, DayNamesFollowTheFirstDayOfWeek)
{
    const TCalendarColors colors = DistinctColors();
    view.SetColors(colors);
    const QImage monday = Render();
    view.SetFirstDayOfWeek(Qt::Sunday);
    const QImage sunday = Render();
    // The names are not read as text; the two header strips only have to differ as pictures.
    EXPECT_NE(monday.copy(Layout().header), sunday.copy(Layout().header));
    EXPECT_TRUE(HasPixel(sunday, Layout().header, colors.titleBackground));
    // 22 October moves one column to the right with Sunday first.
    const QRect selected = Layout().days[26];
    // With Sunday first, five September days lead the grid, so the 22nd is in cell 5 + 21 = 26.
    // CellOf counts from Monday and would give 25, hence the fixed index.
    EXPECT_EQ(PixelAt(sunday, selected.topLeft()), Rgb(colors.titleBackground));
}

} // namespace
