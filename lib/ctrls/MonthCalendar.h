/*
 * Declares a calendar component that keeps its settings in its own fields and contains its colour
 * set as a member object. A colour change travels from the colour object back to the calendar,
 * which hands the whole set to the view; View() is null until the window exists, so the fields
 * hold the state until then.
 */
#pragma once
// A month calendar: one month at a time, the selected date as a date-time
// (days since 30 December 1899), and a minimum size for one full month once
// the control has its window.
#include "ui/WinControl.h"

class TCalendarView;
class TMonthCalendar;

// The order matters: ToQtDayOfWeek computes with the ordinals, Monday 0 to Sunday 6, and the table
// of published names follows the same sequence.
enum class TCalDayOfWeek { dowMonday, dowTuesday, dowWednesday, dowThursday, dowFriday, dowSaturday, dowSunday, dowLocaleDefault };

// The setters go through Change, which skips equal values and otherwise has the calendar resend
// its colours to the view.
class TMonthCalColors : public TPersistent {
public:
    explicit TMonthCalColors(TMonthCalendar& calendar) : m_calendar(calendar) {}
    const TClassInfo& ClassType() const override;

    TColor BackColor() const { return m_backColor; }
    void SetBackColor(TColor color) { Change(m_backColor, color); }
    TColor TextColor() const { return m_textColor; }
    void SetTextColor(TColor color) { Change(m_textColor, color); }
    TColor TitleBackColor() const { return m_titleBackColor; }
    void SetTitleBackColor(TColor color) { Change(m_titleBackColor, color); }
    TColor TitleTextColor() const { return m_titleTextColor; }
    void SetTitleTextColor(TColor color) { Change(m_titleTextColor, color); }
    TColor MonthBackColor() const { return m_monthBackColor; }
    void SetMonthBackColor(TColor color) { Change(m_monthBackColor, color); }
    TColor TrailingTextColor() const { return m_trailingTextColor; }
    void SetTrailingTextColor(TColor color) { Change(m_trailingTextColor, color); }

    static const TClassInfo Class;

private:
    void Change(TColor& field, TColor color);

    // Not owned; the calendar contains this object and so outlives it.
    TMonthCalendar& m_calendar;
    // These defaults do not pass through Change; they reach the view when InitializeWidget calls
    // ApplyColors.
    TColor m_backColor = clWindow;
    TColor m_textColor = clWindowText;
    TColor m_titleBackColor = clActiveCaption;
    TColor m_titleTextColor = clWhite;
    TColor m_monthBackColor = clWhite;
    TColor m_trailingTextColor = clInactiveCaptionText;
};

class TMonthCalendar : public TWinControl {
public:
    // Raises EComponentError when the common controls refuse the date classes.
    explicit TMonthCalendar(TComponent* owner);
    const TClassInfo& ClassType() const override;

    // Setting replaces the date part and keeps the time of day.
    long double Date() const { return m_date; }
    void SetDate(long double value);

    bool MultiSelect() const { return m_multiSelect; }
    void SetMultiSelect(bool value) { m_multiSelect = value; }
    bool ShowToday() const { return m_showToday; }
    void SetShowToday(bool value) { m_showToday = value; }
    bool ShowTodayCircle() const { return m_showTodayCircle; }
    void SetShowTodayCircle(bool value) { m_showTodayCircle = value; }
    bool WeekNumbers() const { return m_weekNumbers; }
    void SetWeekNumbers(bool value) { m_weekNumbers = value; }
    TCalDayOfWeek FirstDayOfWeek() const { return m_firstDayOfWeek; }
    void SetFirstDayOfWeek(TCalDayOfWeek value);
    // 0: no limit.
    long double MinDate() const { return m_minDate; }
    void SetMinDate(long double value) { m_minDate = value; }
    long double MaxDate() const { return m_maxDate; }
    void SetMaxDate(long double value) { m_maxDate = value; }

    // Gives an editable object even from a const calendar. It stays owned by the calendar and must
    // not be deleted; setting a colour through it updates the view.
    TMonthCalColors* CalColors() const { return const_cast<TMonthCalColors*>(&m_calColors); }

    // The calendar control itself, once the window exists.
    TCalendarView* View() const;

    void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;

    static const TClassInfo Class;

protected:
    QWidget* CreateWidget(QWidget* parentWidget) override;
    void InitializeWidget(QWidget& widget) override;
    void ConstrainSize(int32_t& width, int32_t& height) const override;

private:
    // Lets TMonthCalColors::Change call the private ApplyColors.
    friend class TMonthCalColors;
    void ApplyColors();
    void ApplyFirstDayOfWeek();
    void DateFromView();

    // Zero only until the constructor body stores the current date and time. The fraction is the
    // time of day, so .75 means 18:00.
    long double m_date = 0;
    bool m_multiSelect = false;
    bool m_showToday = true;
    bool m_showTodayCircle = true;
    bool m_weekNumbers = false;
    // Kept as the locale default, not as a resolved weekday; the system locale is asked whenever
    // the setting is applied to the view.
    TCalDayOfWeek m_firstDayOfWeek = TCalDayOfWeek::dowLocaleDefault;
    long double m_minDate = 0;
    long double m_maxDate = 0;
    // Built with a reference to the calendar while that is still under construction, so its
    // constructor may only store the reference.
    TMonthCalColors m_calColors;
};
