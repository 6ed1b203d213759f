#pragma once

#include "profile/records/MysteryBoxType.h"
#include "ui/navigation/UIScreen.h"

namespace engine {
class Label;
}

namespace dashmere {

// What a box may hold. It is a popup of its own in the shop, and a part of the celebration there.
class PrizeListPopup final : public UIScreen {
public:
    static void Describe(engine::Fields<PrizeListPopup>& fields);

    void ClosePrizeList();
};

// The jackpot at the head of a prize list. During the jackpot event it stands struck out beside the larger one.
class PrizeJackpot : public engine::Component {
public:
    static void Describe(engine::Fields<PrizeJackpot>& fields);

    void SetJackpotLabels();

protected:
    explicit PrizeJackpot(MysteryBoxType box) : _box(box) {}

private:
    void OnEnable() override;
    void OnDisable() override;

    MysteryBoxType _box;
    engine::Ref<engine::Object> defaultJackpotElements;
    engine::Ref<engine::Label> coinsTitleLabel;
    engine::Ref<engine::Object> megaJackpotElements;
    engine::Ref<engine::Label> oldJackpotLabel;
    engine::Ref<engine::Label> newJackpotLabel;
};

class PrizeMBPopup final : public PrizeJackpot {
public:
    PrizeMBPopup() : PrizeJackpot(MysteryBoxType::Normal) {}
};

class PrizeSMBPopup final : public PrizeJackpot {
public:
    PrizeSMBPopup() : PrizeJackpot(MysteryBoxType::Super) {}
};

}  // namespace dashmere
