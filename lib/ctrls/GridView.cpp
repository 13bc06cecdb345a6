/*
 * Paints a grid of four fixed-size cells and runs the edit box that opens over the data cell.
 * LayOutCells is the one source of geometry, shared by painting, the rectangle queries and the
 * placing of the box. Keys and clicks decide when the box is shown or hidden, and the box reports
 * back through three callbacks set in the constructor. The focus ties the two together: it moves
 * to the box on opening and returns to the grid before the box is hidden.
 */
#include "ctrls/GridView.h"

#include "ctrls/Frame3D.h"
#include "ctrls/GridInplaceEditor.h"
#include "ctrls/GridKeys.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// The four cells: title row (corner, title) over the one data row
// (indicator, data), each cell followed by its grid line.
struct TCellLayout {
    QRect corner;
    QRect title;
    QRect indicator;
    QRect data;
};

// Cells are spaced by one grid line. With a rowHeight of 16 the title row starts at BorderWidth
// and the data row at BorderWidth + 16 + GridLineWidth.
TCellLayout LayOutCells(int rowHeight)
{
    const int left0 = TGridView::BorderWidth;
    const int left1 = left0 + TGridView::IndicatorWidth + TGridView::GridLineWidth;
    const int top0 = TGridView::BorderWidth;
    const int top1 = top0 + rowHeight + TGridView::GridLineWidth;
    return {
        QRect(left0, top0, TGridView::IndicatorWidth, rowHeight),
        QRect(left1, top0, TGridView::ColumnWidth, rowHeight),
        QRect(left0, top1, TGridView::IndicatorWidth, rowHeight),
        QRect(left1, top1, TGridView::ColumnWidth, rowHeight),
    };
}

bool IsEnterKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// QRect's right() and bottom() name the last pixel inside, while Frame3D takes exclusive edges,
// hence the + 1: QRect(0, 0, 10, 10) becomes {0, 0, 10, 10}.
TRect ToTRect(const QRect& r)
{
    return TRect{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
}

// The first call shrinks edge by one pixel, so the second ring lies just inside the first.
void DrawSunkenFrame(QPainter& painter, const QRect& r, const TGridColors& colors)
{
    TRect edge = ToTRect(r);
    Frame3D(painter, edge, QColor(colors.shadow), QColor(colors.highlight), 1);
    Frame3D(painter, edge, QColor(colors.darkShadow), QColor(colors.light), 1);
}

void DrawFixedCell(QPainter& painter, const QRect& cell, const TGridColors& colors)
{
    painter.fillRect(cell, QColor(colors.fixed));
    TRect edge = ToTRect(cell);
    Frame3D(painter, edge, QColor(colors.highlight), QColor(colors.shadow), 1);
}

// The line to the right of a cell and the one below it, meeting at the corner.
void DrawTrailingLines(QPainter& painter, const QRect& cell, QRgb colour)
{
    const int w = TGridView::GridLineWidth;
    painter.fillRect(QRect(cell.right() + 1, cell.top(), w, cell.height() + w), QColor(colour));
    painter.fillRect(QRect(cell.left(), cell.bottom() + 1, cell.width() + w, w), QColor(colour));
}

void DrawCells(QPainter& painter, const TCellLayout& cells, const TGridColors& colors)
{
    for (const QRect& cell : {cells.corner, cells.title, cells.indicator}) {
        DrawFixedCell(painter, cell, colors);
        DrawTrailingLines(painter, cell, colors.windowText);
    }
    // The data cell itself stays blank in the window colour.
    DrawTrailingLines(painter, cells.data, colors.light);
}

} // namespace

// The box has a Qt parent as well as a unique_ptr. Members are destroyed before the QWidget base,
// so the pointer deletes the box first and the box leaves its parent's child list; it is not
// deleted twice.
TGridView::TGridView(QWidget* parent)
    : QWidget(parent)
    , m_titleFont(font())
    , m_editor(std::make_unique<TGridInplaceEditor>(this))
{
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background with this set, so paintEvent has to fill the area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_editor->OnRefuse = [this] { Beep(); };
    m_editor->OnClose = [this] { HideEditor(); };
    m_editor->OnFocusLost = [this] { EditorFocusLost(); };
    ApplyColorsToEditor();
}

