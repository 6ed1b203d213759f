/*
 * Lets the run and the presentation reach the menus through the interfaces RunScreens and
 * PresentationHooks. WireMenus registers one adapter for each, and the adapters hold no state: a
 * call goes straight on to the object that does the work.
 */
#include "app/wiring/Wiring.h"
#include "core/RunScreens.h"
#include "engine/widgets/layout/WidgetRoot.h"
#include "presentation/PresentationHooks.h"
#include "presentation/runner/CharacterCustomization.h"
#include "runui/hud/SlideinPowerupHelper.h"
#include "runui/revive/SaveMeManager.h"
#include "ui/models/CharacterModelPreviewFactory.h"
#include "ui/navigation/UIScreenController.h"
#include "ui/notices/UIMessageHelper.h"

namespace dashmere {
namespace {

// Fetched at the time of each call and not kept, so the adapters can be registered without
// touching the controller.
UIScreenController& Screens() {
    return UIScreenController::Instance();
}

class MenusForTheRun final : public RunScreens {
    void ShowMainMenu() override { Screens().ShowMainMenu(); }
    void GameOverTriggered() override { Screens().GameOverTriggered(); }
    bool IsSaveMePopupEnabled() override { return SaveMeManager::IsSaveMePopupEnabled(); }
    void QueuePopup(const std::string& popupName) override { Screens().QueuePopup(popupName); }
    void ShowMessage(const std::string& text, bool big) override { Screens().messageHelper->ShowMessage(text, big); }
    void QueueMessage(const std::string& text) override { Screens().QueueMessage(text); }
    void HidePowerups() override {
        // The helper may be absent, and then there is nothing to hide.
        if (const auto buttons = SlideinPowerupHelper::Instance()) buttons->HidePowerups();
    }
};

class MenusForThePresentation final : public PresentationHooks {
    // With these menus the height is never empty, but root must be set by the time it is asked
    // for.
    std::optional<int> DesignHeight() override { return Screens().root->manualHeight(); }

    void ListenToScreenChanges(const engine::Tracked& owner, std::function<void(std::string_view)> listener) override {
        Screens().OnChangedScreen.Add(&owner, std::move(listener));
    }

    void SetCharacterCustomization(CharacterCustomization& outfits) override {
        CharacterModelPreviewFactory::Instance().SetCharacterCustomization(outfits);
    }
};

}  // namespace

void WireMenus() {
    engine::ProvideNew<RunScreens, MenusForTheRun>();
    engine::ProvideNew<PresentationHooks, MenusForThePresentation>();
}

}  // namespace dashmere
