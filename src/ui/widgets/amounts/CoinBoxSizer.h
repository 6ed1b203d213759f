#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
class Sprite;
class Widget;
}  // namespace engine

namespace dashmere {

// The player's coins and keys in the corner of a screen or popup. Its plates grow to the left with the amounts.
class CoinBoxSizer final : public engine::Component {
public:
    static void Describe(engine::Fields<CoinBoxSizer>& fields);

    // With `funds`, the box is a button that leads to the coin shop. Without an anchor it stands at the screen's top.
    void Init(const engine::Ref<engine::Widget>& anchor, bool funds, bool coins, bool keys, float x, float y, float z);

    // Off while someone else counts the coins up on `coinAmountLabel`. The keys always follow the profile.
    bool updateAutomatically() const { return _updateAutomatically; }
    void SetUpdateAutomatically(bool automatic);

    void AdjustCoinsSegmentSize();

    engine::Ref<engine::Label> coinAmountLabel;
    engine::Ref<engine::Label> keyAmountLabel;

private:
    void OnEnable() override;
    void OnStart() override { AdjustCoinsSegmentSize(); }
    void OnDisable() override;

    void ShowCoins();
    void ShowKeys();
    void PlaceSegments();
    void StretchFunds(float width);

    engine::Ref<engine::Object> _addFundsSprite;
    engine::Ref<engine::Object> _grayFGCoins;
    engine::Ref<engine::Object> _coinIcon;
    engine::Ref<engine::Object> _grayFGKeys;
    engine::Ref<engine::Object> _keyIcon;
    engine::Ref<engine::Sprite> _shadow;
    engine::Ref<engine::Object> _fundsParent;
    engine::Ref<engine::Object> _coinsParent;
    engine::Ref<engine::Object> _keysParent;

    float _depthOffset_default = -1;
    float _shadowWidthOffset = 2;
    float COINS_FG_SCALE_OFFSET = 25;
    float KEYS_FG_SCALE_OFFSET = 13;
    bool _updateAutomatically = true;
    bool isInitialized = false;
};

}  // namespace dashmere
