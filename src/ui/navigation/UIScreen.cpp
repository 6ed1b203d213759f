/*
 * Prepares a screen or popup once and then shows and hides it. The controller calls Init straight
 * after loading; Show may follow many times, but its anchor and footer work is guarded by flags.
 * Hiding only deactivates the object, so its state is kept for the next Show.
 */
#include "ui/navigation/UIScreen.h"

#include "common/analytics/Flurry.h"
#include "engine/device/Screen.h"
#include "engine/scene/content/Prefabs.h"
#include "engine/widgets/layout/Anchor.h"
#include "ui/navigation/UIScreens.h"
#include "ui/widgets/Footer.h"
#include "ui/widgets/amounts/CoinBoxSizer.h"
#include "ui/widgets/buttons/UIButtonOverlayOff.h"

namespace dashmere {
namespace {

// Says whether there was any.
template <class Rule>
bool ApplyAll(const engine::Object& screen) {
    const auto rules = screen.GetComponentsInChildren<Rule>(engine::Inactive::Include);
    for (const auto& rule : rules) rule->Apply();
    return !rules.empty();
}

}  // namespace

ENGINE_COMPONENT(UIScreen);

void UIScreen::Describe(engine::Fields<UIScreen>& fields) {
    fields.Optional("dynamicallyLoadedElements", &UIScreen::dynamicallyLoadedElements);
    fields.Optional("FooterPrefab", &UIScreen::FooterPrefab);
    fields.Optional("selectedFooterButton", &UIScreen::selectedFooterButton);
}

bool UIScreen::IsScreenHeightOutOfProportion() {
    // Multiplied out to avoid a division. A screen of 1080 by 1920 gives 3840 > 3240 and counts as
    // tall; 640 by 960 gives 1920 on both sides and does not.
    return 2 * engine::Screen::Height() > 3 * engine::Screen::Width();
}

void UIScreen::Init() {
    // Stretching comes before AdjustToResolution, so an override works on sizes that are already
    // fitted. The extra elements are added last and are not part of this stretch pass.
    ApplyAll<engine::Stretch>(object());
    AdjustToResolution();
    for (const auto& element : dynamicallyLoadedElements) element->Instantiate(object());
}

void UIScreen::Show() {
    object().SetActive(true);
    // The flag is set only if an anchor was found, so a screen whose anchors arrive later is tried
    // again at its next Show.
    if (!_anchorUpdated) _anchorUpdated = ApplyAll<engine::Anchor>(object());

    const std::string analyticsName = UIScreens::GetFlurryScreenName(name());
    if (!analyticsName.empty()) Flurry::LogEvent(analyticsName);
    // The flag goes up before the call, so a Show made from inside InitFooter would not build a
    // second footer.
    if (!std::exchange(_footerInited, true)) InitFooter();
}

void UIScreen::Hide() {
    object().SetActive(false);
}

void UIScreen::InitFooter() {
    if (!FooterPrefab) return;
    _footerHandler = FooterPrefab->Instantiate(object())->GetComponent<UIFooterHandler>();
    // The screen's own tab is selected and then locked in that state. An index without a button
    // leaves the footer as it is.
    if (const auto button = _footerHandler->TabButton(selectedFooterButton)) {
        button->GoToSelectedState();
        button->LockState(true);
    }
}

engine::Ref<engine::Object> UIScreen::InitializeCoinbox(const engine::Ref<engine::Widget>& anchor, bool fundsEnabled,
                                                        bool coinsEnabled, bool keysEnabled, float xOffset,
                                                        float yOffset, float zOffset) {
    auto box = engine::Prefabs::Instantiate("Prefabs/DynamicLoad/CoinboxQuick", object());
    box->GetComponentInChildren<CoinBoxSizer>()->Init(anchor, fundsEnabled, coinsEnabled, keysEnabled, xOffset, yOffset,
                                                      zOffset);
    return box;
}

}  // namespace dashmere
