/*
 * Draws nested one-pixel rings from the outside in and leaves the caller's rectangle as the area
 * inside them, so a second call continues where the first stopped.
 */
#include "ctrls/Frame3D.h"

#include <QPainter>

void Frame3D(QPainter& painter, TRect& rect, QColor topLeft, QColor bottomRight, int32_t width)
{
    // Stops early once the rectangle is used up, however large width is.
    for (int32_t i = 0; i < width && rect.Width() > 0 && rect.Height() > 0; ++i) {
        int32_t left = rect.Left, top = rect.Top, right = rect.Right - 1, bottom = rect.Bottom - 1;
        // Top row and left column, then right column and bottom row over them.
        painter.fillRect(left, top, right - left, 1, topLeft);
        painter.fillRect(left, top, 1, bottom - top + 1, topLeft);
        painter.fillRect(right, top, 1, bottom - top, bottomRight);
        painter.fillRect(left, bottom, right - left + 1, 1, bottomRight);
        // One pixel goes from each side: {0, 0, 10, 10} becomes {1, 1, 9, 9}.
        rect = TRect{left + 1, top + 1, right, bottom};
    }
}
