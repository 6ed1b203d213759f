/*
 * Passes named events, with or without key and value pairs, to the engine's analytics service, and
 * holds the texts for those names, keys and values. The class keeps no changing data of its own:
 * the first Facebook login and the day of each daily event are remembered in the preferences.
 * `ShouldLogDailyEvent` sends nothing, so a caller asks it first and then logs. The constants are
 * plain text that is sent as it stands, so a changed text shows up in the reports as a different
 * event or key.
 */
#pragma once

#include <string>
#include <string_view>

namespace dashmere {

// The one way by which the game reports to analytics, and the names that it reports under.
class Flurry {
public:
    // Sends the event without parameters. The name goes out unaltered, so a prefix must be
    // completed and a "{0}" filled in before the call.
    static void LogEvent(std::string_view eventName);
    // The value is sent as text, so a number has to be converted first. Nothing is split here: a
    // ';' in the key or the value stays part of it.
    static void LogEventWithAParameter(std::string_view eventName, std::string_view argKey, std::string_view argValue);

    // Keys and values are each joined by ';', and are paired up to the end of the shorter list.
    static void LogEventWithSeveralParameters(std::string_view eventName, std::string_view argKeys,
                                              std::string_view argValues);

    // An empty name sends nothing.
    static void LogOkPressedOnPopup(std::string_view eventName);
    // Sends the same event and key as the method above, with "Cancel" in place of "Ok", so both
    // outcomes of a popup meet under one event name.
    static void LogClosePressedOnPopup(std::string_view eventName);

    // Reported once for an installation.
    static void LogFacebookLogin();

    // True at most once a day for each name.
    static bool ShouldLogDailyEvent(std::string_view eventName);

    // The count itself up to ten, then a range such as "11-15".
    static std::string ConvertFriendCountToBracket(int count);

    // These are accepted and not reported. `FlurryInit` runs the session.
    static void LogGameCenterLogin() {}
    // The key passed here is ignored; the session is opened with the key from the configuration.
    static void StartSession(std::string_view /*apiKey*/) {}
    // All three arguments are dropped, so a call changes nothing in the session.
    static void SetUserInfo(std::string_view /*userId*/, int /*age*/ = 0, std::string_view /*gender*/ = {}) {}
    // Neither text is sent to analytics or written to the log.
    static void LogError(std::string_view /*errorName*/, std::string_view /*message*/) {}

    // clang-format off

