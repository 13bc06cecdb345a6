#pragma once
// Valgrind runs x87 arithmetic with a double's precision; the exact 80-bit
// results cannot be checked there.
inline bool HasExtendedPrecision()
{
    volatile long double one = 1.0L;
    volatile long double tiny = 0x1p-63L;
    return one + tiny != one;
}
