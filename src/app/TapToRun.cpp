#include "core/GameStats.h"
#include "engine/scene/Component.h"

namespace dashmere {

// Keeps the score in the HUD's place.
class TapToRun final : public engine::Component {
    void Update() override { GameStats::Instance().CalculateScore(); }
};

ENGINE_COMPONENT(TapToRun);

}  // namespace dashmere
