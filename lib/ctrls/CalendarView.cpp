/*
 * Draws a month calendar in a Qt widget and turns mouse clicks and keys into a selected date or
 * another displayed month. Geometry comes from the font and the widget's size, texts are prepared
 * ahead, and painting combines both with the month grid. The public setters change the state and
 * repaint without notice, while the User methods also call OnSelectionChanged and OnMonthChanged.
 * The grid must follow the displayed month and the first weekday, and the prepared texts must
 * follow the font. The layout is brought up to date just before it is used.
 */
#include "ctrls/CalendarView.h"

#include "ctrls/CtrlsTexts.h"
#include "rtl/Exception.h"

#include <QDate>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <optional>
#include <string>

namespace {

// Pixel sizes around the font's line height; nothing here is scaled.
constexpr int SideMargin = 4;
constexpr int CellPadding = 12;
constexpr int TitleExtra = 8;
constexpr int ButtonInset = 3;
constexpr int TodayExtra = 3;
constexpr int TodayMarkGap = 5;

struct TCalendarMetrics {
    int cellWidth;
    int cellHeight;
    int titleHeight;
    int todayHeight;
};

// Derives every size from the font: a line height of 16 gives cells 17 high, a title of 24 and a
// today line of 19.
TCalendarMetrics MetricsOf(const QFontMetrics& metrics)
{
    const int line = metrics.height();
    return {metrics.horizontalAdvance(QStringLiteral("00")) + CellPadding, line + 1,
            line + TitleExtra, line + TodayExtra};
}

// Rows from the block's top: title, gap, header, separator, days, today line.
int HeaderTop(const TCalendarMetrics& m) { return m.titleHeight + 2; }
int SeparatorTop(const TCalendarMetrics& m) { return HeaderTop(m) + m.cellHeight + 1; }
int DaysTop(const TCalendarMetrics& m) { return SeparatorTop(m) + 2; }
// Continuing with a line height of 16: the header starts at 26, the separator at 44, the days at
// 46 and the today line at 46 + 6 * 17 + 2 = 150.
int TodayTop(const TCalendarMetrics& m) { return DaysTop(m) + CalendarWeeks * m.cellHeight + 2; }

QSize BlockSize(const TCalendarMetrics& m)
{
    return {DaysPerWeek * m.cellWidth + 2 * SideMargin, TodayTop(m) + m.todayHeight + 1};
}

// Never negative: when the space is too small the block starts at 0 and is cut off at the right
// and bottom, so the title stays in view.
int CentredOffset(int available, int needed)
{
    return available > needed ? (available - needed) / 2 : 0;
}

QRect ButtonRect(const TCalendarMetrics& m, int left, int top)
{
    const int height = m.titleHeight - 2 * ButtonInset;
    return {left, top + ButtonInset, height + 2, height};
}

QPointF CentredIn(const QRect& rect, const QStaticText& text)
{
    const QSizeF size = text.size();
    return {rect.x() + (rect.width() - size.width()) / 2.0,
            rect.y() + (rect.height() - size.height()) / 2.0};
}

// Plain text keeps Qt from interpreting markup in the value. Preparing with the widget's font does
// the text layout now instead of during the first paint.
void PrepareText(QStaticText& text, const QString& value, const QFont& font)
{
    text.setTextFormat(Qt::PlainText);
    text.setText(value);
    text.prepare(QTransform(), font);
}

QDate ToQDate(const TDate& date)
{
    return {date.year, date.month, date.day};
}

TDate FromQDate(const QDate& date)
{
    return {date.year(), date.month(), date.day()};
}

// The day shown in column `column` when the week starts on firstDay.
int DayInColumn(Qt::DayOfWeek firstDay, int column)
{
    // Weekdays run from 1 to 7, so the sum is taken from zero and shifted back. With Sunday (7)
    // first, column 0 gives 6 % 7 + 1 = 7 and column 1 gives 7 % 7 + 1 = 1, Monday.
    return (static_cast<int>(firstDay) - 1 + column) % DaysPerWeek + 1;
}

// The date a navigation key leads to, if it stays within the covered range.
std::optional<TDate> DateAfterKey(const TDate& from, int key)
{
    try {
        switch (key) {
        case Qt::Key_Left: return AddDays(from, -1);
        case Qt::Key_Right: return AddDays(from, 1);
        case Qt::Key_Up: return AddDays(from, -DaysPerWeek);
        case Qt::Key_Down: return AddDays(from, DaysPerWeek);
        case Qt::Key_PageUp: return AddMonths(from, -1);
        case Qt::Key_PageDown: return AddMonths(from, 1);
        case Qt::Key_Home: return TDate{from.year, from.month, 1};
        case Qt::Key_End: return TDate{from.year, from.month, DaysInMonth(from.year, from.month)};
        // An empty result means that the key is not for navigation, unlike the edge of the range,
        // where the unchanged date is returned.
        default: return std::nullopt;
        }
    } catch (const Exception&) {
        return from; // at the edge of the range: the key is taken, nothing moves
    }
}

// Tests the year only, which is enough for months from NextMonth and PreviousMonth, since those
// wrap between 1 and 12.
bool IsShowableMonth(const TYearMonth& month)
{
    return month.year >= MinCoveredDate.year && month.year <= MaxCoveredDate.year;
}

} // namespace

