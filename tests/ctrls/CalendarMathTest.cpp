/*
 * Checks date arithmetic on date-time numbers that count days from 30 December 1899, with the time
 * of day as the fraction. One table of values is decoded and then encoded back, so both directions
 * must agree. Further tests cover rounding, range limits, replacing the date, moving by days or
 * months, and the month grid a calendar shows. Errors are compared by message through MessageOf.
 */
#include "ctrls/CalendarMath.h"

#include "ctrls/CtrlsTexts.h"
#include "rtl/Exception.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// Used in failure messages; months and days are not padded, so 3 January 2004 reads 2004-1-3.
std::string Text(const TDate& date)
{
    return std::to_string(date.year) + "-" + std::to_string(date.month) + "-"
        + std::to_string(date.day);
}

// Turns the outcome into text, so a wrong message and a missing exception both show up as a plain
// mismatch. Exceptions of other types pass through and fail the test.
std::string MessageOf(auto&& action)
{
    try {
        action();
    } catch (const Exception& error) {
        return error.Message();
    }
    return "(nothing raised)";
}

struct TDecodeCase {
    const char* what;
    long double dateTime;
    TDate date;
    TTimeOfDay time;
    // Runs from 1 for Monday to 7 for Sunday; 22 October 2004, a Friday, is 5.
    int dayOfWeek;
};

// The whole part picks the day and the size of the fraction gives the time. In the first row
// 0.4559287963 of 86400 seconds is 39392.248, or 10:56:32.248. In -1.25 the day is -1, 29 December
// 1899, and 0.25 is 06:00, not 18:00.
const TDecodeCase DecodeCases[] = {
    {"the stored calendar date", 38282.4559287963L, {2004, 10, 22}, {10, 56, 32, 248}, 5},
    {"day zero", 0.0L, {1899, 12, 30}, {0, 0, 0, 0}, 6},
    {"day one", 1.0L, {1899, 12, 31}, {0, 0, 0, 0}, 7},
    {"day two is new year 1900", 2.0L, {1900, 1, 1}, {0, 0, 0, 0}, 1},
    {"1900 has no 29 February", 61.0L, {1900, 3, 1}, {0, 0, 0, 0}, 4},
    {"leap day 2000", 36585.5L, {2000, 2, 29}, {12, 0, 0, 0}, 2},
    {"negative: the fraction still counts from midnight", -1.25L, {1899, 12, 29}, {6, 0, 0, 0}, 5},
    {"far negative", -36522.75L, {1800, 1, 1}, {18, 0, 0, 0}, 3},
    {"first covered day", -693593.0L, {1, 1, 1}, {0, 0, 0, 0}, 1},
    {"last covered day", 2958465.25L, {9999, 12, 31}, {6, 0, 0, 0}, 5},
};

TEST(CalendarDateTime, DecodesDateTimeAndWeekday)
{
    for (const TDecodeCase& row : DecodeCases) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(DecodeDate(row.dateTime), row.date) << Text(DecodeDate(row.dateTime));
        EXPECT_EQ(DecodeTime(row.dateTime), row.time);
        EXPECT_EQ(DayOfTheWeek(row.date), row.dayOfWeek);
    }
}

TEST(CalendarDateTime, EncodesBackToTheSameValue)
{
    // Before day zero the fraction must be subtracted from the day: 29 December 1899 at 06:00 is
    // -1 - 0.25 = -1.25.
    for (const TDecodeCase& row : DecodeCases) {
        SCOPED_TRACE(row.what);
        // Within half a millisecond, the resolution of the time of day.
        EXPECT_NEAR(static_cast<double>(EncodeDateTime(row.date, row.time)),
                    static_cast<double>(row.dateTime), 0.5 / 86'400'000);
    }
    // A whole day has no fraction to round, so it must match exactly.
    EXPECT_EQ(EncodeDate({1900, 1, 1}), 2.0L);
}

TEST(CalendarDateTime, RoundingToTheMillisecondCarriesIntoTheNextDay)
{
    // The value is about 9 microseconds short of midnight, so the time rounds up to 24:00. The day
    // has to move along with it, or the result would be midnight of the wrong day.
    EXPECT_EQ(DecodeDate(0.9999999999L), (TDate{1899, 12, 31}));
    EXPECT_EQ(DecodeTime(0.9999999999L), (TTimeOfDay{0, 0, 0, 0}));
    // Rounds to -2, which is 28 December. On the negative side the carry therefore leads to the
    // earlier date.
    EXPECT_EQ(DecodeDate(-1.9999999999L), (TDate{1899, 12, 28}));
}

