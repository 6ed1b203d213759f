/*
 * Builds the shop's table once, in Init, and later changes just the rows that skip missions, when
 * MissionsManager reports a finished mission or set. Each row gets a fixed place number, which a
 * skip row keeps for its mission even while it is absent. Show and Hide stop and restart the game
 * clock through UpgradeShops, one object that all instances share. The same object carries a
 * scroll request from ForceScrollRearange to the next Show.
 */
#include "ui/shop/UpgradeScreen.h"

#include <algorithm>

#include "common/device/DeviceUtility.h"
#include "engine/base/text/Text.h"
#include "engine/base/time/Time.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/layout/Arrangement.h"
#include "missions/sets/MissionsManager.h"
#include "monetisation/shop/ShopList.h"
#include "monetisation/shop/coins/DoubleCoinUpgradeHelper.h"
#include "monetisation/shop/coins/MoreCoinsButtons.h"
#include "profile/OnlineSettings.h"
#include "profile/PlayerInfo.h"
#include "profile/ports/SpecialEvents.h"
#include "runui/gameover/GameOverScreen.h"
#include "ui/layout/ScrollViewHeightResizer.h"
#include "ui/navigation/UIScreenController.h"
#include "ui/shop/TableElementAlwaysVisible.h"
#include "ui/shop/UpgradeHelper.h"
#include "ui/widgets/Footer.h"

