#pragma once

#include "engine/scene/Component.h"
#include "profile/catalogues/PowerupType.h"
#include "ui/navigation/UIBasicButton.h"

namespace dashmere {

// Shows and hides what a row of the upgrade shop holds while it is unfolded. During the jackpot event it keeps the
// mystery box's row open.
class ContentChange final : public engine::Component {
public:
    static void Describe(engine::Fields<ContentChange>& fields);

    // The content goes as the row starts to fold, and comes when it has unfolded.
    void FoldClicked();
    void TriggerContent();

    void ForceExpandContent(bool expand);

    PowerupType powerupType = PowerupType::_notset;
    engine::Ref<engine::Object> descriptionButton;

private:
    void OnStart() override;
    void OnEnable() override;

    void FollowTheEvent();
    void ContentActivation(bool shown);

    engine::Ref<engine::Object> button;
    engine::Ref<engine::Object> openButton;
    engine::Ref<engine::Object> descriptionText;

    bool foldedOut = false;
    bool _hasInited = false;
    bool _wasForceOpened = false;
};

// Shows what a mystery box may hold.
class DescriptionButtonHelper final : public UIBasicButton {
public:
    void Send() override;
};

}  // namespace dashmere