QSize CalendarMinimumSize(const QFontMetrics& metrics)
{
    return BlockSize(MetricsOf(metrics));
}

// Depends on nothing but its arguments. The rectangles are in widget coordinates, with the whole
// block centred in `size`.
TCalendarLayout ComputeCalendarLayout(QSize size, const QFontMetrics& metrics)
{
    const TCalendarMetrics m = MetricsOf(metrics);
    const QSize block = BlockSize(m);
    const int left = CentredOffset(size.width(), block.width());
    const int top = CentredOffset(size.height(), block.height());
    const int inner = left + SideMargin;
    const int innerWidth = DaysPerWeek * m.cellWidth;

    TCalendarLayout layout;
    layout.month = QRect(QPoint(left, top), block);
    layout.title = QRect(left, top, block.width(), m.titleHeight);
    layout.previousButton = ButtonRect(m, inner, top);
    layout.nextButton = ButtonRect(m, 0, top);
    // QRect's right edge is its last pixel, left + width - 1, hence the -1 to line the button up
    // with the last day column.
    layout.nextButton.moveRight(inner + innerWidth - 1);
    layout.header = QRect(inner, top + HeaderTop(m), innerWidth, m.cellHeight);
    layout.separator = QRect(inner, top + SeparatorTop(m), innerWidth, 1);
    for (int i = 0; i < static_cast<int>(layout.days.size()); ++i) {
        const int row = i / DaysPerWeek;
        const int column = i % DaysPerWeek;
        // Row by row, the same order as TMonthGrid, so days[i] is the place of grid cell i;
        // painting and hit testing both rely on this.
        layout.days[i] = QRect(inner + column * m.cellWidth, top + DaysTop(m) + row * m.cellHeight,
                               m.cellWidth, m.cellHeight);
    }
    layout.today = QRect(inner, top + TodayTop(m), innerWidth, m.todayHeight);
    return layout;
}

// Returns the grid index, 0 to 41, or -1 outside the days. The cells touch one another, so a
// division finds the row and column. The bounds must be tested first, because a small negative
// offset would be truncated to column or row 0.
int CalendarDayAt(const TCalendarLayout& layout, QPoint point)
{
    const QRect& first = layout.days.front();
    const QRect& last = layout.days.back();
    if (point.x() < first.left() || point.x() > last.right() || point.y() < first.top()
        || point.y() > last.bottom())
        return -1;
    const int column = (point.x() - first.left()) / first.width();
    const int row = (point.y() - first.top()) / first.height();
    return row * DaysPerWeek + column;
}

TCalendarView::TCalendarView(QWidget* parent)
    : QWidget(parent)
    , m_today(FromQDate(QDate::currentDate()))
    , m_firstDayOfWeek(QLocale::system().firstDayOfWeek())
{
    setFocusPolicy(Qt::ClickFocus);
    // Qt no longer clears the background, so paintEvent has to fill the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_date = m_today;
    m_displayed = MonthOf(m_date);
    m_grid = MonthGrid(m_displayed, m_firstDayOfWeek);
    // Comes last because the title text reads m_displayed, the weekday names read m_firstDayOfWeek
    // and the today line reads m_today.
    RebuildFontTexts();
}

