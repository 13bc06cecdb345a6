// How an empty data grid looks: frame, fixed cells, one blank cell, no text.
#include "ctrls/GridView.h"

#include <QFontMetrics>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Every colour different, so that a region painted in the wrong one shows.
TGridColors DistinctColors()
{
    // The seven fields get seven different RGB values, and none of them is the magenta that Render
    // fills its image with.
    TGridColors colors;
    colors.window = qRgb(0xF0, 0xFF, 0xF0);
    colors.fixed = qRgb(0xC0, 0xC8, 0xD8);
    colors.windowText = qRgb(0x10, 0x00, 0x20);
    colors.highlight = qRgb(0xFF, 0xF8, 0xE0);
    colors.shadow = qRgb(0x80, 0x70, 0x60);
    colors.darkShadow = qRgb(0x30, 0x40, 0x50);
    colors.light = qRgb(0xE0, 0xD0, 0xA0);
    return colors;
}

// QColor::name() gives "#rrggbb" and leaves the alpha out, so qRgb(0x30, 0x40, 0x50) reads
// "#304050" in a failure message.
std::string Hex(QRgb colour)
{
    return QColor(colour).name().toStdString();
}

// Pixels inside `area` that differ from `colour`; reports the first one.
int CountOtherPixels(const QImage& image, const QRect& area, QRgb colour, std::string* first)
{
    // QRect's right() and bottom() are the last pixels inside, so both loops run up to and
    // including them. An empty rectangle has right() below left() or bottom() below top(): no
    // pixel is visited, the result is 0 and the area passes.
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // Alpha is masked off on both sides, so that only red, green and blue decide.
            const QRgb pixel = image.pixel(x, y) & RGB_MASK;
            if (pixel == (colour & RGB_MASK))
                continue;
            // The old value of count is tested, so only the first mismatch in row order is
            // written. Without a mismatch *first stays as the caller left it.
            if (count++ == 0)
                *first = "(" + std::to_string(x) + "," + std::to_string(y) + ") is " + Hex(pixel);
        }
    }
    return count;
}

// GoogleTest builds a new fixture for each test, so a font or size changed in one test does not
// reach the next.
struct GridPaint : ::testing::Test {
    void SetUp() override
    {
        QFont font("Sans Serif");
        // A size in pixels keeps the row height independent of the screen's resolution, which a
        // size in points would not.
        font.setPixelSize(11);
        grid = std::make_unique<TGridView>();
        grid->setFont(font);
        grid->SetColors(DistinctColors());
        // Wide enough to leave blank space right of the cells: they end at x = 77 and their
        // closing line is at 78.
        grid->resize(300, 120);
    }

    QImage Render() const
    {
        QImage image(grid->size(), QImage::Format_RGB32);
        // A pixel that nothing paints stays magenta and then counts as a mismatch in the areas
        // compared.
        image.fill(Qt::magenta);
        grid->render(&image);
        return image;
    }

    std::unique_ptr<TGridView> grid;
};

TEST_F(GridPaint, CellsAreUniformlyFilledWithoutAnyText)
{
    const TGridColors c = DistinctColors();
    const QImage image = Render();
    const QRect title = grid->TitleRowRect();
    const QRect indicator = grid->IndicatorColumnRect();
    const QRect data = grid->DataCellRect();
    // The title row and the indicator column both start at (2,2), so what they share is the corner
    // cell, 11 pixels wide and one row high.
    const QRect corner = title.intersected(indicator);
    const QRect titleCell(data.left(), title.top(), data.width(), title.height());
    const QRect indicatorCell(indicator.left(), data.top(), indicator.width(), data.height());
    // The frame takes two pixels on each side: at 300 x 120 this leaves (2,2) to (297,117).
    const QRect client = grid->rect().adjusted(2, 2, -2, -2);
    // right() is still inside the data cell. With the cell at x = 14 and 64 wide, right() is 77
    // and the grid line lies at 78.
    const int linesRight = data.right() + 1;
    const int linesBottom = data.bottom() + 1;

    struct Area {
        const char* name;
        QRect rect;
        QRgb colour;
    };
    // Fixed cells are shrunk by one pixel a side because their edges have colours of their own.
    // The lit strips stop one pixel short, leaving the end pixel out of the highlight check. The
    // two blank areas meet without overlapping: the right one takes the full client height from
    // linesRight + 1, the lower one ends at linesRight.
    const Area areas[] = {
        {"corner cell inside its edges", corner.adjusted(1, 1, -1, -1), c.fixed},
        {"title cell inside its edges", titleCell.adjusted(1, 1, -1, -1), c.fixed},
        {"indicator cell inside its edges", indicatorCell.adjusted(1, 1, -1, -1), c.fixed},
        {"blank data cell", data, c.window},
        {"area right of the cells",
         QRect(QPoint(linesRight + 1, client.top()), client.bottomRight()), c.window},
        {"area below the cells",
         QRect(QPoint(client.left(), linesBottom + 1), QPoint(linesRight, client.bottom())), c.window},
        {"lit top edge of the title cell", QRect(titleCell.left(), titleCell.top(), titleCell.width() - 1, 1),
         c.highlight},
        {"lit left edge of the indicator cell",
         QRect(indicatorCell.left(), indicatorCell.top(), 1, indicatorCell.height() - 1), c.highlight},
        {"shaded bottom edge of the title cell",
         QRect(titleCell.left(), titleCell.bottom(), titleCell.width(), 1), c.shadow},
        {"shaded right edge of the indicator cell",
         QRect(indicatorCell.right(), indicatorCell.top(), 1, indicatorCell.height()), c.shadow},
        {"line between title and data cell", QRect(data.left(), data.top() - 1, data.width(), 1), c.windowText},
        {"line between indicator and data cell", QRect(data.left() - 1, data.top(), 1, data.height()),
         c.windowText},
        {"line right of the data cell", QRect(linesRight, data.top(), 1, data.height()), c.light},
        {"line below the data cell", QRect(data.left(), linesBottom, data.width(), 1), c.light},
    };
    // EXPECT lets the loop go on, so one run reports each wrong area.
    for (const Area& area : areas) {
        std::string first;
        EXPECT_EQ(CountOtherPixels(image, area.rect, area.colour, &first), 0)
            << area.name << " should be all " << Hex(area.colour) << "; " << first;
    }
}