// Defined here, where TGridInplaceEditor is a complete type, as unique_ptr needs in order to
// delete it.
TGridView::~TGridView() = default;

void TGridView::SetColors(const TGridColors& colors)
{
    m_colors = colors;
    ApplyColorsToEditor();
    update();
}

void TGridView::SetTitleFont(const QFont& font)
{
    m_titleFont = font;
}

bool TGridView::IsEditorShown() const
{
    return m_editor->isVisible();
}

int TGridView::RowHeight() const
{
    // Follows the widget's own font, not the title font: a font height of 13 gives rows of 16.
    return QFontMetrics(font()).height() + 3;
}

QRect TGridView::DataCellRect() const
{
    return LayOutCells(RowHeight()).data;
}

QRect TGridView::TitleRowRect() const
{
    const TCellLayout cells = LayOutCells(RowHeight());
    // The united rectangle also takes in the grid line between the two cells.
    return cells.corner.united(cells.title);
}

QRect TGridView::IndicatorColumnRect() const
{
    const TCellLayout cells = LayOutCells(RowHeight());
    return cells.corner.united(cells.indicator);
}

bool TGridView::event(QEvent* event)
{
    // Tab moves between cells (of which there are none to move to), so Qt's
    // focus chain and window shortcuts must never get it.
    if (TakeTabKey(event, [this](QKeyEvent* key) { keyPressEvent(key); }))
        return true;
    return QWidget::event(event);
}

void TGridView::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (IsTabKey(key) || IsArrowKey(key)) {
        // Accepted without effect, so that the key does not travel on to the parent widget.
        event->accept();
    } else if (IsEnterKey(key) || key == Qt::Key_Backspace) {
        // These keys open the box silently; only a printable character beeps.
        ShowEditor();
        event->accept();
    } else if (TypesCharacter(*event)) {
        // The character goes on to the box, which refuses it.
        ShowEditor();
        // The key event itself is not forwarded to the box, so OnRefuse does not fire for it and
        // the grid beeps directly.
        Beep();
        event->accept();
    } else {
        QWidget::keyPressEvent(event);
    }
}

void TGridView::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    // The grid already has the focus by now, so EditorFocusLost has left the box alone and the
    // hiding happens here.
    HideEditor();
    event->accept();
}

void TGridView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect client = rect().adjusted(BorderWidth, BorderWidth, -BorderWidth, -BorderWidth);
    painter.fillRect(client, QColor(m_colors.window));
    DrawCells(painter, LayOutCells(RowHeight()), m_colors);
    // Drawn last, so the frame stays whole where the fixed-size cells run past the edge of a small
    // widget.
    DrawSunkenFrame(painter, rect(), m_colors);
}

void TGridView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        // The row height comes from the font, so the data cell has changed size and an open box
        // must follow it.
        m_editor->setGeometry(DataCellRect());
        update();
    }
    QWidget::changeEvent(event);
}

bool TGridView::focusNextPrevChild(bool)
{
    return false;
}

void TGridView::ShowEditor()
{
    if (!IsEditorShown()) {
        m_editor->setGeometry(DataCellRect());
        m_editor->show();
    }
    // Also reached when the box is already open, to bring the focus back to it.
    m_editor->setFocus(Qt::OtherFocusReason);
}

void TGridView::HideEditor()
{
    if (!IsEditorShown())
        return;
    // Focus first: hiding a focused box would hand the focus down the chain.
    if (m_editor->hasFocus())
        setFocus(Qt::OtherFocusReason);
    m_editor->hide();
}

// Qt updates focusWidget() before it delivers the focus-out event, so the test sees the new owner
// of the focus.
void TGridView::EditorFocusLost()
{
    // Returning to the grid is HideEditor's business; leaving it closes the box.
    if (QApplication::focusWidget() != this)
        m_editor->hide();
}

void TGridView::Beep()
{
    if (OnBeep)
        OnBeep();
}

void TGridView::ApplyColorsToEditor()
{
    // Starting from the box's current palette keeps the roles that are not set here.
    QPalette palette = m_editor->palette();
    palette.setColor(QPalette::Base, QColor(m_colors.window));
    palette.setColor(QPalette::Window, QColor(m_colors.window));
    palette.setColor(QPalette::Text, QColor(m_colors.windowText));
    m_editor->setPalette(palette);
}
