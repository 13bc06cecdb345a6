#pragma once
// 32-bit integer arithmetic that wraps around, as pixel arithmetic did on
// the original platform, without signed-overflow undefined behaviour.
#include <cstdint>

constexpr int32_t WrappingAdd(int32_t a, int32_t b)
{
    return int32_t(uint32_t(a) + uint32_t(b));
}

constexpr int32_t WrappingSubtract(int32_t a, int32_t b)
{
    return int32_t(uint32_t(a) - uint32_t(b));
}
