/*
 * Gives the screens and popups their ids, and keeps the page last left in each of three menus.
 * `RememberLeaving` updates that record and `Last` gives access to it. The ids also serve as
 * search patterns for the two analytics lookups, so their spelling matters beyond the prefab: a
 * new id that contains a reported one will be reported under that one. They are plain character
 * pointers, so compare them through a `std::string_view` or `std::string`; `==` between two
 * pointers compares addresses.
 */
#pragma once

#include <string>
#include <string_view>

namespace dashmere {

// The ids of the screens and popups, which are also the names of their prefabs.
class UIScreens {
public:
    // The screen that each of the front screen's menus opens: the one on which the player left it.
    struct LastScreens {
        // `RememberLeaving` puts only the bare `FriendsUI` or `LeaderboardUI` here, never an
        // online or offline variant.
        std::string friendsMenu_lastScreen = FRIENDS_SCREEN;
        std::string meMenu_lastScreen = CHARACTER_SCREEN;
        // The defaults stand until a page of the same menu is left; leaving a page of one menu
        // does not touch the others.
        std::string shopMenu_lastScreen = UPGRADE_SCREEN;
    };

    // The record can be written through this reference, and the strings in it are its own copies,
    // so an id passed to `RememberLeaving` need not outlive the call.
    static LastScreens& Last();

    // Notes the screen from which the player goes back to the front, if it belongs to a menu.
    static void RememberLeaving(std::string_view id);

    // The analytics names of a screen's object, and of a popup's OK and close buttons; empty for those that have none.
    static std::string GetFlurryScreenName(std::string_view objectName);
    // Covers a different set of ids from `GetFlurryScreenName`: `TutorialMissionPopup` has a name
    // here and none there, while `SettingsPopup` is the reverse.
    static std::string GetFlurryPopUpWithOkAndCloseName(std::string_view objectName);

    // Screens
    static constexpr const char* FRONT_SCREEN = "FrontUI";
    static constexpr const char* INGAME_SCREEN = "IngameUI";
    static constexpr const char* PAUSE_SCREEN = "PauseUI";
    static constexpr const char* GAMEOVER_SCREEN = "GameoverUI";
    static constexpr const char* CHARACTER_SCREEN = "CharacterScreen";
    static constexpr const char* BOARD_SCREEN = "BoardScreen";
    static constexpr const char* TROPHY_SCREEN = "TrophiesScreen";
    static constexpr const char* UPGRADE_SCREEN = "UpgradesUI_shop";
    // Shop pages are remembered by exact match, so `CoinsUI_quick`, which shares the stem, does
    // not count as one.
    static constexpr const char* COINS_SCREEN = "CoinsUI_shop";
    static constexpr const char* EARN_COINS_SCREEN = "EarnCoinsScreen";
    static constexpr const char* FRIENDS_SCREEN = "FriendsUI";
    // Must keep starting with the bare id, since `RememberLeaving` recognises the variants by that
    // prefix.
    static constexpr const char* FRIENDS_SCREEN_ONLINE = "FriendsUI_online";
    static constexpr const char* FRIENDS_SCREEN_OFFLINE = "FriendsUI_offline";
    static constexpr const char* LEADERBOARD_SCREEN = "LeaderboardUI";
    static constexpr const char* LEADERBOARD_SCREEN_ONLINE = "LeaderboardUI_online";
    static constexpr const char* LEADERBOARD_SCREEN_OFFLINE = "LeaderboardUI_offline";
    static constexpr const char* DUELS_SCREEN = "DuelsUI";
    // Has no analytics entry of its own: the lookup finds `DuelsUI` inside it, and so reports both
    // variants alike.
    static constexpr const char* DUELS_SCREEN_ONLINE = "DuelsUI_online";
    static constexpr const char* DUELS_SCREEN_OFFLINE = "DuelsUI_offline";
    static constexpr const char* NOTEBOOK_BACKGROUND = "NotebookPanel2";

    // Popups
    static constexpr const char* MYSTERYBOX_POPUP = "CelebrationPopup";
    static constexpr const char* SAVE_ME_POPUP = "SaveMePopup";
    static constexpr const char* COINS_POPUP = "CoinsUI_quick";
    static constexpr const char* UPGRADE_POPUP = "UpgradesUI_quick";
    static constexpr const char* HOVERBOARD_POPUP = "HoverboardPopup";
    static constexpr const char* MISSION_POPUP = "Mission_popup";
    static constexpr const char* RATING_POPUP = "RatingPopup";
    static constexpr const char* WELCOME_POPUP = "WelcomePopup";
    static constexpr const char* SETTINGS_POPUP = "SettingsPopup";
    static constexpr const char* PRIVACY_POLICY_POPUP = "PrivacyPolicyPopup";
    static constexpr const char* UPDATE_APP_POPUP = "UpdateAppPopup";
    static constexpr const char* EVENTS_POPUP = "EventsPopup";
    static constexpr const char* ITEM_HUNT_POPUP = "ItemHuntPopup";
    static constexpr const char* DAILY_CHALLENGE_POPUP = "DailyChallengePopup";
    static constexpr const char* PRIZE_MB_POPUP_KEYS = "PrizeMBPopup_Keys";
    static constexpr const char* PRIZE_SMB_POPUP_KEYS = "PrizeSMBPopup_Keys";
    static constexpr const char* TUTORIAL_MISSION = "TutorialMissionPopup";
    static constexpr const char* TUTORIAL_FACEBOOK_POPUP = "TutorialFacebookPopup";
    // The plural keeps `HoverboardPopup` from being found in this id, so both analytics lookups
    // return an empty string for it.
    static constexpr const char* TUTORIAL_HOVERBOARDS = "TutorialHoverboardsPopup";
    static constexpr const char* TUTORIAL_COLLECT_FROM_FRIENDS = "TutorialCollectFromFriendsPopup";
    static constexpr const char* TUTORIAL_END_GAME_MISSIONS = "TutorialEndGameMissionsPopup";
    static constexpr const char* TUTORIAL_DOUBLE_COINS = "TutorialDoubleCoinsPopup";
    static constexpr const char* FACEBOOK_PAYOUT_POPUP = "FacebookPayoutPopup";
    static constexpr const char* GAMECENTER_PAYOUT_POPUP = "GameCenterPayoutPopup";
    // Contains `BragPopup`, and must therefore stay ahead of it in the table of
    // `GetFlurryScreenName`.
    static constexpr const char* PRE_BRAG_POPUP = "PreBragPopup";
    static constexpr const char* BRAG_POPUP = "BragPopup";
    static constexpr const char* DUEL_INTRODUCTION_POPUP = "DuelIntroductionPopup";
    // Neither this id nor `DuelResultPopup` contains a reported one, so both lookups return an
    // empty string for them.
    static constexpr const char* DUEL_VERSUS_POPUP = "DuelVSPopup";
    static constexpr const char* DUEL_RESULT_POPUP = "DuelResultPopup";
};

}  // namespace dashmere
