#pragma once
// Calendar arithmetic over the date-time type: days since 30 December 1899,
// the fraction being the time of day. Kept free of Qt so that the component
// and the tests can use it without a display.
#include <array>

struct TDate {
    int year = 0;
    int month = 0;
    int day = 0;
    friend bool operator==(const TDate&, const TDate&) = default;
};

struct TTimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    friend bool operator==(const TTimeOfDay&, const TTimeOfDay&) = default;
};

struct TYearMonth {
    int year = 0;
    int month = 0;
    friend bool operator==(const TYearMonth&, const TYearMonth&) = default;
};

// The range the date-time type covers: 1 January 0001 to 31 December 9999.
inline constexpr TDate MinCoveredDate{1, 1, 1};
inline constexpr TDate MaxCoveredDate{9999, 12, 31};

// Days of the week are numbered as ISO 8601 does (and Qt::DayOfWeek):
// 1 Monday … 7 Sunday.
inline constexpr int DayMonday = 1;
inline constexpr int DaySunday = 7;

bool IsLeapYear(int year);
// Raises when the month is not 1 to 12.
int DaysInMonth(int year, int month);
bool IsValidDate(const TDate& date);
// Raises for a date that IsValidDate rejects.
void CheckDate(const TDate& date);
bool IsValidTime(const TTimeOfDay& time);

// Raise for an invalid date, time or a value outside the covered range.
long double EncodeDate(const TDate& date);
long double EncodeDateTime(const TDate& date, const TTimeOfDay& time);
TDate DecodeDate(long double dateTime);
TTimeOfDay DecodeTime(long double dateTime);
// The given date at the time of day that dateTime holds.
long double ReplaceDatePart(long double dateTime, const TDate& date);

// These raise for an invalid date or a result outside the covered range.
int DayOfTheWeek(const TDate& date);
TDate AddDays(const TDate& date, int days);
// Same day in the month `months` away, cut to that month's length.
TDate AddMonths(const TDate& date, int months);

TYearMonth NextMonth(const TYearMonth& month);
TYearMonth PreviousMonth(const TYearMonth& month);
inline TYearMonth MonthOf(const TDate& date) { return {date.year, date.month}; }

enum class TMonthPart { Previous, Current, Next };

struct TCalendarCell {
    TDate date;
    TMonthPart part = TMonthPart::Current;
};

inline constexpr int CalendarWeeks = 6;
inline constexpr int DaysPerWeek = 7;
using TMonthGrid = std::array<TCalendarCell, CalendarWeeks * DaysPerWeek>;

// Six weeks, row by row, starting on firstDayOfWeek. Like the classic control,
// a month that starts on the first day of the week still shows the week before.
// Cells beyond the covered range (before January 0001, after December 9999)
// carry dates that IsValidDate rejects.
TMonthGrid MonthGrid(const TYearMonth& month, int firstDayOfWeek);
