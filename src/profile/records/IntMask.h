#pragma once

namespace dashmere {

// 32 flags in an integer. Indexes are taken modulo 32.
struct IntMask {
    constexpr IntMask(int mask = 0) : mask(mask) {}
    constexpr operator int() const { return mask; }

    constexpr bool operator[](int index) const { return (mask & Bit(index)) != 0; }
    constexpr void Set(int index, bool isSet) { mask = isSet ? mask | Bit(index) : mask & ~Bit(index); }

    int mask;

private:
    static constexpr int Bit(int index) { return 1 << (index & 31); }
};

}  // namespace dashmere
