#pragma once

#include "runui/pause/DuelPopup.h"

namespace dashmere {

class DuelStage;

// Says what duels are, over the player's runner and an unknown rival.
class DuelIntroductionPopup final : public DuelPopup {
public:
    static void Describe(engine::Fields<DuelIntroductionPopup>& fields);

    void Show() override;
    void Hide() override;

    void OkClicked();
    void CloseClicked();

private:
    engine::Ref<DuelStage> stage;
};

}  // namespace dashmere