// An invalid date raises before anything is changed. No callback runs, so code that sets the date
// is not notified of its own change.
void TCalendarView::SetDate(const TDate& date)
{
    CheckDate(date);
    m_date = date;
    ShowMonth(MonthOf(date));
    update();
}

// Moves only the today mark and the today line; the selected date and the displayed month stay as
// they are.
void TCalendarView::SetToday(const TDate& today)
{
    CheckDate(today);
    if (today == m_today)
        return;
    m_today = today;
    RebuildTodayText();
    update();
}

void TCalendarView::SetColors(const TCalendarColors& colors)
{
    m_colors = colors;
    update();
}

void TCalendarView::SetFirstDayOfWeek(Qt::DayOfWeek day)
{
    if (day < Qt::Monday || day > Qt::Sunday)
        throw Exception(std::string(CtrlsTexts::InvalidDayOfWeek));
    if (day == m_firstDayOfWeek)
        return;
    m_firstDayOfWeek = day;
    // The title does not depend on the first weekday, so only the grid and the column names are
    // built again.
    m_grid = MonthGrid(m_displayed, m_firstDayOfWeek);
    RebuildDayNames();
    update();
}

QSize TCalendarView::MinimumMonthSize() const
{
    return m_minimumSize;
}

QSize TCalendarView::sizeHint() const
{
    return MinimumMonthSize();
}

QSize TCalendarView::minimumSizeHint() const
{
    return MinimumMonthSize();
}

// The one place that changes m_displayed after construction, so the grid and the title cannot fall
// behind it. Repainting is left to the caller.
void TCalendarView::ShowMonth(const TYearMonth& month)
{
    if (month == m_displayed)
        return;
    m_displayed = month;
    m_grid = MonthGrid(m_displayed, m_firstDayOfWeek);
    RebuildTitle();
}

void TCalendarView::UserSelect(const TDate& date)
{
    // Both comparisons have to come before the assignments below, which would make them false.
    const bool selectionChanged = date != m_date;
    const bool monthChanged = MonthOf(date) != m_displayed;
    m_date = date;
    ShowMonth(MonthOf(date));
    update();
    // The callbacks run after the state is complete, so a handler reads the new date and month.
    // Clicking the selected date while it shows as a trailing day of a neighbouring month changes
    // only the month, so only the second one runs.
    if (selectionChanged && OnSelectionChanged)
        OnSelectionChanged();
    if (monthChanged && OnMonthChanged)
        OnMonthChanged();
}

// Scrolls without touching m_date, so the selection may lie in a month that is not displayed.
// Beyond the first or last covered year the request is ignored.
void TCalendarView::UserShowMonth(const TYearMonth& month)
{
    if (!IsShowableMonth(month))
        return;
    ShowMonth(month);
    update();
    if (OnMonthChanged)
        OnMonthChanged();
}

bool TCalendarView::MoveSelection(int key)
{
    // Starts from the selected date, not the displayed month: after scrolling away, a navigation
    // key brings the selection's month back into view.
    const std::optional<TDate> target = DateAfterKey(m_date, key);
    if (!target)
        return false;
    UserSelect(*target);
    return true;
}

// A hidden widget gets its resize event only when shown, so the layout
// follows the size it is asked for at, not the resize events.
void TCalendarView::EnsureLayout()
{
    // RebuildFontTexts does not reset this size; changeEvent does, because a new font needs a new
    // layout even at the same size.
    if (m_layoutSize == size())
        return;
    m_layout = ComputeCalendarLayout(size(), fontMetrics());
    m_layoutSize = size();
}

void TCalendarView::RebuildFontTexts()
{
    // Remembers which font the texts were prepared for, so that changeEvent can tell a real change
    // from a repeated one.
    m_textFont = font();
    // Every bounds change asks for it; measuring text each time is costly.
    m_minimumSize = CalendarMinimumSize(fontMetrics());
    // Entry 0 holds "1"; PaintDays looks the numbers up by day - 1.
    for (int day = 1; day <= static_cast<int>(m_dayNumbers.size()); ++day)
        PrepareText(m_dayNumbers[day - 1], QString::number(day), font());
    RebuildDayNames();
    RebuildTitle();
    RebuildTodayText();
}

