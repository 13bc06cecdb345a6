#pragma once
// The classic month calendar: one month with a title band and scroll buttons,
// the day names, six weeks of days and a line naming today. Geometry comes
// from ComputeCalendarLayout, which tests call without painting.
#include "ctrls/CalendarMath.h"

#include <QFontMetrics>
#include <QRect>
#include <QRgb>
#include <QStaticText>
#include <QWidget>

#include <array>
#include <functional>

class QPainter;

// The classic values are the defaults: clWindow, clWindowText,
// clActiveCaption, white, white, clInactiveCaptionText.
struct TCalendarColors {
    QRgb background = qRgb(0xFF, 0xFF, 0xFF);
    QRgb text = qRgb(0x00, 0x00, 0x00);
    QRgb titleBackground = qRgb(0x0A, 0x24, 0x6A);
    QRgb titleText = qRgb(0xFF, 0xFF, 0xFF);
    QRgb monthBackground = qRgb(0xFF, 0xFF, 0xFF);
    QRgb trailingText = qRgb(0xD4, 0xD0, 0xC8);
};

// Today's circle and the mark in the today line.
inline constexpr QRgb CalendarTodayMarkColor = qRgb(0xFF, 0x00, 0x00);

struct TCalendarLayout {
    QRect month; // the one-month block, centred in the view
    QRect title;
    QRect previousButton;
    QRect nextButton;
    QRect header;
    QRect separator;
    std::array<QRect, CalendarWeeks * DaysPerWeek> days;
    QRect today;
};

// The size one full month needs at the given font.
QSize CalendarMinimumSize(const QFontMetrics& metrics);
TCalendarLayout ComputeCalendarLayout(QSize size, const QFontMetrics& metrics);
// Index of the day cell at point, or -1.
int CalendarDayAt(const TCalendarLayout& layout, QPoint point);

class TCalendarView : public QWidget {
public:
    explicit TCalendarView(QWidget* parent = nullptr);

    // Selects the date and shows its month; raises for an invalid date.
    void SetDate(const TDate& date);
    TDate Date() const { return m_date; }
    TYearMonth DisplayedMonth() const { return m_displayed; }

    void SetToday(const TDate& today);
    TDate Today() const { return m_today; }

    void SetColors(const TCalendarColors& colors);
    const TCalendarColors& Colors() const { return m_colors; }

    void SetFirstDayOfWeek(Qt::DayOfWeek day);
    Qt::DayOfWeek FirstDayOfWeek() const { return m_firstDayOfWeek; }

    QSize MinimumMonthSize() const;

    // Raised for changes made by the user, not for the setters above.
    std::function<void()> OnSelectionChanged;
    std::function<void()> OnMonthChanged;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void UserSelect(const TDate& date);
    void UserShowMonth(const TYearMonth& month);
    void ShowMonth(const TYearMonth& month);
    bool MoveSelection(int key);

    void EnsureLayout();
    void RebuildFontTexts();
    void RebuildDayNames();
    void RebuildTitle();
    void RebuildTodayText();

    void PaintTitle(QPainter& painter) const;
    void PaintScrollButton(QPainter& painter, const QRect& rect, bool pointsLeft) const;
    void PaintHeader(QPainter& painter) const;
    void PaintDays(QPainter& painter) const;
    void PaintToday(QPainter& painter) const;

    TDate m_date;
    TDate m_today;
    TYearMonth m_displayed;
    Qt::DayOfWeek m_firstDayOfWeek;
    TCalendarColors m_colors;
    TMonthGrid m_grid;
    TCalendarLayout m_layout;
    QSize m_layoutSize; // invalid until the layout is computed
    QSize m_minimumSize; // follows the font
    QFont m_textFont;    // the font the texts below were laid out in

    // Texts are laid out once, when what they show changes, so that painting
    // only places glyphs.
    std::array<QStaticText, 31> m_dayNumbers;
    std::array<QStaticText, DaysPerWeek> m_dayNames;
    QStaticText m_title;
    QStaticText m_todayText;
};
