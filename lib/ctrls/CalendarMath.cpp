/*
 * Converts between calendar dates, day serials and date-time values, and builds the grid of a
 * month. Dates become serials through DaysFromCivil, day arithmetic is done on those serials, and
 * CivilFromDays turns the result back into a date. Incoming date-time values pass through
 * TimeStampOf, which rejects those out of range. The conversion helpers for dates check nothing,
 * so the public functions validate before or after using them.
 */
#include "ctrls/CalendarMath.h"

#include "ctrls/CtrlsTexts.h"
#include "rtl/Exception.h"
#include "rtl/Format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr long long MSecsPerDay = 24LL * 60 * 60 * 1000;

// Proleptic Gregorian day numbers relative to 1 January 1970 (H. Hinnant's
// algorithms); valid for any year, so grid cells beyond the range still work.
constexpr long long DaysFromCivil(int year, int month, int day)
{
    // Years are counted from March, which puts the leap day at the end; January and February
    // therefore belong to the year before.
    const long long y = static_cast<long long>(year) - (month <= 2 ? 1 : 0);
    // Integer division truncates towards zero, so negative years are shifted to round down: year
    // -1 falls in era -1, not 0.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yearOfEra = y - era * 400;
    // Days since 1 March: 1 March gives 2 / 5 = 0, and 1 April gives (153 + 2) / 5 = 31.
    const long long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 146097 is the number of days in 400 years; 719468 moves the origin from 1 March of year 0 to
    // 1 January 1970.
    return era * 146097 + dayOfEra - 719468;
}

constexpr TDate CivilFromDays(long long days)
{
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long dayOfEra = days - era * 146097;
    // Takes out the leap days before dividing, so a leap year's last day stays in its year: day
    // 146096 gives 145999 / 365 = 399, not 400.
    const long long yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    // Shifted month 0 is March, so 10 and 11 are January and February, which the next line moves
    // to the following year.
    const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

constexpr long long EpochOffset = DaysFromCivil(1899, 12, 30);

// Day serial: days since 30 December 1899, unchecked.
constexpr long long SerialOf(const TDate& date)
{
    return DaysFromCivil(date.year, date.month, date.day) - EpochOffset;
}

constexpr TDate DateOfSerial(long long serial)
{
    return CivilFromDays(serial + EpochOffset);
}

constexpr long long MinSerial = SerialOf(MinCoveredDate);
constexpr long long MaxSerial = SerialOf(MaxCoveredDate);
static_assert(SerialOf({1900, 1, 1}) == 2);

std::string InvalidDateTimeText(long double dateTime)
{
    char number[64];
    std::snprintf(number, sizeof number, "%.15Lg", dateTime);
    return Format(CtrlsTexts::InvalidDateTime, {number});
}

// The value rounded to whole milliseconds, the way the date-time type splits
// it: the day is truncated towards zero and the time of day is always
// measured forwards from midnight, also for dates before 30 December 1899.
struct TTimeStamp {
    long long serial;
    // From 0 to MSecsPerDay - 1, also when the serial is negative.
    long long milliseconds;
};

TTimeStamp TimeStampOf(long double dateTime)
{
    // The bound keeps llroundl far from overflow; the exact range check follows.
    if (!std::isfinite(dateTime) || std::fabs(dateTime) > 1.0e7L)
        throw Exception(InvalidDateTimeText(dateTime));
    // Rounding comes before the split, so a value a hair below midnight becomes the next day at
    // 0:00, never 24:00. For example, -1.25 gives -108,000,000 ms, hence serial -1 and 21,600,000
    // ms, which is 6:00.
    const long long total = std::llroundl(dateTime * MSecsPerDay);
    const TTimeStamp stamp{total / MSecsPerDay, std::llabs(total % MSecsPerDay)};
    if (stamp.serial < MinSerial || stamp.serial > MaxSerial)
        throw Exception(InvalidDateTimeText(dateTime));
    return stamp;
}

long double DateTimeOf(long long serial, long long milliseconds)
{
    const long double fraction = static_cast<long double>(milliseconds) / MSecsPerDay;
    const auto day = static_cast<long double>(serial);
    // The reverse of TimeStampOf: before serial 0 the time is subtracted, so serial -1 at 6:00
    // becomes -1.25.
    return serial < 0 ? day - fraction : day + fraction;
}

long long MillisecondsOf(const TTimeOfDay& time)
{
    return ((time.hour * 60LL + time.minute) * 60 + time.second) * 1000 + time.millisecond;
}

} // namespace

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    static constexpr std::array<int, 12> Lengths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        throw Exception(std::string(CtrlsTexts::InvalidDate));
    return month == 2 && IsLeapYear(year) ? 29 : Lengths[month - 1];
}

bool IsValidDate(const TDate& date)
{
    // The month is tested before DaysInMonth is called, because that raises for a bad month while
    // this function must only return false.
    return date.year >= MinCoveredDate.year && date.year <= MaxCoveredDate.year && date.month >= 1
        && date.month <= 12 && date.day >= 1 && date.day <= DaysInMonth(date.year, date.month);
}

