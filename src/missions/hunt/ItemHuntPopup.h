#pragma once

#include <map>

#include "engine/widgets/layout/Anchor.h"
#include "missions/hunt/ItemHuntPopupCell.h"
#include "ui/navigation/UIScreen.h"

namespace dashmere {

// The item hunt's periods, one under the other. Its prefab is laid out for four, and shortened for a season of three.
class ItemHuntPopup final : public UIScreen {
public:
    static void Describe(engine::Fields<ItemHuntPopup>& fields);

    void Init() override;
    void Show() override;

private:
    void Shorten();

    engine::Ref<engine::Anchor> popupAnchor;
    engine::Ref<engine::Object> bgOutline;
    engine::Ref<engine::Object> bgFill;
    engine::Ref<engine::Widget> mainTitle;
    engine::Ref<engine::Widget> mainSubtitle;
    engine::Ref<engine::Widget> bubbleSprite;
    engine::Ref<engine::Widget> bubbleSpriteShadow;
    std::map<WeeklyHuntManager::PrizePeriodId, engine::Ref<ItemHuntPopupCell>> cells;

    // Says that the season is over.
    engine::Ref<engine::Object> bottomtext;
    engine::Ref<engine::Widget> bottomTitle;
    engine::Ref<engine::Widget> bottomSubtitle;
};

}  // namespace dashmere
