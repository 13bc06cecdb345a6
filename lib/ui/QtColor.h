/*
 * Converts the library's colours to Qt's, resolving them through ColorToRGB first.
 */
#pragma once
#include "ui/Colors.h"

#include <QColor>

inline QColor ToQColor(TColor color)
{
    return QColor::fromRgb(ColorToRGB(color));
}

inline QRgb ToRgb(TColor color)
{
    return ToQColor(color).rgb();
}