void TCalendarView::RebuildDayNames()
{
    // Short names where all of them fit a cell, else the narrow ones.
    const QLocale locale = QLocale::system();
    const QFontMetrics metrics = fontMetrics();
    const int room = MetricsOf(metrics).cellWidth - 2;
    bool shortFits = true;
    // A single name that is too wide switches the whole row, so the header never mixes the two
    // formats.
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        shortFits = shortFits
            && metrics.horizontalAdvance(locale.dayName(day, QLocale::ShortFormat)) <= room;
    const QLocale::FormatType format = shortFits ? QLocale::ShortFormat : QLocale::NarrowFormat;
    for (int column = 0; column < DaysPerWeek; ++column)
        PrepareText(m_dayNames[column], locale.dayName(DayInColumn(m_firstDayOfWeek, column), format),
                    font());
}

void TCalendarView::RebuildTitle()
{
    // The standalone form is meant for a month named without a day, which some languages write
    // differently.
    const QString title = QLocale::system().standaloneMonthName(m_displayed.month) + u' '
        + QString::number(m_displayed.year);
    PrepareText(m_title, title, font());
}

void TCalendarView::RebuildTodayText()
{
    const QString text = QStringLiteral("Today: ")
        + QLocale::system().toString(ToQDate(m_today), QLocale::ShortFormat);
    PrepareText(m_todayText, text, font());
}

void TCalendarView::paintEvent(QPaintEvent*)
{
    // Must come first, since the Paint methods only read m_layout.
    EnsureLayout();
    QPainter painter(this);
    painter.fillRect(rect(), QColor(m_colors.background));
    painter.fillRect(m_layout.month, QColor(m_colors.monthBackground));
    PaintTitle(painter);
    PaintHeader(painter);
    PaintDays(painter);
    PaintToday(painter);
}

void TCalendarView::PaintTitle(QPainter& painter) const
{
    painter.fillRect(m_layout.title, QColor(m_colors.titleBackground));
    painter.setPen(QColor(m_colors.titleText));
    painter.drawStaticText(CentredIn(m_layout.title, m_title), m_title);
    // The buttons lie inside the title band, so they are drawn after its fill.
    PaintScrollButton(painter, m_layout.previousButton, true);
    PaintScrollButton(painter, m_layout.nextButton, false);
}

// A raised classic push button with a solid triangle.
void TCalendarView::PaintScrollButton(QPainter& painter, const QRect& rect, bool pointsLeft) const
{
    const QPalette& colors = palette();
    painter.fillRect(rect, colors.button());
    painter.setPen(colors.color(QPalette::Light));
    // The light lines stop a pixel short, leaving the shared corners to the shadow lines drawn
    // next.
    painter.drawLine(rect.topLeft(), rect.topRight() - QPoint(1, 0));
    painter.drawLine(rect.topLeft(), rect.bottomLeft() - QPoint(0, 1));
    painter.setPen(colors.color(QPalette::Shadow));
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
    painter.setPen(colors.color(QPalette::Dark));
    // The darker inner edge runs one pixel inside the shadow.
    painter.drawLine(rect.bottomLeft() + QPoint(1, -1), rect.bottomRight() - QPoint(1, 1));
    painter.drawLine(rect.topRight() + QPoint(-1, 1), rect.bottomRight() - QPoint(1, 1));

    // In a button 18 high, half is 4; the left arrow then has its tip 3 pixels left of the centre
    // and its base 2 pixels right. The minimum of 2 keeps the triangle visible with tiny fonts.
    const int half = std::max(2, rect.height() / 4);
    const QPoint centre = rect.center();
    const int tip = pointsLeft ? -half / 2 - 1 : half / 2 + 1;
    const int base = pointsLeft ? half / 2 : -half / 2;
    const std::array<QPoint, 3> arrow{QPoint(centre.x() + tip, centre.y()),
                                      QPoint(centre.x() + base, centre.y() - half),
                                      QPoint(centre.x() + base, centre.y() + half)};
    painter.setPen(colors.color(QPalette::ButtonText));
    painter.setBrush(colors.buttonText());
    painter.drawPolygon(arrow.data(), static_cast<int>(arrow.size()));
    // The ellipses of PaintDays and PaintToday come later with the same painter; a brush left set
    // would fill them and cover the day number.
    painter.setBrush(Qt::NoBrush);
}

