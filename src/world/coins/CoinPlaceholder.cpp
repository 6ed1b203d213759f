/*
 * Borrows one pooled coin for as long as it is active.
 */
#include "world/coins/CoinPlaceholder.h"

namespace dashmere {

ENGINE_COMPONENT(CoinPlaceholder);

void CoinPlaceholder::OnActivate() {
    coin.Place(object().precisePosition(), object());
}

}  // namespace dashmere
