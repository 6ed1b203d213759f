#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/widgets/Label.h"
#include "missions/PopupModel.h"
#include "profile/records/DZEventType.h"
#include "ui/navigation/UIScreen.h"

namespace dashmere {

// Announces the special event, with a picture or a model of what it offers and a countdown to its end.
class DZEventsPopup final : public UIScreen {
public:
    // Each is "x,y,z", and replaces that part of the model's placement.
    static constexpr const char* ONLINE_SETTING_EVENT_ELEMENT_NEW_POSITION_OFFSET =
        "event_popup_element_new_position_offset";
    static constexpr const char* ONLINE_SETTING_EVENT_ELEMENT_NEW_ROTATION = "event_popup_element_new_rotation";
    static constexpr const char* ONLINE_SETTING_EVENT_ELEMENT_NEW_SCALE = "event_popup_element_new_scale";

    static void Describe(engine::Fields<DZEventsPopup>& fields);

    // Queues the popup once for each event, from the end of the tutorial on.
    static void ShowIfNeeded();
    static engine::Vec3 VerifySettingOnline(std::string_view key, engine::Vec3 fallback);

    void Show() override;
    void GoToEventItem();

private:
    void OnEnable() override;
    void Update() override { SetTheClock(); }
    void OnDisable() override;

    void UpdateUIElements();
    void SetLabelsTexts();
    void PresentCurrentEventAvailable();
    void PresentModel(PopupModel& stand, const PopupModel::Placement& usual, engine::Ref<engine::Object> (*make)());
    void SetTheClock();
    void HidePopupfNeeded();

    engine::Ref<engine::Object> _bgFill;
    engine::Ref<engine::Object> _bgOutline;
    engine::Ref<engine::Label> _hoursLabel;
    engine::Ref<engine::Label> _titleLabel;
    engine::Ref<engine::Label> _clockLabel;
    engine::Ref<engine::Object> _goToItemButton;

    engine::Ref<engine::Object> _twoLinesDescription;
    engine::Ref<engine::Label> _messageTitleLabel;
    engine::Ref<engine::Label> _messageSecondTitleLabel;

    engine::Ref<engine::Object> _jackpotBottomElements;
    engine::Ref<engine::Label> _jackpotsDescriptionLabel;
    engine::Ref<engine::Label> _MBJackpotLabel;
    engine::Ref<engine::Label> _SMBJackpotLabel;

    engine::Ref<engine::Widget> _bottomDescriptionBoxSprite;
    engine::Ref<engine::Widget> _topSplatSprite;
    engine::Ref<engine::Widget> _glowEffectSprite;
    std::vector<engine::Ref<engine::Widget>> _listBgStripes;

    // What stands over the splash for each kind. Those of the kinds with a model have a `PopupModel`.
    std::map<DZEventType, engine::Ref<engine::Object>> states;

    DZEventType _currentlyActiveEventType = DZEventType::None;

    // For each kind, the item of which its model was made.
    std::map<DZEventType, std::string> _modelledItems;
};

}  // namespace dashmere
