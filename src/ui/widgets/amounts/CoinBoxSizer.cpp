/*
 * Lays out a box of coin and key amounts that can also act as a button. Init picks the visible
 * parts and the place of the box, and has to run before OnEnable draws any amounts. After that, a
 * change in PlayerInfo sets a label's text, and the new text width drives the plates, the icons,
 * the shadow and the touch area. ShowCoins and ShowKeys both end in PlaceSegments, because a
 * change in one amount can shift the parts of the other.
 */
#include "ui/widgets/amounts/CoinBoxSizer.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/layout/Anchor.h"
#include "engine/widgets/touch/TouchArea.h"
#include "profile/PlayerInfo.h"
#include "ui/navigation/UIScreenController.h"

namespace dashmere {
namespace {

constexpr float BOX_COLLIDER_DEPTH = -15;

float WidthOf(const engine::Object& sprite) {
    return sprite.localScale().x;
}

void SetWidth(engine::Object& sprite, float width) {
    sprite.SetLocalScale({width, sprite.localScale().y, 1});
}

// No text counts as narrower than it is high.
float TextWidth(const engine::Label& label) {
    // The relative size is in units of the label's scale. With a scale of 30, a ratio of 2.5 gives
    // 75, and an empty text gives 30.
    return std::max(label.relativeSize().x, 1.0f) * WidthOf(label.object());
}

}  // namespace

ENGINE_COMPONENT(CoinBoxSizer);

void CoinBoxSizer::Describe(engine::Fields<CoinBoxSizer>& fields) {
    fields.Required("addFundsSprite", &CoinBoxSizer::_addFundsSprite);
    fields.Required("grayFGCoins", &CoinBoxSizer::_grayFGCoins);
    fields.Required("coinIcon", &CoinBoxSizer::_coinIcon);
    fields.Required("grayFGKeys", &CoinBoxSizer::_grayFGKeys);
    fields.Required("keyIcon", &CoinBoxSizer::_keyIcon);
    fields.Required("shadow", &CoinBoxSizer::_shadow);
    fields.Required("fundsParent", &CoinBoxSizer::_fundsParent);
    fields.Required("coinsParent", &CoinBoxSizer::_coinsParent);
    fields.Required("keysParent", &CoinBoxSizer::_keysParent);
    fields.Required("coinAmountLabel", &CoinBoxSizer::coinAmountLabel);
    fields.Required("keyAmountLabel", &CoinBoxSizer::keyAmountLabel);
    fields.Optional("depthOffset", &CoinBoxSizer::_depthOffset_default);
    fields.Optional("shadowWidthOffset", &CoinBoxSizer::_shadowWidthOffset);
    fields.Optional("COINS_FG_SCALE_OFFSET", &CoinBoxSizer::COINS_FG_SCALE_OFFSET);
    fields.Optional("KEYS_FG_SCALE_OFFSET", &CoinBoxSizer::KEYS_FG_SCALE_OFFSET);
}

// Needs a TouchArea on this object and an Anchor on its parent, as both are used without a check.
// The z counts only when there is no anchor.
void CoinBoxSizer::Init(const engine::Ref<engine::Widget>& anchor, bool funds, bool coins, bool keys, float x, float y,
                        float z) {
    _shadow->SetEnabled(funds);
    GetComponent<engine::TouchArea>()->SetEnabled(funds);
    _fundsParent->SetActive(funds);
    _coinsParent->SetActive(coins);
    _keysParent->SetActive(keys);

    // The parent is centred on the anchor, so half the anchor's size leads from there to its
    // corner. An anchor of 600 by 400 gives (300, 200), to which x and y are added.
    const engine::Vec2 corner = anchor ? engine::Vec2(anchor->object().localScale()) / 2.0f : engine::Vec2(0);
    const engine::Vec3 base =
        anchor ? UIScreenController::POPUP_DEFAULT_POSITION : UIScreenController::SCREEN_DEFAULT_POSITION;
    object().SetLocalPosition(base + engine::Vec3(corner + engine::Vec2(x, y), 0));
    if (!anchor) _depthOffset_default += z;

    const auto parentAnchor = object().parent()->GetComponent<engine::Anchor>();
    parentAnchor->side = anchor ? engine::Pivot::Center : engine::Pivot::Top;
    parentAnchor->container = anchor;
    parentAnchor->object().SetLocalZ(_depthOffset_default);
    parentAnchor->Apply();

    // Only the first call draws the amounts here. From then on the flag lets OnEnable draw them as
    // well.
    if (std::exchange(isInitialized, true)) return;
    ShowCoins();
    ShowKeys();
}

void CoinBoxSizer::SetUpdateAutomatically(bool automatic) {
    _updateAutomatically = automatic;
    // Switching back on catches up with coin changes that were skipped. Switching off leaves the
    // label as it is, since ShowCoins then returns at once.
    ShowCoins();
}

void CoinBoxSizer::OnEnable() {
    PlayerInfo::Instance().onCoinsChanged.Add(this, &CoinBoxSizer::ShowCoins);
    PlayerInfo::Instance().onKeysChanged.Add(this, &CoinBoxSizer::ShowKeys);
    // The amounts may have changed while the box was disabled and not listening, so they are drawn
    // again. Before Init the visible parts are not settled yet.
    if (!isInitialized) return;
    ShowCoins();
    ShowKeys();
}

void CoinBoxSizer::OnDisable() {
    PlayerInfo::Instance().onCoinsChanged.RemoveAll(this);
    PlayerInfo::Instance().onKeysChanged.RemoveAll(this);
}

void CoinBoxSizer::ShowCoins() {
    if (!_updateAutomatically || !_coinsParent->activeSelf()) return;
    coinAmountLabel->SetText(std::to_string(PlayerInfo::Instance().amountOfCoins()));
    AdjustCoinsSegmentSize();
}

void CoinBoxSizer::ShowKeys() {
    if (!_keysParent->activeSelf()) return;
    keyAmountLabel->SetText(std::to_string(PlayerInfo::Instance().amountOfKeys()));
    PlaceSegments();
}

void CoinBoxSizer::AdjustCoinsSegmentSize() {
    // Measures the text that the label holds now, so whoever writes coinAmountLabel directly has
    // to call this afterwards.
    SetWidth(*_grayFGCoins, TextWidth(*coinAmountLabel) + COINS_FG_SCALE_OFFSET);
    PlaceSegments();
}

// From right to left. Each icon sits on the left end of its plate, and the coin's reaches into the keys' plate.
void CoinBoxSizer::PlaceSegments() {
    // For example, take a coin plate of 100, a coin icon of 30, a key plate of 60 and a key icon
    // of 20. The coin icon then lands 115 left of the right end, the key plate 100, the key label
    // 120 and the key icon 170. StretchFunds gets 162 with the default shadow offset of 2.
    const bool hasCoins = _coinsParent->activeSelf();
    const float coinsWidth = hasCoins ? WidthOf(*_grayFGCoins) : 0;
    const float coinIconWidth = hasCoins ? WidthOf(*_coinIcon) : 0;
    // The room kept free at the right of the key plate: two thirds of the coin icon when coins are
    // shown, one third when they are not.
    const float coinIconOffset = WidthOf(*_coinIcon) * (hasCoins ? 2.0f : 1.0f) / 3;

    // A single digit gets a third of the margin.
    const float keysMargin = keyAmountLabel->text().size() > 1 ? KEYS_FG_SCALE_OFFSET : KEYS_FG_SCALE_OFFSET / 3;
    SetWidth(*_grayFGKeys, coinIconOffset + keysMargin + TextWidth(*keyAmountLabel));
    // A hidden key plate is still resized, but takes up no width in the box.
    const float keysWidth = _keysParent->activeSelf() ? WidthOf(*_grayFGKeys) : 0;

    // The coin plate's position is the fixed right end. It is not moved here, so repeated calls do
    // not drift.
    const engine::Vec3 right = _grayFGCoins->localPosition();
    const auto place = [&](engine::Object& part, float inset) { part.SetLocalPosition(right - engine::RIGHT * inset); };
    place(*_coinIcon, coinsWidth + coinIconWidth / 2);
    place(*_grayFGKeys, coinsWidth);
    place(keyAmountLabel->object(), coinsWidth + coinIconOffset);
    place(*_keyIcon, coinsWidth + keysWidth + WidthOf(*_keyIcon) / 2);
    place(_shadow->object(), 0);
    StretchFunds(coinsWidth + keysWidth + _shadowWidthOffset);
}

void CoinBoxSizer::StretchFunds(float width) {
    // The button's plate also reaches under half of the key icon, while the shadow stops short of
    // that.
    const engine::Vec2 plate(width + WidthOf(*_keyIcon) / 2, _addFundsSprite->localScale().y);
    _shadow->object().SetLocalScale({width, plate.y, 1});
    SetWidth(*_addFundsSprite, plate.x);

    // The area stands at the plate's height, so that a touch on the box buys coins and one below it does not.
    const engine::Vec3 at = _addFundsSprite->localPosition();
    const auto area = GetComponent<engine::TouchArea>();
    area->size = {plate.x, 2 * plate.y};
    // The plate extends to the left of its position, so its middle lies half a width to the left.
    area->center = {at.x - plate.x / 2, at.y, BOX_COLLIDER_DEPTH};
}

}  // namespace dashmere