void TCalendarView::PaintHeader(QPainter& painter) const
{
    // Uses the width of the day cells, so each name stands above its own column.
    const int cellWidth = m_layout.days.front().width();
    painter.setPen(QColor(m_colors.titleBackground));
    for (int column = 0; column < DaysPerWeek; ++column) {
        const QRect cell(m_layout.header.x() + column * cellWidth, m_layout.header.y(), cellWidth,
                         m_layout.header.height());
        painter.drawStaticText(CentredIn(cell, m_dayNames[column]), m_dayNames[column]);
    }
    painter.fillRect(m_layout.separator, QColor(m_colors.text));
}

void TCalendarView::PaintDays(QPainter& painter) const
{
    const bool todayShown = MonthOf(m_today) == m_displayed;
    const QColor text(m_colors.text);
    const QColor trailing(m_colors.trailingText);
    const QColor highlight(m_colors.titleBackground);
    const QColor highlightText(m_colors.titleText);
    const QColor todayMark(CalendarTodayMarkColor);
    for (int i = 0; i < static_cast<int>(m_grid.size()); ++i) {
        const TCalendarCell& cell = m_grid[i];
        // Cells outside the covered range stay blank. The test also keeps the cell's day within
        // the prepared numbers.
        if (!IsValidDate(cell.date))
            continue;
        const QRect& rect = m_layout.days[i];
        const bool current = cell.part == TMonthPart::Current;
        // Only days of the displayed month are highlighted; a selected date that shows as a
        // trailing day is drawn like its neighbours.
        if (current && cell.date == m_date) {
            painter.fillRect(rect, highlight);
            painter.setPen(highlightText);
        } else {
            painter.setPen(current ? text : trailing);
        }
        const QStaticText& number = m_dayNumbers[cell.date.day - 1];
        painter.drawStaticText(CentredIn(rect, number), number);
        if (todayShown && current && cell.date == m_today) {
            painter.setPen(todayMark);
            // An outline reaches one pixel beyond the given width and height, so the rectangle is
            // reduced to keep the mark within its cell.
            painter.drawEllipse(rect.adjusted(0, 0, -1, -1));
        }
    }
}

void TCalendarView::PaintToday(QPainter& painter) const
{
    const QRect& area = m_layout.today;
    const int markWidth = m_layout.days.front().width() - 4;
    const QRect mark(area.x() + 2, area.y() + 1, markWidth, area.height() - 3);
    painter.setPen(QColor(CalendarTodayMarkColor));
    painter.drawEllipse(mark);
    painter.setPen(QColor(m_colors.text));
    const QRect textArea(mark.right() + TodayMarkGap, area.y(), area.right() - mark.right(),
                         area.height());
    const QPointF centred = CentredIn(textArea, m_todayText);
    // Only the vertical position is centred; the text starts right after the mark.
    painter.drawStaticText(QPointF(textArea.x(), centred.y()), m_todayText);
}

void TCalendarView::changeEvent(QEvent* event)
{
    // Setting the font it already has (as a control does on its new widget)
    // changes nothing to lay out again.
    if (event->type() == QEvent::FontChange && font() != m_textFont) {
        RebuildFontTexts();
        // An invalid size never equals the widget's real one, so the next EnsureLayout computes
        // the layout again.
        m_layoutSize = QSize();
        updateGeometry();
        update();
    }
    QWidget::changeEvent(event);
}

void TCalendarView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // A click can arrive after a resize or font change and before the next paint, so the layout is
    // checked here as well.
    EnsureLayout();
    const QPoint point = event->position().toPoint();
    if (m_layout.previousButton.contains(point)) {
        UserShowMonth(PreviousMonth(m_displayed));
        return;
    }
    if (m_layout.nextButton.contains(point)) {
        UserShowMonth(NextMonth(m_displayed));
        return;
    }
    const int index = CalendarDayAt(m_layout, point);
    // Blank cells beyond the range are ignored. A click on a trailing day selects it and moves the
    // display to its month.
    if (index >= 0 && IsValidDate(m_grid[index].date))
        UserSelect(m_grid[index].date);
}

void TCalendarView::keyPressEvent(QKeyEvent* event)
{
    // Keys that are not used here go to the base class, which ignores them so that the parent
    // widget can handle them.
    if (!MoveSelection(event->key()))
        QWidget::keyPressEvent(event);
}
