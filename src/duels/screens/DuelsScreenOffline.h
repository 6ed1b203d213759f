#pragma once

#include "ui/navigation/UIScreen.h"

namespace dashmere {

class DuelStage;

// Asks a player who has no login to log in, for the sake of duels.
class DuelsScreenOffline final : public UIScreen {
public:
    static void Describe(engine::Fields<DuelsScreenOffline>& fields);

    void Show() override;
    void Hide() override;

private:
    void OnCreate() override { ArrangeForCurrentPlatform(); }

    void ArrangeForCurrentPlatform();
    void UpdateCharacter();

    engine::Ref<engine::Object> _facebookOffline, _gcOffline;
    // Where the social network's panel goes when it is the only one.
    engine::Vec3 _noGcFacebookPosition{0};
    engine::Ref<DuelStage> _stage;
};

}  // namespace dashmere
