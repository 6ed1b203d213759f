#pragma once

#include "ui/navigation/UIScreen.h"

namespace dashmere {

// The base of the screens that show a duel's rule and scores. The offsets are shares of the screen.
class DuelPopup : public UIScreen {
protected:
    //@duels engine::Ref<engine::Object> InitializeDuelStats(engine::Object& parent, float x_Offset, float y_Offset):
    //instantiate "Prefabs/DynamicLoad/DuelStatsPrefab" under parent, DuelStatsPrefab::Initialize(x, y)
    //@duels engine::Ref<engine::Object> InitializeDuelTypeHeader(widgetContainer, duel, x_Offset, y_Offset):
    //instantiate "Prefabs/DynamicLoad/DuelTypeHeader" under object(), DuelTypeHeaderHelper::InitHeader(...)
};

}  // namespace dashmere