    // Events. A "{0}" stands for a provider's name.
    static constexpr const char* EVENT_UISCREEN_CHANGED_PREFIX = "UI Screen ";
    // Ends in a space, like the prefix above, so that a screen's name can be appended directly.
    static constexpr const char* EVENT_POPUPSCREEN_CHANGED_PREFIX = "POPUP Screen ";
    // The number is part of the name, so another threshold would need another text.
    static constexpr const char* EVENT_10_SOCIAL_ACTIONS_TAKEN = "10 social actions taken";
    static constexpr const char* EVENT_FIRST_GAMECENTER_LOGIN = "First GameCenter Login";
    // Sent by `LogFacebookLogin`, which then sets a preference that stops later calls from sending
    // it again.
    static constexpr const char* EVENT_FIRST_FACEBOOK_LOGIN = "First Facebook Login";
    static constexpr const char* EVENT_SOCIAL_POKE = "Social friend poked";
    static constexpr const char* EVENT_SOCIAL_DUELPOKE = "Social duel poked";
    static constexpr const char* EVENT_SOCIAL_BRAG = "Social bragged";
    // Facebook is part of the name and not a parameter, so this is counted apart from the event
    // above.
    static constexpr const char* EVENT_SOCIAL_BRAGFACEBOOK = "Social bragged Facebook";
    // Facebook and GameCenter each have their own name for retrieved friends; the consolidated
    // event below names neither.
    static constexpr const char* EVENT_SOCIAL_FACEBOOK_FRIENDS_RETRIEVED = "Social Facebook Friends Retrieved";
    static constexpr const char* EVENT_SOCIAL_GC_FRIENDS_RETRIEVED = "Social GameCenter Friends Retrieved";
    static constexpr const char* EVENT_SOCIAL_FRIENDS_CONSOLIDATED = "Social Friends Consolidated";
    static constexpr const char* EVENT_MYSTERY_BOX_OPENED = "Mystery Box opened";
    static constexpr const char* EVENT_SUPER_MYSTERY_BOX_OPENED = "Super mystery box opened";
    static constexpr const char* EVENT_INAPPPURCHASE_COMPLETED = "InApp purchase completed";
    // Each of the five coin packs has its own event. The pack's number is in the name, so a
    // further pack needs a constant of its own.
    static constexpr const char* EVENT_INAPPPURCHASE_COINPACK1 = "InApp Coin Pack 1 purchased";
    static constexpr const char* EVENT_INAPPPURCHASE_COINPACK2 = "InApp Coin Pack 2 purchased";
    static constexpr const char* EVENT_INAPPPURCHASE_COINPACK3 = "InApp Coin Pack 3 purchased";
    static constexpr const char* EVENT_INAPPPURCHASE_COINPACK4 = "InApp Coin Pack 4 purchased";
    static constexpr const char* EVENT_INAPPPURCHASE_COINPACK5 = "InApp Coin Pack 5 purchased";
    // The three key packs follow the same scheme as the coin packs.
    static constexpr const char* EVENT_INAPPPURCHASE_KEYPACK1 = "InApp Key Pack 1 purchased";
    static constexpr const char* EVENT_INAPPPURCHASE_KEYPACK2 = "InApp Key Pack 2 purchased";
    static constexpr const char* EVENT_INAPPPURCHASE_KEYPACK3 = "InApp Key Pack 3 purchased";
    static constexpr const char* EVENT_INAPPPURCHASE_DOUBLECOINS = "Double Coin purchased";
    // The report says "GameOver" where the constant says popup. It is a separate event from the
    // one above, so a total of these purchases has to add both.
    static constexpr const char* EVENT_INAPPPURCHASE_DOUBLECOINS_POPUP = "Double Coin purchased GameOver";
    // The five bundles are also told apart by the number in the name.
    static constexpr const char* EVENT_INAPPPURCHASE_BUNDLE1 = "InApp Bundle 1 purchased";
    static constexpr const char* EVENT_INAPPPURCHASE_BUNDLE2 = "InApp Bundle 2 purchased";
    static constexpr const char* EVENT_INAPPPURCHASE_BUNDLE3 = "InApp Bundle 3 purchased";
    static constexpr const char* EVENT_INAPPPURCHASE_BUNDLE4 = "InApp Bundle 4 purchased";
    static constexpr const char* EVENT_INAPPPURCHASE_BUNDLE5 = "InApp Bundle 5 purchased";
    static constexpr const char* EVENT_CHARACTER_UNLOCKED = "Character unlocked";
    // Appears in the reports as "AutoBrag", not under the wording of the constant.
    static constexpr const char* EVENT_AUTOMESSAGE_TURNED_OFF = "AutoBrag turned off";
    static constexpr const char* EVENT_DAYS_PASSED_SINCE_LAST_PLAY = "Days passed since last play";
    static constexpr const char* EVENT_BUY_HOVERBOARD_FROM_POPUP = "Purchase hoverboard from popup";
    static constexpr const char* EVENT_OFFER_REDEEMED = "Offerwall Offer Redeemed";
    static constexpr const char* EVENT_OFFERS_REQUESTED = "Offerwall Offers Requested and Returned";
    static constexpr const char* EVENT_START_DUEL = "Start duel request";
    static constexpr const char* EVENT_MISSIONSET_COMPLETED = "Mission Set completed";
    static constexpr const char* EVENT_DAILY_CHALLENGE_COMPLETED = "Daily Challenge completed";
    static constexpr const char* EVENT_UPDATE_APP_POPUP_RESULT = "New Version Popup Result";
    static constexpr const char* EVENT_FILEUTIL_LOAD_CORRUPTED = "FileUtil load corrupted";
    static constexpr const char* EVENT_VIDEOADS_REQUEST = "VideoAds request";
    // The provider's name belongs in the middle, so this text must be formatted; appending to it
    // is not enough. The logging methods do not replace "{0}" themselves.
    static constexpr const char* EVENT_VIDEOADS_PROVIDER_REQUEST = "VideoAds {0} request";
    static constexpr const char* EVENT_FRIENDREWARD_COLLECTED = "Friend reward collect";
    static constexpr const char* EVENT_EARNCOINS_ITEM_CLICKED = "Earn Coins item clicked";
    static constexpr const char* EVENT_VIDEO_ADS_CLICKED = "Video Ads button clicked";
    static constexpr const char* EVENT_EARNCOINS_SCREEN_OPENED = "Earn coins screen opened";
    static constexpr const char* EVENT_OLD_DEVICE_TOKEN_UNREGISTERED = "Old Device Token Unregistered";
    // Look for "Outfit" in the reports: the text does not contain the word theme.
    static constexpr const char* EVENT_CHARACTER_THEME_UNLOCKED = "Outfit bought";
    static constexpr const char* EVENT_HOVERBOARD_BOUGHT = "Hoverboard bought";
    static constexpr const char* EVENT_FACEBOOK_SHARE = "Share link on Facebook";
    static constexpr const char* EVENT_BREADCRUMBS_BEFORE_FREE_HOVERBOARD = "Bread crumbs before purchasing the free hoverboard";
    static constexpr const char* EVENT_MORE_COINS_CLICKED = "More coins button clicked";
    static constexpr const char* EVENT_BACK_BTN_PRESSED = "Back button pressed";
    static constexpr const char* EVENT_HOME_BUTTON_PRESSED = "Home button pressed";
    static constexpr const char* EVENT_RATING_POPUP = "Rate the app popup";
    static constexpr const char* EVENT_AMOUNT_OF_COINS = "Daily report of coins";
    static constexpr const char* EVENT_NOTIFICATIONS_STATE = "State of notifications";
    static constexpr const char* EVENT_REMINDERS_STATE = "State of reminders";
    static constexpr const char* EVENT_DZEVENT_POPUP_SHOWN = "Event Popup was shown";
    static constexpr const char* EVENT_HOVERBOARD_TRIED = "Event Popup was shown";
    // From here to the mission skip, each boost has an event of its own, so no parameter is needed
    // to tell which one was bought.
    static constexpr const char* EVENT_BOOST_SCOREBOOSTER_PURCHASED = "Boost Scorebooster purchased";
    // The two headstarts differ only in the number within the name, and are therefore counted as
    // separate events.
    static constexpr const char* EVENT_BOOST_HEADSTART500_PURCHASED = "Boost Headstart500 purchased";
    static constexpr const char* EVENT_BOOST_HEADSTART2000_PURCHASED = "Boost Headstart2000 purchased";
    static constexpr const char* EVENT_BOOST_HOVERBOARD_PURCHASED = "Boost Hoverboard purchased";
    static constexpr const char* EVENT_BOOST_COINMAGNET_PURCHASED = "Boost Coinmagnet purchased";
    // Reported as "2x multiplier", so a search for "double" does not find it.
    static constexpr const char* EVENT_BOOST_DOUBLEMULTIPLIER_PURCHASED = "Boost 2x multiplier purchased";
    static constexpr const char* EVENT_BOOST_JETPACK_PURCHASED = "Boost jetpack purchased";
    static constexpr const char* EVENT_BOOST_LETTERS_PURCHASED = "Boost letters purchased";
    static constexpr const char* EVENT_BOOST_SUPERSNEAKERS_PURCHASED = "Boost supersneakers purchased";
    static constexpr const char* EVENT_BOOST_MYSTERYBOX_PURCHASED = "Boost MysteryBox purchased";
    static constexpr const char* EVENT_BOOST_MISSION_SKIP_PURCHASED = "Boost Mission Skip purchased";
    static constexpr const char* EVENT_BOOST_MYSTERYBOX_VIEW_PRIZES = "Mysterybox view prices";
    static constexpr const char* EVENT_SUPER_MYSTERYBOX_VIEW_PRIZES = "Super Mystery Box prizes";
    static constexpr const char* EVENT_SAVE_ME_PERFORMED = "Save Me performed";
    static constexpr const char* EVENT_WEEKLY_CHALLENGE_COMPLETED = "Weekly Challenge Completed";
    // Has no place for a provider, unlike the next name, so one event covers them all unless a
    // parameter tells them apart.
    static constexpr const char* EVENT_INTERSTITIAL_PROVIDER_REQUEST = "Interstitial Providers Request";
    // Here the "{0}" is at the end. Once it is filled in, each provider yields a separate event
    // name.
    static constexpr const char* EVENT_INTERSTITIAL_PROVIDER_SHOW = "Interstitial Providers Show {0}";
    // The daily and the hourly limit are separate events whose texts differ in one word.
    static constexpr const char* EVENT_INTERSTITIAL_SHOW_DAILY_LIMIT_REACHED = "Interstitials Show Daily Limit Reached";
    static constexpr const char* EVENT_INTERSTITIAL_SHOW_HOURLY_LIMIT_REACHED = "Interstitials Show Hourly Limit Reached";
    static constexpr const char* EVENT_INTERSTITIAL_GAME_OVER_COUNTER = "Interstitial Game Over Counter";

