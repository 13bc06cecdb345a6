#pragma once
// The classic three-dimensional edge: top and left lines in one colour,
// right and bottom lines in another, drawn inward width times.
#include "ui/Geometry.h"

#include <QColor>

class QPainter;

// Draws the edge inside rect and shrinks rect by it.
void Frame3D(QPainter& painter, TRect& rect, QColor topLeft, QColor bottomRight, int32_t width);
