#pragma once

#include "engine/base/time/DateTime.h"
#include "monetisation/store/InAppData.h"

namespace dashmere {

// The rules of a sale. Nothing is stored: every answer comes from the online settings and the clock as they are now.
class DiscountHelper {
public:
    // One window of time holds for all products.
    static engine::DateTime EndTime();
    static bool IsAnyDiscountAvailable() { return EndTime() > engine::DateTime::UtcNow(); }

    // Whether the pack, counted from 0, is sold through its twin.
    static bool IsPackOnSale(int pack);

    // Below zero, the percentage that the store takes off the twin's price; above it, what the twin gives on top.
    static int PackModifier(int pack);
    static int DoubleCoinsModifier();

    // The pack's twin with its bonus added, whether or not the window is still open.
    static InAppProfile TwinWithBonus(int pack);
};

}  // namespace dashmere