namespace dashmere {
namespace {

using enum PowerupType;

constexpr std::array powerupSingleUse = {hoverboard, mysterybox, scorebooster, headstart2000};
// The index is the mission's number in the current set, so this array must stay as long as
// skipMissions, which has three slots.
constexpr std::array powerupSkipMission = {skipmission1, skipmission2, skipmission3};
constexpr std::array powerupPermanent = {jetpack, supersneakers, coinmagnet, doubleMultiplier};

constexpr char SPLIT_CHARACTER = ';';

// What the screen and the popup share. They may show together, and hide in either order.
struct UpgradeShops {
    // Raised by ForceScrollRearange and lowered by the next Show.
    bool forceScrollRearange = false;
    // Counts the instances that hold the clock. The time scale is saved when it leaves 0 and put
    // back when it returns to 0.
    int showing = 0;
    float timescaleBeforeUpgradeUI = 1;
};

// Brings locales and settings to one form, so that "en-US" and "en_us" compare as equal.
std::string PlainLocale(std::string_view text) {
    return engine::ReplaceAll(engine::ToLower(text), "-", "_");
}

// A missing setting and an empty one both give the fallback. The fallback is returned as it
// stands, so it must already be in lower case with underscores.
std::string LocaleSetting(const char* key, const char* fallback) {
    const std::string value = OnlineSettings::Instance().TryGetValue(key).value_or("");
    return value.empty() ? fallback : PlainLocale(value);
}

// An entry "en" names "en_us" too.
bool Names(const std::string& list, const std::string& locale) {
    return std::ranges::any_of(engine::Split(list, SPLIT_CHARACTER), [&](const std::string& entry) {
        const std::string_view name = engine::Trim(entry);
        // An empty entry, as in "en;;da", has to be skipped, because find("") succeeds at position
        // 0 and would match every locale.
        return !name.empty() && locale.find(name) != std::string::npos;
    });
}

bool IsMissionComplete(int mission) {
    return MissionsManager::Instance().GetMissionInfo(mission).complete;
}

}  // namespace

ENGINE_COMPONENT(UpgradeScreen);

void UpgradeScreen::Describe(engine::Fields<UpgradeScreen>& fields) {
    fields.Inherit<UIScreen>();
    fields.Required("DoubleCoinsPrefab", &UpgradeScreen::DoubleCoinsPrefab);
    fields.Required("BundlesPrefab", &UpgradeScreen::BundlesPrefab);
    fields.Required("ConsumablePrefab", &UpgradeScreen::ConsumablePrefab);
    fields.Required("PermanentPrefab", &UpgradeScreen::PermanentPrefab);
    fields.Required("table", &UpgradeScreen::_table);
    fields.Optional("outline", &UpgradeScreen::_outline);
    fields.Optional("scrollViewHeightResizer", &UpgradeScreen::_scrollViewHeightResizer);
}

void UpgradeScreen::ForceScrollRearange() {
    engine::Service<UpgradeShops>().forceScrollRearange = true;
}

// If the enabled list contains "all", the disabled list decides; otherwise the enabled list
// decides alone. With neither setting present the lists are "all" and "none", and "en_us" is
// active because "none" does not occur in it. An unknown locale gets no bundles.
bool UpgradeScreen::BundlesActiveInThisLocale() {
    const std::string locale = PlainLocale(DeviceUtility::GetLocale());
    if (locale.empty()) return false;

    const std::string enabled = LocaleSetting("bundles_enabled_locales", "all");
    if (enabled.find("all") == std::string::npos) return Names(enabled, locale);
    return !Names(LocaleSetting("bundles_disabled_locales", "none"), locale);
}

void UpgradeScreen::Init() {
    UIScreen::Init();
    MissionsManager::Instance().onMissionComplete.Add(this, &UpgradeScreen::OnMissionComplete);
    MissionsManager::Instance().onMissionSetComplete.Add(this, &UpgradeScreen::OnMissionSetComplete);
    FillTable();

    const auto coinBox = InitializeCoinbox(_outline, true, true, true);
    if (_outline) MoreCoinsButton::PutOn<UpgradeCoinboxButton>(*coinBox);
}

void UpgradeScreen::Show() {
    UIScreen::Show();
    const bool isSoldOut = PlayerInfo::Instance().lastPurchasedBundle() == BundleTier::BundleTier5;
    // The row is made in Init whatever the locale, and removed here. Nothing builds it again for
    // this instance, even if the setting changes later.
    if (_bundlesButton && (isSoldOut || !BundlesActiveInThisLocale())) _bundlesButton->Destroy();
    _table->RepositionSoon();
    HoldTheClock(true);
    if (_footerHandler) _footerHandler->HandleStickers();

    const UIScreenController& screens = UIScreenController::Instance();
    if (screens.GetTopScreenName() == UIScreens::GAMEOVER_SCREEN) {
        screens.GetScreenFromCache(UIScreens::GAMEOVER_SCREEN).As<GameOverScreen>()->StopCoinsCountUp();
    }

    if (SpecialEvents::Instance().ActiveEventType() == DZEventType::BiggerJackpot) ForceScrollRearange();
    // The exchange comes first, so the request is used up by this Show even when the screen has no
    // resizer.
    if (std::exchange(engine::Service<UpgradeShops>().forceScrollRearange, false) && _scrollViewHeightResizer) {
        _scrollViewHeightResizer->RearrangeWidgets();
    }
}

void UpgradeScreen::Hide() {
    UIScreen::Hide();
    HoldTheClock(false);
}

// A screen may be shown or hidden twice in a row.
void UpgradeScreen::HoldTheClock(bool hold) {
    // The old value equals the new one on a repeated call, which must not count this instance
    // twice. OnDestroy relies on this too when Hide has already run.
    if (std::exchange(_isHoldingTheClock, hold) == hold) return;

    UpgradeShops& shops = engine::Service<UpgradeShops>();
    if (hold) {
        // Only the first holder saves the scale. Say it is 1: the screen saves 1 and sets 0, then
        // the popup opens and raises the count to 2. Had the popup saved as well, it would have
        // stored 0, and the game would stay frozen after both had closed.
        if (shops.showing++ == 0) shops.timescaleBeforeUpgradeUI = engine::Time::Scale();
        engine::Time::SetScale(0);
    } else if (--shops.showing == 0) {
        engine::Time::SetScale(shops.timescaleBeforeUpgradeUI);
    }
}

// With the arrays above, double coins take place 0, bundles 1, the first header 2, single-use
// items 3 to 6, skip rows 7 to 9, the second header 10 and permanent upgrades 11 to 14.
void UpgradeScreen::FillTable() {
    engine::Object& rows = _table->object();
    int place = 0;
    ShopList::AddRow(*DoubleCoinsPrefab, rows, place++)->GetComponent<DoubleCoinUpgradeHelper>()->Init();
    _bundlesButton = ShopList::AddRow(*BundlesPrefab, rows, place++);

    ShopList::AddHeader(StringID::UPGRADE_SCREEN_SINGLE_USE, rows, place++);
    for (const PowerupType type : powerupSingleUse) MakeBuyable(type, false, place++);

    _firstSkipPlace = place;
    AddSkipRows();
    // Moves on by all three places even if some missions are complete, so a row that returns later
    // finds its place free.
    place += std::ssize(powerupSkipMission);

    ShopList::AddHeader(StringID::UPGRADES_TITLE, rows, place++);
    for (const PowerupType type : powerupPermanent) MakeBuyable(type, true, place++);
    _table->Reposition();
}

engine::Ref<UpgradeHelper> UpgradeScreen::MakeBuyable(PowerupType type, bool permanent, int place) {
    const auto row = ShopList::AddRow(permanent ? *PermanentPrefab : *ConsumablePrefab, _table->object(), place);
    row->GetComponent<TableElementAlwaysVisible>()->Index = place;

    auto helper = row->GetComponent<UpgradeHelper>();
    if (permanent) {
        helper->InitPermanent(type);
    } else {
        helper->InitSingle(type);
    }
    // Rows rebuilt for a new mission set are appended, so this list does not stay in table order.
    _cachedUpgradeHelpers.push_back(helper);
    return helper;
}

// Overwrites the slots without removing what they held, so old rows must go through RemoveSkipRow
// first. If mission 1 is complete, rows appear at places 7 and 9 and slot 1 stays empty.
void UpgradeScreen::AddSkipRows() {
    for (int mission = 0; mission < std::ssize(skipMissions); ++mission) {
        if (IsMissionComplete(mission)) continue;
        skipMissions[mission] = MakeBuyable(powerupSkipMission[mission], false, _firstSkipPlace + mission);
    }
}

void UpgradeScreen::RemoveSkipRow(int mission) {
    const auto row = std::exchange(skipMissions[mission], nullptr);
    if (!row) return;

    // Leaves the list before it is destroyed, since LastElementOpen and users of
    // cachedUpgradeHelpers walk that list.
    std::erase(_cachedUpgradeHelpers, row);
    row->object().SetActive(false);
    row->object().Destroy();
}

// The event does not say which mission was completed, so all are checked. Slots that are already
// empty are passed over by RemoveSkipRow.
void UpgradeScreen::OnMissionComplete() {
    for (int mission = 0; mission < std::ssize(skipMissions); ++mission) {
        if (IsMissionComplete(mission)) RemoveSkipRow(mission);
    }
    _table->RepositionSoon();
}

void UpgradeScreen::OnMissionSetComplete() {
    for (int mission = 0; mission < std::ssize(skipMissions); ++mission) RemoveSkipRow(mission);
    AddSkipRows();
    _table->RepositionSoon();
}

// Both tests are needed: the index finds the row, and IsExpanded tells whether it is still
// folding. The initial IndexExpanded of -1 matches no row, as places start at 0.
engine::Ref<TableElementAlwaysVisible> UpgradeScreen::LastElementOpen() const {
    for (const engine::Ref<UpgradeHelper>& row : _cachedUpgradeHelpers) {
        auto element = row->GetComponent<TableElementAlwaysVisible>();
        if (element->Index == IndexExpanded && element->IsExpanded()) return element;
    }
    return nullptr;
}

}  // namespace dashmere
