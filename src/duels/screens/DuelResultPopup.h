#pragma once

#include "duels/service/Duel.h"
#include "runui/pause/DuelPopup.h"

namespace dashmere {

class DuelStage;

// How a duel stands after the player's run: won, lost, drawn, or still to be answered.
class DuelResultPopup final : public DuelPopup {
public:
    static void Describe(engine::Fields<DuelResultPopup>& fields);

    // Call it before queuing the popup.
    static void SetDuel(const std::optional<Duel>& duel);

    void Show() override;
    void Hide() override;

    // A tap anywhere, or the back key. The server learns that the result has been seen, if there is one.
    void ClosePopup();

private:
    struct Opening;
    static Opening& opening();

    void SetupScreen(const Duel& duel);
    void SetupCharacters(const Duel& duel);

    engine::Ref<DuelTypeHeaderHelper> _header;
    engine::Ref<DuelStatsPrefab> _stats;
    engine::Ref<DuelStage> _stage;
    // Behind a win, and behind any other result.
    engine::Ref<engine::Object> _glowEffect, _background;

    bool _isWinner = false;
};

}  // namespace dashmere
