/*
 * Holds a calendar control's date, colours and first weekday in the component and mirrors them
 * into a TCalendarView while a widget exists. The setters for these values also pass them to the
 * view, and InitializeWidget sends the stored ones once after creation, so properties may be set
 * before or after the window appears. In the other direction, the view's callbacks run
 * DateFromView, which copies the picked day into m_date. The tables at the top publish the
 * properties through the same getters and setters, so a value set by name has the same effects as
 * one set in code.
 */
#include "ctrls/MonthCalendar.h"

#include "classes/Published.h"
#include "ctrls/CalendarView.h"
#include "ctrls/CommonControls.h"
#include "ctrls/CtrlsTexts.h"
#include "rtl/Exception.h"
#include "ui/ControlWidget.h"
#include "ui/QtColor.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>

namespace {

constexpr int32_t ConstructedWidth = 191;
constexpr int32_t ConstructedHeight = 154;

// In the order of TCalDayOfWeek's enumerators, from dowMonday at 0 to dowLocaleDefault at 7; a
// change to the enum has to be made here too.
constexpr std::string_view DayOfWeekNames[] = {"dowMonday", "dowTuesday", "dowWednesday", "dowThursday",
                                               "dowFriday", "dowSaturday", "dowSunday", "dowLocaleDefault"};
constexpr TEnumInfo DayOfWeekInfo{DayOfWeekNames};

const TPropInfo CalColorsProperties[] = {
    IntegerProperty<&TMonthCalColors::BackColor, &TMonthCalColors::SetBackColor>("BackColor", ColorIdents()),
    IntegerProperty<&TMonthCalColors::TextColor, &TMonthCalColors::SetTextColor>("TextColor", ColorIdents()),
    IntegerProperty<&TMonthCalColors::TitleBackColor, &TMonthCalColors::SetTitleBackColor>("TitleBackColor", ColorIdents()),
    IntegerProperty<&TMonthCalColors::TitleTextColor, &TMonthCalColors::SetTitleTextColor>("TitleTextColor", ColorIdents()),
    IntegerProperty<&TMonthCalColors::MonthBackColor, &TMonthCalColors::SetMonthBackColor>("MonthBackColor", ColorIdents()),
    IntegerProperty<&TMonthCalColors::TrailingTextColor, &TMonthCalColors::SetTrailingTextColor>("TrailingTextColor",
                                                                                                 ColorIdents()),
};

const TPropInfo MonthCalendarProperties[] = {
    TabOrderProperty,
    TabStopProperty,
    ClassProperty<&TMonthCalendar::CalColors>("CalColors", TMonthCalColors::Class),
    FloatProperty<&TMonthCalendar::Date, &TMonthCalendar::SetDate>("Date"),
    EnumProperty<&TMonthCalendar::FirstDayOfWeek, &TMonthCalendar::SetFirstDayOfWeek>("FirstDayOfWeek", DayOfWeekInfo),
    FloatProperty<&TMonthCalendar::MaxDate, &TMonthCalendar::SetMaxDate>("MaxDate"),
    FloatProperty<&TMonthCalendar::MinDate, &TMonthCalendar::SetMinDate>("MinDate"),
    BooleanProperty<&TMonthCalendar::MultiSelect, &TMonthCalendar::SetMultiSelect>("MultiSelect"),
    BooleanProperty<&TMonthCalendar::ShowToday, &TMonthCalendar::SetShowToday>("ShowToday"),
    BooleanProperty<&TMonthCalendar::ShowTodayCircle, &TMonthCalendar::SetShowTodayCircle>("ShowTodayCircle"),
    BooleanProperty<&TMonthCalendar::WeekNumbers, &TMonthCalendar::SetWeekNumbers>("WeekNumbers"),
};

void RequireDateClasses()
{
    if (InitCommonControlsEx(ICC_DATE_CLASSES))
        return;
    InitCommonControls();
    throw EComponentError(std::string(CtrlsTexts::InvalidComCtl32));
}

long double CurrentDateTime()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    return EncodeDateTime({date.year(), date.month(), date.day()},
                          {time.hour(), time.minute(), time.second(), time.msec()});
}

// Shifts the ordinal to Qt's numbering, which starts at 1: dowMonday is 0 + 1 = Qt::Monday,
// dowSunday is 6 + 1 = 7 = Qt::Sunday. The locale default has to be handled first, as 7 + 1 = 8 is
// no Qt weekday.
Qt::DayOfWeek ToQtDayOfWeek(TCalDayOfWeek day)
{
    if (day == TCalDayOfWeek::dowLocaleDefault)
        return QLocale::system().firstDayOfWeek();
    return static_cast<Qt::DayOfWeek>(static_cast<int>(day) + Qt::Monday);
}

} // namespace

// Has no construct entry, unlike TMonthCalendar: the colours live inside a calendar and their
// constructor needs a reference to it.
const TClassInfo TMonthCalColors::Class{
    .name = "TMonthCalColors", .parent = &TPersistent::Class, .properties = CalColorsProperties};

