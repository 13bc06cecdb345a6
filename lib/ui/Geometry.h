/*
 * Constexpr rectangle and size values; a rectangle stores its edges, so changing Left alone also
 * changes the width.
 */
#pragma once
// Plain rectangles in device pixels, as the layout rules use them.
#include <cstdint>

struct TRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;

    constexpr int32_t Width() const { return Right - Left; }
    constexpr int32_t Height() const { return Bottom - Top; }
    constexpr bool operator==(const TRect&) const = default;
};

// Bounds(10, 20, 100, 50) has Right 110 and Bottom 70.
constexpr TRect Bounds(int32_t left, int32_t top, int32_t width, int32_t height)
{
    return TRect{left, top, left + width, top + height};
}

struct TSize {
    int32_t cx = 0;
    int32_t cy = 0;
    constexpr bool operator==(const TSize&) const = default;
};