TEST_F(GridPaint, SunkenFrameOfTwoPixels)
{
    const TGridColors c = DistinctColors();
    const QImage image = Render();
    const int r = grid->width() - 1;
    const int b = grid->height() - 1;
    struct Area {
        const char* name;
        QRect rect;
        QRgb colour;
    };
    // Who owns a frame corner is fixed by the lengths. The top and left strips stop before the far
    // corner, while the bottom and right strips run through it, so (0,b) and (r,0) are highlight;
    // the inner ring does the same with darkShadow and light.
    const Area areas[] = {
        {"outer top", QRect(0, 0, r, 1), c.shadow},
        {"outer left", QRect(0, 0, 1, b), c.shadow},
        {"outer bottom", QRect(0, b, r + 1, 1), c.highlight},
        {"outer right", QRect(r, 0, 1, b + 1), c.highlight},
        {"inner top", QRect(1, 1, r - 2, 1), c.darkShadow},
        {"inner left", QRect(1, 1, 1, b - 2), c.darkShadow},
        {"inner bottom", QRect(1, b - 1, r - 1, 1), c.light},
        {"inner right", QRect(r - 1, 1, 1, b - 1), c.light},
    };
    for (const Area& area : areas) {
        std::string first;
        EXPECT_EQ(CountOtherPixels(image, area.rect, area.colour, &first), 0)
            << area.name << " should be all " << Hex(area.colour) << "; " << first;
    }
}

TEST_F(GridPaint, CellsSitInsideTheFrameAndRowsFollowTheFont)
{
    // Two sizes show that only heights follow the font; the widths 11 and 64 stay.
    for (int pixelSize : {11, 24}) {
        SCOPED_TRACE("font of " + std::to_string(pixelSize) + " px");
        QFont font = grid->font();
        font.setPixelSize(pixelSize);
        grid->setFont(font);
        const int rowHeight = QFontMetrics(font).height() + 3;

        // Positions add up from the frame: 2 for the frame, 11 for the indicator, 1 for the line,
        // then 64 of data. If the row height were 16, the data cell would start at (14, 19).
        EXPECT_EQ(grid->TitleRowRect(), QRect(2, 2, 11 + 1 + 64, rowHeight));
        EXPECT_EQ(grid->IndicatorColumnRect(), QRect(2, 2, 11, rowHeight + 1 + rowHeight));
        EXPECT_EQ(grid->DataCellRect(), QRect(2 + 11 + 1, 2 + rowHeight + 1, 64, rowHeight));
    }
}

TEST_F(GridPaint, TitleFontIsKeptButChangesNothingOnScreen)
{
    // The title font is far larger than the grid's 11 pixels, so any use of it in layout or
    // painting would change the cell or the image.
    const QImage before = Render();
    const QRect dataBefore = grid->DataCellRect();
    QFont title("Serif");
    title.setPixelSize(30);
    title.setBold(true);

    grid->SetTitleFont(title);

    EXPECT_EQ(grid->TitleFont(), title);
    EXPECT_EQ(grid->DataCellRect(), dataBefore);
    EXPECT_EQ(Render(), before);
}

// At 20 pixels wide the cells, which need 76 inside the frame, cannot fit. The image takes the
// grid's size, so (19,9) is the outer bottom right corner and (18,8) the inner one.
TEST_F(GridPaint, TooSmallToHoldTheCellsStillPaintsItsFrame)
{
    const TGridColors c = DistinctColors();
    grid->resize(20, 10);
    const QImage image = Render();
    EXPECT_EQ(image.pixel(0, 0) & RGB_MASK, c.shadow & RGB_MASK);
    EXPECT_EQ(image.pixel(19, 9) & RGB_MASK, c.highlight & RGB_MASK);
    EXPECT_EQ(image.pixel(18, 8) & RGB_MASK, c.light & RGB_MASK);
}

} // namespace
