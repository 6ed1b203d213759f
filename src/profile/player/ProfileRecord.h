/*
 * Holds the saved state of one player as plain fields, with their defaults. `ProfileFormat` reads
 * a file over a default record, so an initializer here also decides what a file without that value
 * yields. `ForNewPlayer` starts from the same defaults and raises a few. Most rules about the
 * values live in the code that changes them, not here.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "profile/Globals.h"
#include "profile/records/BundleTier.h"
#include "profile/records/CelebrationReward.h"

namespace dashmere {

// Everything of a profile that is saved. Each value starts as what it is when a file does not have it.
struct ProfileRecord {
    using CharacterType = Characters::CharacterType;
    using BoardType = Hoverboards::BoardType;

    // The highest valid set, not a count: reading clamps `currentMissionSet` to -1 through 72.
    static constexpr int LAST_MISSION_SET = 72;
    // Sets the length of `achievementProgress`. A saved list of another length is filled with
    // zeros or cut when it is read.
    static constexpr int NUMBER_OF_ACHIEVEMENTS = 41;
    static constexpr int HOVERBOARDS_OF_A_NEW_PLAYER = 3;

    // What a player begins with, which is a little more than that.
    static ProfileRecord ForNewPlayer();

    // Compares the fields one by one. Two fresh records can still differ, because some dates start
    // from the clock.
    bool operator==(const ProfileRecord&) const = default;

    int amountOfCoins = 0;
    // A file without this key also yields the initial amount, not 0.
    int amountOfKeys = Globals::INITIAL_AMOUNT_OF_KEYS;
    int highestScore = 0;

    // Only the kinds that are in these maps can be counted or upgraded.
    engine::OrderedMap<PowerupType, int> upgradeAmounts = {
        {PowerupType::hoverboard, 0}, {PowerupType::headstart500, 0}, {PowerupType::headstart2000, 0},
        {PowerupType::mysterybox, 0}, {PowerupType::scorebooster, 0},
    };
    // These kinds have tiers and those above have amounts; none is in both maps. `ProfileFormat`
    // saves the two maps behind the keyed texts.
    engine::OrderedMap<PowerupType, int> upgradeTiers = {
        {PowerupType::jetpack, 0}, {PowerupType::supersneakers, 0},    {PowerupType::coinmagnet, 0},
        {PowerupType::letters, 0}, {PowerupType::doubleMultiplier, 0},
    };

    // The index is the character's number, as it is for trophies further down, so the order of the
    // enum is part of the saved form.
    std::array<int, Characters::COUNT> collectedTokens{};
    // No entry means not yet seen.
    engine::OrderedMap<CharacterType, bool> charactersSeen;
    // Outfit 0 needs no entry, as it is unlocked anyway.
    engine::OrderedMap<CharacterType, std::vector<int>> themesUnlocked;
    engine::OrderedMap<CharacterType, std::vector<int>> themesSeen;
    // Holds only choices above 0 when set through `PlayerInfo`; a missing entry reads as 0.
    engine::OrderedMap<CharacterType, int> themesSelected;
    engine::OrderedMap<BoardType, bool> boardsUnlocked;
    engine::OrderedMap<BoardType, bool> boardsSeen;
    std::array<bool, Trophies::COUNT> unlockedTrophies{};
    std::vector<CelebrationReward> pendingRewards;

    // From order id to item id.
    engine::OrderedMap<std::string, std::string> purchaseHistory;
    // From a friend's identity id to his runs when his coin pouch was last paid.
    engine::OrderedMap<std::string, std::string> friendRunsCashedIn;

    // -1 means no mission set, and then `missionSetProgress` is not written.
    int currentMissionSet = -1;
    std::vector<int> missionSetProgress;
    std::array<int, NUMBER_OF_ACHIEVEMENTS> achievementProgress{};
    int missionCompletedSum = 0;

    std::string dailyWord;
    // One bit for each letter of `dailyWord`; reading removes bits beyond its length.
    int dailyWordUnlockedMask = 0;
    // Starts at the moment the record is made, so without a saved time it has expired at once.
    engine::DateTime dailyWordExpireTime = engine::DateTime::UtcNow();
    bool dailyWordPayedOut = false;
    int dailyWordInRow = 0;
    int dailyWordLastPayoutDayOfYear = 0;

    int unreportedGames = 0;
    std::int64_t firstUnreportedGameTicks = 0;
    CharacterType lastCharacterSentToServer = CharacterType::runner00;
    int lastCharacterThemeSentToServer = 0;

    int runsSinceLastGuideline = 0;
    int numberOfBreadCrumbsShownOnFrontPage = 0;

    CharacterType currentCharacter = CharacterType::runner00;
    BoardType currentHoverboard = BoardType::board00;
    bool hasDoubleCoins = false;
    BundleTier lastPurchasedBundle = BundleTier::None;
    int inAppPurchaseCount = 0;
    std::string earnCurrenyData;

    int amountOfMysteryBoxesOpened = 0;
    int amountOfSuperMysteryBoxesOpened = 0;
    bool hasReceivedFirstMBKey = false;
    bool hasReceivedFirstSMBKey = false;

    bool tutorialCompleted = false;
    int numberOfRuns = 0;
    // When a file lacks this value, reading takes `tutorialCompleted` in place of this default.
    bool isSaveMePopupEnabled = false;
    int missionsVersionLastUpdate = 0;
    int amountOfSeasonalEggs = 0;
    std::string weeklyChallangeData;

    BoardType previousHoverboard = BoardType::board00;
    bool shouldRestoreAfterEvent = false;
    std::int64_t lastEventID = 0;
    std::string lastEventItemID;
    std::int64_t lastTimeAnEventWasStarted = 0;
    std::int64_t lastTimeAnEventHasBeenTried = 0;
    std::int64_t lastTimeEventPopupHasBeenForcedShown = 0;

    bool hasPayedOutFacebook = false;
    bool hasPayedOutGameCenter = false;
    bool hasCollectedFromFriends = false;
    bool dummyFriendCollected = false;
    bool dummyFriendShouldShow = false;
    // Starts as true, so a file that says nothing about it leaves notifications on.
    bool remoteNotificationsEnabled = true;

    bool hasShownHoverboardPopup = false;
    bool shouldShowHoverboardPopup = false;
    bool hasShownFacebookPopup = false;
    bool shouldShowFacebookPopup = false;
    bool hasShownDuelIntroductionPopup = false;
    bool shouldShowDuelIntroductionPopup = false;
    bool shouldShowDuelsBreadcrumb = false;
    bool hasShownMission1Popup = false;
    bool shouldShowMission1Popup = false;
    bool hasShownMission2Popup = false;
    bool shouldShowMission2Popup = false;
    bool hasShownCollectPopup = false;
    bool shouldShowCollectPopup = false;
    bool hasShownKeysPopup = false;

    bool neverAskForRating = false;
    std::string lastVersionRated;
    // Saved under the key `NumberOfTotalRuns`, apart from `numberOfRuns`.
    int ratingAskCounter = 0;

    // Both windows are open in a fresh record and close one day and one hour after it was made.
    engine::DateTime dailyInterstitialsTimeLeft = engine::DateTime::UtcNow().AddDays(1);
    engine::DateTime hourlyInterstitialsTimeLeft = engine::DateTime::UtcNow().AddHours(1);
    int numberOfInterstitialsPerDay = 0;
    int numberOfInterstitialsPerHour = 0;
    engine::DateTime lastTimeInterstitialWasSeen;
    engine::DateTime lastTimeInterstitialProviderHasChanged;
    int interstitialProviderListVersion = 0;
    engine::DateTime lastTimeAVideoForKeysWasSeen;

    // A file without this value also counts as a fresh install.
    bool isFreshInstall = true;
    std::string lastPlayDate;
    engine::DateTime lastTimeAppWasUpdatedOrInstalled = engine::DateTime::Now();
    engine::DateTime lastKnownServerTime;
};

}  // namespace dashmere
