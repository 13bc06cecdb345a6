/*
 * Keeps set membership in one 32-bit word, so copying, comparing and testing need no allocation,
 * and lets templates recognise such sets through IsSetOf.
 */
#pragma once
// A small set of enumeration values, stored as bits (value i is bit i).
#include <cstdint>
#include <initializer_list>

template <class E>
class SetOf {
public:
    constexpr SetOf() = default;
    constexpr SetOf(std::initializer_list<E> values)
    {
        for (E v : values)
            m_bits |= Bit(v);
    }
    // Bits are taken as they are, even those that match no enumerator, and they count in Empty and
    // in comparisons.
    static constexpr SetOf FromBits(uint32_t bits)
    {
        SetOf s;
        s.m_bits = bits;
        return s;
    }
    constexpr uint32_t Bits() const { return m_bits; }
    constexpr bool Contains(E v) const { return (m_bits & Bit(v)) != 0; }
    constexpr bool Empty() const { return m_bits == 0; }
    constexpr SetOf& Include(E v)
    {
        m_bits |= Bit(v);
        return *this;
    }
    constexpr SetOf& Exclude(E v)
    {
        m_bits &= ~Bit(v);
        return *this;
    }
    constexpr bool operator==(const SetOf&) const = default;

private:
    // Enumerator values must lie in 0 to 31, since a wider shift is undefined; value 3 gives 8.
    static constexpr uint32_t Bit(E v) { return uint32_t(1) << static_cast<unsigned>(v); }
    uint32_t m_bits = 0;
};

template <class T>
struct IsSetOf {
    static constexpr bool value = false;
};
template <class E>
struct IsSetOf<SetOf<E>> {
    static constexpr bool value = true;
};