TEST(CalendarDateTime, NegativeValuesAboveMinusOneAreOnDayZero)
{
    // The day is truncated towards zero, so -0.5 means 30 December 1899 at
    // noon, just as 0.5 does; encoding gives the positive form.
    EXPECT_EQ(DecodeDate(-0.5L), (TDate{1899, 12, 30}));
    EXPECT_EQ(DecodeTime(-0.5L), (TTimeOfDay{12, 0, 0, 0}));
    EXPECT_EQ(EncodeDateTime({1899, 12, 30}, {12, 0, 0, 0}), 0.5L);
}

TEST(CalendarDateTime, RejectsValuesOutsideTheCoveredRange)
{
    // The first two lie one day outside the covered range of -693593 to 2958465. The others cannot
    // be turned into a day number at all, and NaN compares false with any limit, so a check must
    // be written to catch it.
    const long double values[] = {-693594.0L, 2958466.0L, 1.0e300L,
                                  std::numeric_limits<long double>::quiet_NaN(),
                                  std::numeric_limits<long double>::infinity()};
    for (const long double value : values) {
        SCOPED_TRACE(static_cast<double>(value));
        const std::string message = MessageOf([&] { DecodeDate(value); });
        EXPECT_NE(message.find("is not a valid date and time"), std::string::npos) << message;
        EXPECT_THROW(DecodeTime(value), Exception);
        EXPECT_THROW(ReplaceDatePart(value, {2004, 10, 22}), Exception);
    }
    EXPECT_EQ(MessageOf([] { DecodeDate(2958466.0L); }), "'2958466' is not a valid date and time");
}

TEST(CalendarDateTime, RejectsInvalidDatesAndTimes)
{
    // 1900 is divisible by 100 but not by 400, so it has no leap day. The last two are real
    // calendar days in form, refused only because the year is outside 1 to 9999.
    const TDate invalid[] = {{1900, 2, 29}, {2001, 2, 29}, {2004, 4, 31}, {2004, 10, 0},
                             {2004, 0, 1},  {2004, 13, 1}, {0, 12, 31},   {10000, 1, 1}};
    for (const TDate& date : invalid) {
        SCOPED_TRACE(Text(date));
        EXPECT_FALSE(IsValidDate(date));
        EXPECT_EQ(MessageOf([&] { EncodeDate(date); }), CtrlsTexts::InvalidDate);
        EXPECT_EQ(MessageOf([&] { ReplaceDatePart(0.5L, date); }), CtrlsTexts::InvalidDate);
        EXPECT_EQ(MessageOf([&] { DayOfTheWeek(date); }), CtrlsTexts::InvalidDate);
    }
    for (const TDate& date : {TDate{2000, 2, 29}, TDate{2004, 2, 29}, TDate{1600, 2, 29}})
        EXPECT_TRUE(IsValidDate(date)) << Text(date);

    // Each of the first four has one field a single step above its maximum. 24:00 is refused too,
    // rather than taken as midnight of the next day.
    const TTimeOfDay badTimes[] = {{24, 0, 0, 0}, {0, 60, 0, 0}, {0, 0, 60, 0}, {0, 0, 0, 1000},
                                   {-1, 0, 0, 0}};
    for (const TTimeOfDay& time : badTimes)
        EXPECT_EQ(MessageOf([&] { EncodeDateTime({2004, 10, 22}, time); }),
                  CtrlsTexts::InvalidTime);
}

struct TMonthLengthCase {
    int year;
    int month;
    int days;
};

TEST(CalendarDateTime, MonthLengthsFollowTheGregorianLeapRule)
{
    // 1900 and 2100 are common years as centuries not divisible by 400, while 2000 is a leap year.
    const TMonthLengthCase cases[] = {{1900, 2, 28}, {2000, 2, 29}, {2004, 2, 29}, {2003, 2, 28},
                                      {2100, 2, 28}, {2004, 4, 30}, {2004, 12, 31}, {2004, 1, 31}};
    for (const TMonthLengthCase& row : cases)
        EXPECT_EQ(DaysInMonth(row.year, row.month), row.days) << row.year << "-" << row.month;
    EXPECT_THROW(DaysInMonth(2004, 13), Exception);
    EXPECT_THROW(DaysInMonth(2004, 0), Exception);
}

