#pragma once
// The visible part of a data grid bound to no data: a sunken frame, the title
// row and the indicator column as raised fixed cells, one blank column and one
// blank row, grid lines, and no text anywhere.
//
// Geometry: the indicator column is 11 px wide, the data column 64 px; both
// rows are as high as a line of the view's font plus 3 px (its font metrics'
// height + 3), and every cell is followed by a 1-px grid line.
#include <QFont>
#include <QRect>
#include <QWidget>
#include <QtGui/qrgb.h>

#include <functional>
#include <memory>

class TGridInplaceEditor;

// The system colours the grid paints with; the defaults are the classic ones.
struct TGridColors {
    QRgb window = qRgb(0xFF, 0xFF, 0xFF);     // data cells and the empty area
    QRgb fixed = qRgb(0xD4, 0xD0, 0xC8);      // title row and indicator column
    QRgb windowText = qRgb(0x00, 0x00, 0x00); // lines between fixed cells, editor text
    QRgb highlight = qRgb(0xFF, 0xFF, 0xFF);  // lit edges of fixed cells and frame
    QRgb shadow = qRgb(0x80, 0x80, 0x80);     // shaded edges of fixed cells and frame
    QRgb darkShadow = qRgb(0x40, 0x40, 0x40); // inner shaded edge of the frame
    QRgb light = qRgb(0xD4, 0xD0, 0xC8);      // inner lit edge of the frame, data lines
};

class TGridView : public QWidget {
public:
    static constexpr int BorderWidth = 2;
    static constexpr int IndicatorWidth = 11;
    static constexpr int ColumnWidth = 64;
    static constexpr int GridLineWidth = 1;

    explicit TGridView(QWidget* parent = nullptr);
    ~TGridView() override;

    const TGridColors& Colors() const { return m_colors; }
    void SetColors(const TGridColors& colors);

    // Kept for the component; with no columns there is no title to show it.
    const QFont& TitleFont() const { return m_titleFont; }
    void SetTitleFont(const QFont& font);

    // Called for every key the edit box refuses; unset, the grid stays silent.
    std::function<void()> OnBeep;

    bool IsEditorShown() const;
    int RowHeight() const;

    // Cell areas in the view's coordinates, grid lines excluded.
    QRect DataCellRect() const;
    QRect TitleRowRect() const;
    QRect IndicatorColumnRect() const;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void ShowEditor();
    void HideEditor();
    void EditorFocusLost();
    void Beep();
    void ApplyColorsToEditor();

    TGridColors m_colors;
    QFont m_titleFont;
    // Last member: the editor goes first on destruction, while its callbacks
    // into this view are still safe to run.
    std::unique_ptr<TGridInplaceEditor> m_editor;
};
