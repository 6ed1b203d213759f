#pragma once

#include "engine/base/Enum.h"

namespace dashmere {

// The names under which the profile's values are saved. `Count`, `CurrentThemeIndex` and `CurrentlyRunningEventID`
// hold nothing.
// clang-format off
ENGINE_ENUM(ProfileKey,
    AmountOfCoins, HighestScore, DailyWord, DailyWordUnlockMask, DailyWordExpireTime, DailyWordPayedOut,
    CurrentCharacter, CurrentMissionSet, CurrentMissionSetProgress, CollectedCharacterTokens,
    AmountOfMysteryBoxesOpened, TutorialCompleted, InAppPurchaseCount, EarnCurrencyData, PayBonusFacebook,
    PayBonusGameCenter, Count, UnlockedTrophies, AchievementProgress, DoubleCoins, DailyWordInRow, MissionCompletedSum,
    NumberOfRunsSinceLastGuideline, HasShownHoverboardPopup, ShouldShowHoverboardPopup, HasShownFacebookPopup,
    ShouldShowFacebookPopup, HasShownDuelIntroductionPopup, ShouldShowDuelIntroductionPopup, ShouldShowDuelsBreadcrumb,
    HasShownMission1Popup, ShouldShowMission1Popup, HasShownCollectPopup, ShouldShowCollectPopup, HasShownMission2Popup,
    ShouldShowMission2Popup, DummyFriendCollected, DummyFriendShouldShow, DailyWordLastPayoutDayOfYear,
    AmountOfSuperMysteryBoxesOpened, HasHoverboardsBeenSeen, UnlockedHoverboardTypes, CurrentHoverboard,
    PreviousHoverboard, ShouldRestoreAfterEvent, BreadCrumbsShownOnFrontPage, UnreportedGames, UnreportedGamesTimestamp,
    HistoryOfInapp, HasCharacterBeenSeen, NeverAskForRating, LastVersionRated, NumberOfTotalRuns, AmountOfSeasonalEggs,
    HasCollectedFromFriends, AmountOfKeys, HasFirstMBKey, HasFirstSMBKey, LastPlayDate, HasShownKeysPopup,
    MissionsVersionLastUpdate, SpecialChallengeData, CurrentThemeIndex, CharacterThemesUnlocked,
    CharacterLastSelectedThemes, CharacterThemesSeen, PendingRewards, RemoteNotificationsEnabled, IsFreshInstall,
    LastEventID, LastTimeAnEventHasBeenTried, LastTimeAnEventWasStarted, CurrentlyRunningEventID,
    LastTimeEventPopupHasBeenForcedShown, LastEventItemID, DailyInterstitialExpireTime, LastTimeInterstitialWasSeen,
    LastTimeInterstitialProviderHasChanged, HourlyInterstitialExpireTime, NumberOfInterstitialsPerDay,
    NumberOfInterstitialsPerHour, InterstitialProviderListVersion, IsSaveMePopupEnabled, NumberOfRuns,
    LastCharacterSentToServer, LastCharacterThemeSentToServer, LastKnownServerTime, LastTimeAVideoForKeysWasSeen,
    LastPurchasedBundle, LastTimeAppWasUpdatedOrInstalled, FriendRunsCashedIn);
// clang-format on

}  // namespace dashmere