struct TReplaceCase {
    const char* what;
    long double dateTime;
    TDate date;
};

TEST(CalendarDateTime, ReplaceDatePartKeepsTheTimeOfDay)
{
    // The cases cross day zero both ways, because the fraction has to change sign there to keep
    // the same time.
    const TReplaceCase cases[] = {
        {"stored time onto another day", 38282.4559287963L, {2023, 3, 15}},
        {"positive time onto a negative day", 38282.4559287963L, {1899, 12, 29}},
        {"negative value onto a positive day", -1.25L, {2004, 10, 22}},
        {"midnight stays midnight", 1.0L, {1, 1, 1}},
    };
    for (const TReplaceCase& row : cases) {
        SCOPED_TRACE(row.what);
        const long double replaced = ReplaceDatePart(row.dateTime, row.date);
        EXPECT_EQ(DecodeDate(replaced), row.date) << Text(DecodeDate(replaced));
        EXPECT_EQ(DecodeTime(replaced), DecodeTime(row.dateTime));
    }
    // 06:00 moves from day -1 to day 38282, so the fraction is now added.
    EXPECT_NEAR(static_cast<double>(ReplaceDatePart(-1.25L, {2004, 10, 22})), 38282.25, 1e-9);
    // In reverse, 0.25 on day -1 gives -1.25; simply adding it would give -0.75, which is 18:00 on
    // day zero.
    EXPECT_NEAR(static_cast<double>(ReplaceDatePart(0.25L, {1899, 12, 29})), -1.25, 1e-9);
}

struct TShiftCase {
    const char* what;
    TDate from;
    int amount;
    TDate expected;
};

TEST(CalendarDateTime, AddsDaysAndMonths)
{
    const TShiftCase days[] = {
        {"over a month end", {2004, 10, 31}, 1, {2004, 11, 1}},
        {"over a leap day", {2004, 2, 28}, 2, {2004, 3, 1}},
        {"backwards over a year", {2004, 1, 3}, -7, {2003, 12, 27}},
    };
    for (const TShiftCase& row : days)
        EXPECT_EQ(AddDays(row.from, row.amount), row.expected) << row.what;

    // A day the target month lacks is cut to that month's last day, so 31 January 2004 plus one
    // month is 29 February. Thirteen months back from January 2004 passes two year starts and ends
    // in December 2002.
    const TShiftCase months[] = {
        {"cut to a leap February", {2004, 1, 31}, 1, {2004, 2, 29}},
        {"cut to a common February", {2003, 3, 31}, -1, {2003, 2, 28}},
        {"over the year end", {2004, 12, 15}, 1, {2005, 1, 15}},
        {"back over the year start", {2004, 1, 15}, -13, {2002, 12, 15}},
    };
    for (const TShiftCase& row : months)
        EXPECT_EQ(AddMonths(row.from, row.amount), row.expected) << row.what;

    // A step beyond either end of the range raises instead of returning an invalid date.
    EXPECT_THROW(AddDays(MaxCoveredDate, 1), Exception);
    EXPECT_THROW(AddDays(MinCoveredDate, -1), Exception);
    EXPECT_THROW(AddMonths({9999, 12, 1}, 1), Exception);
    EXPECT_THROW(AddMonths({1, 1, 1}, -1), Exception);
}

TEST(CalendarDateTime, NextAndPreviousMonthWrapTheYear)
{
    EXPECT_EQ(NextMonth({2004, 10}), (TYearMonth{2004, 11}));
    EXPECT_EQ(NextMonth({2004, 12}), (TYearMonth{2005, 1}));
    EXPECT_EQ(PreviousMonth({2004, 1}), (TYearMonth{2003, 12}));
    EXPECT_EQ(PreviousMonth({2004, 10}), (TYearMonth{2004, 9}));
}

struct TGridCell {
    // Counts cells from 0, seven to a week, so index 7 starts the second row.
    int index;
    TDate date;
    TMonthPart part;
};

struct TGridCase {
    const char* what;
    TYearMonth month;
    int firstDayOfWeek;
    TGridCell cells[4];
};