const TClassInfo TMonthCalendar::Class{
    .name = "TMonthCalendar",
    .parent = &TWinControl::Class,
    .properties = MonthCalendarProperties,
    .construct = ConstructIn<TMonthCalendar>,
};

const TClassInfo& TMonthCalColors::ClassType() const
{
    return Class;
}

void TMonthCalColors::Change(TColor& field, TColor color)
{
    if (field == color)
        return;
    // Stored before ApplyColors runs, because that reads the colours back through the getters.
    // Without a window ApplyColors does nothing and InitializeWidget sends the colour later.
    field = color;
    m_calendar.ApplyColors();
}

TMonthCalendar::TMonthCalendar(TComponent* owner) : TWinControl(owner), m_calColors(*this)
{
    // Comes first in the body, so a failure throws before the date and bounds are set.
    RequireDateClasses();
    m_date = CurrentDateTime();
    SetBounds(0, 0, ConstructedWidth, ConstructedHeight);
}

const TClassInfo& TMonthCalendar::ClassType() const
{
    return Class;
}

// The downcast holds because CreateWidget makes exactly this widget type. The result is null while
// there is no window, so callers that can run early test it.
TCalendarView* TMonthCalendar::View() const
{
    return static_cast<TControlWidget<TCalendarView>*>(Widget());
}

void TMonthCalendar::SetDate(long double value)
{
    // Only the day of value counts: with m_date at 2.75 (18:00 on 1 January 1900) and value 10.25,
    // the result is 10.75. The view is updated before m_date is assigned, so an exception there
    // leaves the old date in place.
    const long double date = ReplaceDatePart(m_date, DecodeDate(value));
    if (TCalendarView* view = View())
        view->SetDate(DecodeDate(date));
    m_date = date;
}

void TMonthCalendar::SetFirstDayOfWeek(TCalDayOfWeek value)
{
    m_firstDayOfWeek = value;
    ApplyFirstDayOfWeek();
}

// Unchanged bounds leave the control alone, even below its minimum size;
// any other change is held at the minimum by ConstrainSize.
void TMonthCalendar::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height)
{
    if (left == Left() && top == Top() && width == Width() && height == Height())
        return;
    TWinControl::SetBounds(left, top, width, height);
}

// Raises each dimension on its own: with a minimum of 200 by 160, a request for 191 by 170 becomes
// 200 by 170. The minimum comes from the view, so without one the size passes unchanged.
void TMonthCalendar::ConstrainSize(int32_t& width, int32_t& height) const
{
    const TCalendarView* view = View();
    if (!view)
        return;
    const QSize minimum = view->MinimumMonthSize();
    width = std::max(width, minimum.width());
    height = std::max(height, minimum.height());
}

QWidget* TMonthCalendar::CreateWidget(QWidget* parentWidget)
{
    auto* view = new TControlWidget<TCalendarView>(*this, parentWidget);
    // Picking a day and browsing to another month both end in DateFromView, so m_date moves in
    // either case.
    view->OnSelectionChanged = [this] { SafeDispatch([this] { DateFromView(); }); };
    view->OnMonthChanged = [this] { SafeDispatch([this] { DateFromView(); }); };
    return view;
}

void TMonthCalendar::InitializeWidget(QWidget& widget)
{
    TWinControl::InitializeWidget(widget);
    // Not a tab stop, but a click still gives it the keyboard.
    if (!TabStop())
        widget.setFocusPolicy(Qt::ClickFocus);
    // Dereferenced without a test, so Widget() must already return the new widget when this method
    // is called.
    TCalendarView& view = *View();
    ApplyColors();
    ApplyFirstDayOfWeek();
    view.SetDate(DecodeDate(m_date)); // the view already knows today
}

void TMonthCalendar::ApplyColors()
{
    TCalendarView* view = View();
    if (!view)
        return;
    view->SetColors({
        .background = ToRgb(m_calColors.BackColor()),
        .text = ToRgb(m_calColors.TextColor()),
        .titleBackground = ToRgb(m_calColors.TitleBackColor()),
        .titleText = ToRgb(m_calColors.TitleTextColor()),
        .monthBackground = ToRgb(m_calColors.MonthBackColor()),
        .trailingText = ToRgb(m_calColors.TrailingTextColor()),
    });
}

void TMonthCalendar::ApplyFirstDayOfWeek()
{
    if (TCalendarView* view = View())
        view->SetFirstDayOfWeek(ToQtDayOfWeek(m_firstDayOfWeek));
}

// The user picked a day or browsed: the date follows the selection, at the
// time of day it held.
void TMonthCalendar::DateFromView()
{
    // Needs no null test, since it runs only from callbacks installed on the view. Assigning
    // m_date directly, not through SetDate, avoids sending the view the date it has just reported.
    m_date = ReplaceDatePart(m_date, View()->Date());
}
