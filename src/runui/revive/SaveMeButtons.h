#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace dashmere {

class SaveMePopup;

// Pays for the revive, and shows its price.
class SaveMeButton final : public engine::Component {
public:
    static void Describe(engine::Fields<SaveMeButton>& fields);

private:
    void OnEnable() override;
    void OnClick();

    engine::Ref<engine::Label> saveMePrice;
};

// Keeps the key beside the price, however many digits that has.
class SaveMeButtonContentLocation final : public engine::Component {
public:
    // After the price has been written.
    static constexpr int CREATION_ORDER = 1;

    static void Describe(engine::Fields<SaveMeButtonContentLocation>& fields);

private:
    void OnEnable() override;

    engine::Ref<engine::Label> saveMePrice;
    engine::Ref<engine::Object> priceKey;
};

// Declines. It ignores the offer's first second, when the player may still be swiping; the back key does not.
class SaveMeCancelButton final : public engine::Component {
public:
    static void Describe(engine::Fields<SaveMeCancelButton>& fields);

    static void CloseSaveMe();

private:
    void OnClick();

    engine::Ref<SaveMePopup> saveMePopup;
};

// Opens the shop, after which the offer begins again.
class SaveMeCoinScreenButton final : public engine::Component {
public:
    static void Describe(engine::Fields<SaveMeCoinScreenButton>& fields);

private:
    void OnClick();
};

}  // namespace dashmere
