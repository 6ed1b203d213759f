/*
 * Sorts screen ids for two uses: remembering the page last left in a menu, and naming screens and
 * buttons for analytics. `RememberLeaving` writes into the shared record that `Last` hands out.
 * The two name lookups keep no state: each walks a fixed table in order and takes the first id
 * found anywhere in the object's name.
 */
#include "ui/navigation/UIScreens.h"

#include <utility>

#include "common/analytics/Flurry.h"
#include "engine/base/Services.h"

namespace dashmere {

// Returns a reference, so an assignment through it, as in `RememberLeaving`, changes the record
// itself and not a copy.
UIScreens::LastScreens& UIScreens::Last() {
    return engine::Service<LastScreens>();
}

// The three groups share no id, so one call changes at most one field. An id outside them, such as
// `DuelsUI`, leaves the record as it was.
void UIScreens::RememberLeaving(std::string_view id) {
    if (id == CHARACTER_SCREEN || id == TROPHY_SCREEN || id == BOARD_SCREEN) Last().meMenu_lastScreen = id;
    if (id == EARN_COINS_SCREEN || id == COINS_SCREEN || id == UPGRADE_SCREEN) Last().shopMenu_lastScreen = id;
    // Social ids may carry a login suffix, so they match by prefix and only the bare id is stored:
    // leaving `FriendsUI_online` records `FriendsUI`. Storing the suffix would tie the record to a
    // login state that can change.
    for (const char* base : {FRIENDS_SCREEN, LEADERBOARD_SCREEN}) {
        if (id.starts_with(base)) Last().friendsMenu_lastScreen = base;
    }
}

// The event name is built from the table's id, not from the object's name, so extra text around
// the id is dropped: `DuelsUI_online` gives the prefix followed by `DuelsUI`.
std::string UIScreens::GetFlurryScreenName(std::string_view objectName) {
    // An id stands before any shorter one that it contains.
    static constexpr const char* REPORTED[] = {PRE_BRAG_POPUP,
                                               BRAG_POPUP,
                                               COINS_POPUP,
                                               CHARACTER_SCREEN,
                                               FACEBOOK_PAYOUT_POPUP,
                                               DAILY_CHALLENGE_POPUP,
                                               GAMECENTER_PAYOUT_POPUP,
                                               HOVERBOARD_POPUP,
                                               MISSION_POPUP,
                                               MYSTERYBOX_POPUP,
                                               UPGRADE_POPUP,
                                               TUTORIAL_DOUBLE_COINS,
                                               PRIZE_MB_POPUP_KEYS,
                                               PRIZE_SMB_POPUP_KEYS,
                                               SETTINGS_POPUP,
                                               COINS_SCREEN,
                                               FRIENDS_SCREEN_OFFLINE,
                                               FRIENDS_SCREEN_ONLINE,
                                               FRIENDS_SCREEN,
                                               DUELS_SCREEN,
                                               FRONT_SCREEN,
                                               GAMEOVER_SCREEN,
                                               LEADERBOARD_SCREEN_OFFLINE,
                                               LEADERBOARD_SCREEN_ONLINE,
                                               LEADERBOARD_SCREEN,
                                               PAUSE_SCREEN,
                                               INGAME_SCREEN,
                                               TROPHY_SCREEN,
                                               UPGRADE_SCREEN,
                                               BOARD_SCREEN,
                                               EARN_COINS_SCREEN,
                                               ITEM_HUNT_POPUP,
                                               DUEL_INTRODUCTION_POPUP};
    // The first hit wins, so the order decides: with `BragPopup` ahead of it, `PreBragPopup` would
    // be reported as `BragPopup`.
    for (const char* id : REPORTED) {
        if (objectName.find(id) != std::string_view::npos)
            return std::string(Flurry::EVENT_UISCREEN_CHANGED_PREFIX) + id;
    }
    return {};
}

// The reported names are literals of their own, so changing an id leaves the analytics name as it
// is, unlike in `GetFlurryScreenName`.
std::string UIScreens::GetFlurryPopUpWithOkAndCloseName(std::string_view objectName) {
    static constexpr std::pair<const char*, const char*> REPORTED[] = {
        {TUTORIAL_COLLECT_FROM_FRIENDS, "GuidelineCollectPopup"},
        {TUTORIAL_END_GAME_MISSIONS, "GuidelineEndGameMissionPopup"},
        {TUTORIAL_FACEBOOK_POPUP, "GuidelineFacebook"},
        {TUTORIAL_MISSION, "GuidelineMissionPopup"},
        {PRIVACY_POLICY_POPUP, "PrivacyPolicyPopup"},
        {UPDATE_APP_POPUP, "Update App"},
    };
    // No id in this table contains another, so here the order has no effect.
    for (const auto& [id, name] : REPORTED) {
        if (objectName.find(id) != std::string_view::npos)
            return std::string(Flurry::EVENT_POPUPSCREEN_CHANGED_PREFIX) + name;
    }
    return {};
}

}  // namespace dashmere
