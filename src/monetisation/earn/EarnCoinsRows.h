#pragma once

#include <functional>

#include "engine/base/Enum.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// The rows that show the entries of `EarnCurrencyInfo`, on the earn-coins screen and in the coin shop.

namespace dashmere {

class EarnCoinsRows {
public:
    // The row of that entry. `onLinkUsed` is for refilling the list, since a link is offered no longer then.
    static engine::Ref<engine::Object> Create(std::size_t index, const engine::Ref<engine::Object>& parent,
                                              std::function<void()> onLinkUsed);
};

// The plate of a row that sometimes has to wait: greyed out then, and with no answer to a finger.
class EarnRowPlate final : public engine::Component {
public:
    enum class Look { Waiting, Active, Special };

    static void Describe(engine::Fields<EarnRowPlate>& fields);

    void Show(Look look);

private:
    engine::Ref<engine::Sprite> background, overlay;
};

// What the rows of a link and of the video have in common.
class CoinEarnerRow : public engine::Component {
public:
    static void Describe(engine::Fields<CoinEarnerRow>& fields);

    virtual void Init(std::size_t index, std::function<void()> onClick);

protected:
    // The entry's own title, description and coins.
    void ShowEntry();
    virtual void OnClick();

    engine::Ref<engine::Label> title, description, priceLabel;

private:
    engine::Ref<engine::Sprite> icon;
    std::size_t _earnCurrencyProfileIndex = 0;
    std::function<void()> _onClick;
};

class CoinEarnerButtonHelper final : public CoinEarnerRow {};

// The video's row follows the search for a video, and offers keys in place of coins once a day.
class CoinEarnerVideoAds final : public CoinEarnerRow {
public:
    ENGINE_NESTED_ENUM(ButtonState, Loading, NoVideo, VideoReady);

    static void Describe(engine::Fields<CoinEarnerVideoAds>& fields);

    void Init(std::size_t index, std::function<void()> onClick) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnClick() override;

    void TakeVideoState();
    void ShowCoinsOffer();
    void ShowKeysOffer();

    engine::Ref<engine::Object> videoAvailable, loading, noVideos;
    engine::Ref<engine::Object> coinsContent, keysContent;
    engine::Ref<engine::Label> priceLabelKeys;
    ButtonState _currentButtonState = ButtonState::Loading;
};

}  // namespace dashmere