    // Parameter keys and values.
    static constexpr const char* EVENT_ARGKEY_ID = "Id";
    static constexpr const char* EVENT_ARGKEY_TIER = "Tier";
    static constexpr const char* EVENT_ARGKEY_UI_SCREENNAME = "Screen Name";
    static constexpr const char* EVENT_ARGKEY_MISSIONSET = "Mission Set";
    static constexpr const char* EVENT_ARGKEY_MISSIONSET_AND_INDEX = "Mission Set and Index";
    // The same text as the first key in `EVENT_ARGKEYS_SOCIAL_FRIENDS_CONSOLIDATED`.
    static constexpr const char* EVENT_ARGKEY_TOTAL = "Total";
    // The key under which the two popup methods send "Ok" or "Cancel".
    static constexpr const char* EVENT_ARGKEY_POPUPRESULT = "Result";
    // The same text as the keys before and after it. In a report only the event's name shows which
    // kind of result is meant, and changing one of the three constants leaves the other two as
    // they are.
    static constexpr const char* EVENT_ARGKEY_VIDEOADRESULT = "Result";
    static constexpr const char* EVENT_ARGKEY_RESULT = "Result";
    static constexpr const char* EVENT_ARGKEY_FILENAME = "Filename";
    static constexpr const char* EVENT_ARGKEY_ITEM_IAP = "Item tiggered iap";
    // Two keys in one text, for `LogEventWithSeveralParameters`: the values "120;15" give Total
    // friends = 120 and Installed friends = 15. `LogEventWithAParameter` would send the whole text
    // as a single key.
    static constexpr const char* EVENT_ARGKEYS_SOCIAL_FRIENDS_RETRIEVED = "Total friends;Installed friends";
    // Three keys, matched to the values by position: "50;30;20" gives Total = 50, Facebook = 30
    // and GameCenter = 20. Values in another order would be reported under the wrong keys without
    // a warning.
    static constexpr const char* EVENT_ARGKEYS_SOCIAL_FRIENDS_CONSOLIDATED = "Total;Facebook;GameCenter";
    static constexpr const char* EVENT_ARGKEY_IS_FROM_DAILY_CHALLENGE = "SMB from daily challenge";
    static constexpr const char* EVENT_ARGKEY_RATE_ASKAGAIN = "Should ask again";
    static constexpr const char* EVENT_ARGKEY_AMOUNT = "Amount";
    // The text does not mention notifications, so its meaning comes from the event it is sent
    // with.
    static constexpr const char* EVENT_ARGKEY_NOTIFICATIONS_ENABLED = "Enabled";
    static constexpr const char* EVENT_ARGKEY_OFFER_NUMBER_OF_OFFERS_REQUESTED = "Offers Requested";
    static constexpr const char* EVENT_ARGKEY_OFFER_NUMBER_OF_OFFERS_RETURNED = "Offers Returned";
    // As general as "Value" below: both texts need the event's name to be understood.
    static constexpr const char* EVENT_ARGKEY_STATE = "State";
    static constexpr const char* EVENT_ARGKEY_VALUE = "Value";
    // A value, despite its name: `LogOkPressedOnPopup` sends it under the key "Result".
    static constexpr const char* EVENT_ARGKEY_POPUPRESULT_OK = "Ok";
    // Equal to the popup's "Ok", so the two are told apart only by their event.
    static constexpr const char* EVENT_ARGKEY_VIDEOADRESULT_OK = "Ok";
    // The counterpart of "Ok", sent by `LogClosePressedOnPopup` under the same key.
    static constexpr const char* EVENT_ARGKEY_POPUPRESULT_CANCEL = "Cancel";
    static constexpr const char* EVENT_ARGKEY_VIDEOADRESULT_NOVIDEO = "No video";
    static constexpr const char* EVENT_ARGKEY_ASKRATE = "Ask again";
    static constexpr const char* EVENT_ARGKEY_DONTASKRATE = "Do not ask again";
    // This text and the next four share the opening word "Request", which sets them apart from
    // "Show Ad", "Click" and "Limit".
    static constexpr const char* EVENT_ARGKEY_INTERSTITIAL_REQUEST_SUCCESS = "Request Success";
    static constexpr const char* EVENT_ARGKEY_INTERSTITIAL_REQUEST_TIMEOUT = "Request TimeOut";
    static constexpr const char* EVENT_ARGKEY_INTERSTITIAL_REQUEST_FAILED = "Request Failed";
    static constexpr const char* EVENT_ARGKEY_INTERSTITIAL_REQUEST_FAILED_TO_INIT = "Request Failed To Init";
    static constexpr const char* EVENT_ARGKEY_INTERSTITIAL_REQUEST_FAILED_TO_SHOW = "Request Failed To Show";
    static constexpr const char* EVENT_ARGKEY_INTERSTITIAL_SHOWN = "Show Ad";
    static constexpr const char* EVENT_ARGKEY_INTERSTITIAL_CLICKED = "Click";
    static constexpr const char* EVENT_ARGKEY_INTERSTITIAL_LIMIT = "Limit";

    // clang-format on
};

}  // namespace dashmere
