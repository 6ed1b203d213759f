#pragma once

#include "engine/widgets/Label.h"
#include "ui/notices/UISlideIn.h"

namespace dashmere {

class CoinLabelSizer;

// A mission is done.
class UISlideInMissionHelper final : public UISlideIn {
public:
    static void Describe(engine::Fields<UISlideInMissionHelper>& fields);

    void Announce(SlideInType, const std::string& payload) override { SetupSlideInMission(payload); }
    void SetupSlideInMission(std::string_view message);

private:
    engine::Ref<engine::Label> line1;
};

// A mission set or the daily word is done, and this is what it paid.
class UISlideInMissionSetHelper final : public UISlideIn {
public:
    static void Describe(engine::Fields<UISlideInMissionSetHelper>& fields);

    void Announce(SlideInType type, const std::string& payload) override;

    void SetupSlideInMissionSet(int multiplier);
    void SetupMysteryBox();
    void SetupCoin();
    void SetupEggHunt();

    // The banners of several sets that wait in the queue count up to the multiplier one by one.
    static int CalculateTheDisplayedMultiplierNumber(int multiplier);

private:
    enum class Prize { Multiplier, SuperMysteryBox, Coins, Egg };
    struct Layout;

    void Present(const Layout& layout, Prize prize);

    engine::Ref<engine::Label> line1;
    engine::Ref<engine::Label> lineReward;
    engine::Ref<engine::Object> superMysteryBox;
    engine::Ref<engine::Object> eggHuntIcon;
    engine::Ref<engine::Object> glow;
    engine::Ref<engine::Object> background;
    engine::Ref<engine::Object> backgroundDark;
    engine::Ref<CoinLabelSizer> coinLabelSizer;
};

// A letter has been picked up. The word on it keeps itself up to date.
class UISlideInLettersHelper final : public UISlideIn {
public:
    void Announce(SlideInType, const std::string&) override { SetupLetters(); }
    void SetupLetters() { SetupSlideIn(); }
};

// A period of the item hunt has been won.
class UISlideInItemHunt final : public UISlideIn {
public:
    static void Describe(engine::Fields<UISlideInItemHunt>& fields);

    void Announce(SlideInType, const std::string&) override { SetupSlideInOffer(); }
    void SetupSlideInOffer();

private:
    engine::Ref<engine::Label> _textLabel;
};

}  // namespace dashmere