TEST(CalendarMonthGrid, PlacesTheMonthInSixWeeks)
{
    // 1 October 2004 was a Friday: four cells precede it when weeks start on Monday, five when
    // they start on Sunday. If the month begins on the first weekday, a full week of the previous
    // month still comes first, so day 1 is at index 7.
    const TGridCase cases[] = {
        {"October 2004, Monday first", {2004, 10}, DayMonday,
         {{0, {2004, 9, 27}, TMonthPart::Previous},
          {4, {2004, 10, 1}, TMonthPart::Current},
          {25, {2004, 10, 22}, TMonthPart::Current},
          {35, {2004, 11, 1}, TMonthPart::Next}}},
        {"October 2004, Sunday first", {2004, 10}, DaySunday,
         {{0, {2004, 9, 26}, TMonthPart::Previous},
          {5, {2004, 10, 1}, TMonthPart::Current},
          {26, {2004, 10, 22}, TMonthPart::Current},
          {41, {2004, 11, 6}, TMonthPart::Next}}},
        {"a month starting on the first weekday shows the week before", {2004, 11}, DayMonday,
         {{0, {2004, 10, 25}, TMonthPart::Previous},
          {7, {2004, 11, 1}, TMonthPart::Current},
          {36, {2004, 11, 30}, TMonthPart::Current},
          {37, {2004, 12, 1}, TMonthPart::Next}}},
        {"February 2015, 28 days from Sunday", {2015, 2}, DaySunday,
         {{6, {2015, 1, 31}, TMonthPart::Previous},
          {7, {2015, 2, 1}, TMonthPart::Current},
          {34, {2015, 2, 28}, TMonthPart::Current},
          {41, {2015, 3, 7}, TMonthPart::Next}}},
    };
    for (const TGridCase& row : cases) {
        SCOPED_TRACE(row.what);
        const TMonthGrid grid = MonthGrid(row.month, row.firstDayOfWeek);
        for (const TGridCell& cell : row.cells) {
            EXPECT_EQ(grid[cell.index].date, cell.date) << "cell " << cell.index;
            EXPECT_EQ(grid[cell.index].part, cell.part) << "cell " << cell.index;
        }
        EXPECT_EQ(DayOfTheWeek(grid[0].date), row.firstDayOfWeek);
        // Together with the cells checked above, this settles the whole grid: each date must be
        // the day after the one before. The assertion stops at the first break, as later cells
        // would only repeat it.
        for (std::size_t i = 1; i < grid.size(); ++i)
            ASSERT_EQ(grid[i].date, AddDays(grid[i - 1].date, 1)) << "cell " << i;
    }
}

TEST(CalendarMonthGrid, EdgesOfTheRangeGiveInvalidNeighbourCells)
{
    // The week before January of year 1 lies outside the range. Its cells get invalid dates and no
    // exception is raised, so the first month can still be shown.
    const TMonthGrid first = MonthGrid({1, 1}, DayMonday);
    EXPECT_FALSE(IsValidDate(first.front().date));
    EXPECT_EQ(first[7].date, MinCoveredDate); // 1 January 0001 was a Monday
    // 1 December 9999 is a Wednesday, index 3 in a Sunday week, so the 31st is at 33 and the cells
    // after it fall in year 10000. They are still marked as the next month.
    const TMonthGrid last = MonthGrid({9999, 12}, DaySunday);
    EXPECT_FALSE(IsValidDate(last.back().date));
    EXPECT_EQ(last.back().part, TMonthPart::Next);
}

TEST(CalendarMonthGrid, RejectsBadArguments)
{
    // Weekdays run from 1 to 7, so 0 and 8 are the nearest wrong values on each side.
    EXPECT_EQ(MessageOf([] { MonthGrid({2004, 10}, 0); }), CtrlsTexts::InvalidDayOfWeek);
    EXPECT_EQ(MessageOf([] { MonthGrid({2004, 10}, 8); }), CtrlsTexts::InvalidDayOfWeek);
    EXPECT_EQ(MessageOf([] { MonthGrid({2004, 13}, DayMonday); }), CtrlsTexts::InvalidDate);
    EXPECT_EQ(MessageOf([] { MonthGrid({10000, 1}, DayMonday); }), CtrlsTexts::InvalidDate);
}

} // namespace
