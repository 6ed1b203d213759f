#pragma once

#include <optional>

#include "ui/navigation/UIScreen.h"

namespace dashmere {

struct Duel;
class DuelStatsPrefab;
class DuelTypeHeaderHelper;

// The base of the screens that show a duel's rule and scores. The offsets are shares of the container, or of the screen
// when there is none.
class DuelPopup : public UIScreen {
protected:
    static engine::Ref<DuelStatsPrefab> InitializeDuelStats(engine::Object& parent, float xOffset, float yOffset);
    engine::Ref<DuelTypeHeaderHelper> InitializeDuelTypeHeader(const engine::Ref<engine::Widget>& widgetContainer,
                                                               const std::optional<Duel>& duel, float xOffset,
                                                               float yOffset);
};

}  // namespace dashmere