void CheckDate(const TDate& date)
{
    if (!IsValidDate(date))
        throw Exception(std::string(CtrlsTexts::InvalidDate));
}

bool IsValidTime(const TTimeOfDay& time)
{
    return time.hour >= 0 && time.hour < 24 && time.minute >= 0 && time.minute < 60
        && time.second >= 0 && time.second < 60 && time.millisecond >= 0
        && time.millisecond < 1000;
}

long double EncodeDate(const TDate& date)
{
    CheckDate(date);
    return static_cast<long double>(SerialOf(date));
}

long double EncodeDateTime(const TDate& date, const TTimeOfDay& time)
{
    CheckDate(date);
    if (!IsValidTime(time))
        throw Exception(std::string(CtrlsTexts::InvalidTime));
    return DateTimeOf(SerialOf(date), MillisecondsOf(time));
}

TDate DecodeDate(long double dateTime)
{
    return DateOfSerial(TimeStampOf(dateTime).serial);
}

TTimeOfDay DecodeTime(long double dateTime)
{
    const long long ms = TimeStampOf(dateTime).milliseconds;
    return {static_cast<int>(ms / 3'600'000), static_cast<int>(ms / 60'000 % 60),
            static_cast<int>(ms / 1000 % 60), static_cast<int>(ms % 1000)};
}

long double ReplaceDatePart(long double dateTime, const TDate& date)
{
    // Raises when dateTime itself is out of range, even though its day is discarded.
    const long long ms = TimeStampOf(dateTime).milliseconds;
    CheckDate(date);
    return DateTimeOf(SerialOf(date), ms);
}

int DayOfTheWeek(const TDate& date)
{
    CheckDate(date);
    // Serial 0 was a Saturday.
    const long long serial = SerialOf(date);
    // The inner sum makes the remainder positive for negative serials. 1 January 1900 has serial
    // 2: (2 + 5) % 7 + 1 = 1, a Monday.
    return static_cast<int>(((serial % 7 + 7) % 7 + 5) % 7) + 1;
}

TDate AddDays(const TDate& date, int days)
{
    CheckDate(date);
    // The sum is a long long, so a huge `days` cannot overflow before the range check.
    const long long serial = SerialOf(date) + days;
    if (serial < MinSerial || serial > MaxSerial)
        throw Exception(std::string(CtrlsTexts::InvalidDate));
    return DateOfSerial(serial);
}

TDate AddMonths(const TDate& date, int months)
{
    CheckDate(date);
    // Months counted from January of year 0. 31 January 2023 plus one month is 24277, which gives
    // year 2023, month 2 and, cut to length, day 28.
    const long long index = date.year * 12LL + (date.month - 1) + months;
    const long long year = index >= 0 ? index / 12 : (index - 11) / 12;
    if (year < MinCoveredDate.year || year > MaxCoveredDate.year)
        throw Exception(std::string(CtrlsTexts::InvalidDate));
    const int month = static_cast<int>(index - year * 12) + 1;
    const int y = static_cast<int>(year);
    return {y, month, std::min(date.day, DaysInMonth(y, month))};
}

// Does no range check: December 9999 leads to January 10000, so the caller has to test the result.
TYearMonth NextMonth(const TYearMonth& month)
{
    return month.month == 12 ? TYearMonth{month.year + 1, 1} : TYearMonth{month.year, month.month + 1};
}

TYearMonth PreviousMonth(const TYearMonth& month)
{
    return month.month == 1 ? TYearMonth{month.year - 1, 12} : TYearMonth{month.year, month.month - 1};
}

TMonthGrid MonthGrid(const TYearMonth& month, int firstDayOfWeek)
{
    if (firstDayOfWeek < DayMonday || firstDayOfWeek > DaySunday)
        throw Exception(std::string(CtrlsTexts::InvalidDayOfWeek));
    const TDate first{month.year, month.month, 1};
    CheckDate(first);
    // Number of cells before the 1st. With weeks starting on Sunday (7), a month that begins on a
    // Wednesday (3) gets (3 - 7 + 7) % 7 = 3.
    int leading = (DayOfTheWeek(first) - firstDayOfWeek + DaysPerWeek) % DaysPerWeek;
    // With 1 to 7 leading days and at most 31 of its own, a month fills no more than 38 of the 42
    // cells.
    if (leading == 0)
        leading = DaysPerWeek;
    const long long firstSerial = SerialOf(first);
    const int length = DaysInMonth(month.year, month.month);
    TMonthGrid grid;
    for (int i = 0; i < static_cast<int>(grid.size()); ++i) {
        const int offset = i - leading;
        const TMonthPart part = offset < 0 ? TMonthPart::Previous
            : offset < length                ? TMonthPart::Current
                                             : TMonthPart::Next;
        grid[i] = {DateOfSerial(firstSerial + offset), part};
    }
    return grid;
}
