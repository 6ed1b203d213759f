/*
 * Wraps a `ProfileRecord` in getters and setters and keeps track of whether it has to be written.
 * Setters pass through `Change`, which ignores an equal value, or `Store`, which marks the profile
 * as changed in any case. Both end in the shared `_dirty` flag, which `dirty()` reports. The
 * record is protected, so a derived class can add rules, but code that edits `_saved` directly has
 * to set the flag itself.
 */
#pragma once

#include "engine/base/Ref.h"
#include "profile/player/ProfileRecord.h"

namespace dashmere {

// The plain values of the profile, which other code simply reads and writes. `PlayerInfo` adds the rules.
class ProfileValues : public engine::Tracked {
public:
    using BoardType = Hoverboards::BoardType;
    using CharacterType = Characters::CharacterType;
    using DateTime = engine::DateTime;

    // Whether a saved value has changed since the profile was last written.
    bool dirty() const { return _dirty; }

    // What the player has chosen and bought
    CharacterType currentCharacter() const { return _saved.currentCharacter; }
    // Choosing the current character again does not mark the profile. Whether the player owns the
    // character is not checked here.
    void SetCurrentCharacter(CharacterType value) { Change(_saved.currentCharacter, value); }
    BoardType currentHoverboard() const { return _saved.currentHoverboard; }
    // Like the character, the board is taken as given, without a look at the unlocked boards.
    void SetCurrentHoverboard(BoardType value) { Change(_saved.currentHoverboard, value); }
    bool hasDoubleCoins() const { return _saved.hasDoubleCoins; }
    void SetHasDoubleCoins(bool value) { Change(_saved.hasDoubleCoins, value); }
    BundleTier lastPurchasedBundle() const { return _saved.lastPurchasedBundle; }
    void SetLastPurchasedBundle(BundleTier value) { Change(_saved.lastPurchasedBundle, value); }
    int inAppPurchaseCount() const { return _saved.inAppPurchaseCount; }
    // `Store` marks the profile as changed even if the count is the same, unlike the setters
    // around it that use `Change`.
    void SetInAppPurchaseCount(int value) { Store(_saved.inAppPurchaseCount, value); }
    // Refers to the text inside the record, so a later set shows through a reference that is kept.
    // Copy it if the old text is still needed.
    const std::string& earnCurrenyData() const { return _saved.earnCurrenyData; }
    void SetEarnCurrenyData(const std::string& value) { Store(_saved.earnCurrenyData, value); }

    // Mystery boxes
    int amountOfMysteryBoxesOpened() const { return _saved.amountOfMysteryBoxesOpened; }
    // Replaces the total rather than adding to it, so a caller that counts a box passes the old
    // amount plus 1.
    void SetAmountOfMysteryBoxesOpened(int value) { Change(_saved.amountOfMysteryBoxesOpened, value); }
    int amountOfSuperMysteryBoxesOpened() const { return _saved.amountOfSuperMysteryBoxesOpened; }
    void SetAmountOfSuperMysteryBoxesOpened(int value) { Change(_saved.amountOfSuperMysteryBoxesOpened, value); }
    bool hasReceivedFirstMBKey() const { return _saved.hasReceivedFirstMBKey; }
    // Independent of the number of opened boxes: neither setter touches the other value.
    void SetHasReceivedFirstMBKey(bool value) { Change(_saved.hasReceivedFirstMBKey, value); }
    bool hasReceivedFirstSMBKey() const { return _saved.hasReceivedFirstSMBKey; }
    void SetHasReceivedFirstSMBKey(bool value) { Change(_saved.hasReceivedFirstSMBKey, value); }

    // Runs, missions and hunts
    bool tutorialCompleted() const { return _saved.tutorialCompleted; }
    // Does not switch on `isSaveMePopupEnabled`. The tutorial stands in for that value only when a
    // file that lacks it is read.
    void SetTutorialCompleted(bool value) { Change(_saved.tutorialCompleted, value); }
    int numberOfRuns() const { return _saved.numberOfRuns; }
    // Not linked to `ratingAskCounter`, which is set on its own.
    void SetNumberOfRuns(int value) { Change(_saved.numberOfRuns, value); }
    bool isSaveMePopupEnabled() const { return _saved.isSaveMePopupEnabled; }
    // Once the profile has been written, the saved value counts, even when it differs from
    // `tutorialCompleted`.
    void SetIsSaveMePopupEnabled(bool value) { Change(_saved.isSaveMePopupEnabled, value); }
    int missionsVersionLastUpdate() const { return _saved.missionsVersionLastUpdate; }
    void SetMissionsVersionLastUpdate(int value) { Change(_saved.missionsVersionLastUpdate, value); }
    int amountOfSeasonalEggs() const { return _saved.amountOfSeasonalEggs; }
    // No lower limit applies here, but a negative count is logged and raised to 0 when the profile
    // is next read.
    void SetAmountOfSeasonalEggs(int value) { Change(_saved.amountOfSeasonalEggs, value); }
    const std::string& weeklyChallangeData() const { return _saved.weeklyChallangeData; }
    void SetWeeklyChallangeData(const std::string& value) { Change(_saved.weeklyChallangeData, value); }

    // Special events
    BoardType previousHoverboard() const { return _saved.previousHoverboard; }
    // Only stores the board; it changes neither `currentHoverboard` nor `shouldRestoreAfterEvent`.
    void SetPreviousHoverboard(BoardType value) { Change(_saved.previousHoverboard, value); }
    bool shouldRestoreAfterEvent() const { return _saved.shouldRestoreAfterEvent; }
    void SetShouldRestoreAfterEvent(bool value) { Change(_saved.shouldRestoreAfterEvent, value); }
    std::int64_t lastEventID() const { return _saved.lastEventID; }
    // The parameter has the exact type of the field, because `Change` deduces one type from both
    // arguments and would not compile with a plain `int`.
    void SetLastEventID(std::int64_t value) { Change(_saved.lastEventID, value); }
    const std::string& lastEventItemID() const { return _saved.lastEventItemID; }
    // Separate from the event's id, so a caller that moves to another event has to set both.
    void SetLastEventItemID(const std::string& value) { Change(_saved.lastEventItemID, value); }
    std::int64_t lastTimeAnEventWasStarted() const { return _saved.lastTimeAnEventWasStarted; }
    void SetLastTimeAnEventWasStarted(std::int64_t value) { Change(_saved.lastTimeAnEventWasStarted, value); }
    std::int64_t lastTimeAnEventHasBeenTried() const { return _saved.lastTimeAnEventHasBeenTried; }
    void SetLastTimeAnEventHasBeenTried(std::int64_t value) { Change(_saved.lastTimeAnEventHasBeenTried, value); }
    std::int64_t lastTimeEventPopupHasBeenForcedShown() const { return _saved.lastTimeEventPopupHasBeenForcedShown; }
    void SetLastTimeEventPopupHasBeenForcedShown(std::int64_t value) {
        // Reading does not bring this into range, as only values of type `int` are checked there.
        Change(_saved.lastTimeEventPopupHasBeenForcedShown, value);
    }

    // Friends
    bool hasPayedOutFacebook() const { return _saved.hasPayedOutFacebook; }
    // Only records the fact. Paying the bonus is up to the caller.
    void SetHasPayedOutFacebook(bool value) { Change(_saved.hasPayedOutFacebook, value); }
    bool hasPayedOutGameCenter() const { return _saved.hasPayedOutGameCenter; }
    void SetHasPayedOutGameCenter(bool value) { Change(_saved.hasPayedOutGameCenter, value); }
    bool hasCollectedFromFriends() const { return _saved.hasCollectedFromFriends; }
    void SetHasCollectedFromFriends(bool value) { Change(_saved.hasCollectedFromFriends, value); }
    bool dummyFriendCollected() const { return _saved.dummyFriendCollected; }
    // Marks the profile as changed even when the flag already has this value.
    void SetDummyFriendCollected(bool value) { Store(_saved.dummyFriendCollected, value); }
    bool dummyFriendShouldShow() const { return _saved.dummyFriendShouldShow; }
    void SetDummyFriendShouldShow(bool value) { Store(_saved.dummyFriendShouldShow, value); }
    // Kept with the coins of the pouch, as the social data that counts the cash-in is saved apart, until that is
    // saved too. 0 for none.
    int friendRunsCashedIn(const std::string& id) const;
    // Replaces an earlier number for the same friend, so the map has at most one entry for an id.
    void SetFriendRunsCashedIn(const std::string& id, int runs) {
        // The map holds texts, so 42 runs are kept as "42" and parsed again by the getter.
        // `operator[]` may have just added the entry, and `Store` marks the profile in either
        // case.
        Store(_saved.friendRunsCashedIn[id], std::to_string(runs));
    }
    // The braces stand for an empty map, so all friends are forgotten at once. If the map was
    // empty already, the profile is not marked. An empty map is also left out of the file.
    void ForgetFriendRunsCashedIn() { Change(_saved.friendRunsCashedIn, {}); }
    bool remoteNotificationsEnabled() const { return _saved.remoteNotificationsEnabled; }
    void SetRemoteNotificationsEnabled(bool value) { Change(_saved.remoteNotificationsEnabled, value); }

    // Popups that are shown once
    bool hasShownHoverboardPopup() const { return _saved.hasShownHoverboardPopup; }
    // The flags for shown and should show are separate values. Setting one leaves the other alone,
    // so a caller that has shown the popup must clear the request itself if it should not stand.
    void SetHasShownHoverboardPopup(bool value) { Change(_saved.hasShownHoverboardPopup, value); }
    bool shouldShowHoverboardPopup() const { return _saved.shouldShowHoverboardPopup; }
    void SetShouldShowHoverboardPopup(bool value) { Change(_saved.shouldShowHoverboardPopup, value); }
    bool hasShownFacebookPopup() const { return _saved.hasShownFacebookPopup; }
    void SetHasShownFacebookPopup(bool value) { Change(_saved.hasShownFacebookPopup, value); }
    bool shouldShowFacebookPopup() const { return _saved.shouldShowFacebookPopup; }
    void SetShouldShowFacebookPopup(bool value) { Change(_saved.shouldShowFacebookPopup, value); }
    bool hasShownDuelIntroductionPopup() const { return _saved.hasShownDuelIntroductionPopup; }
    void SetHasShownDuelIntroductionPopup(bool value) { Change(_saved.hasShownDuelIntroductionPopup, value); }
    bool shouldShowDuelIntroductionPopup() const { return _saved.shouldShowDuelIntroductionPopup; }
    // `ForNewPlayer` starts this flag and the breadcrumb's as true, while a file without them
    // yields false.
    void SetShouldShowDuelIntroductionPopup(bool value) { Change(_saved.shouldShowDuelIntroductionPopup, value); }
    bool shouldShowDuelsBreadcrumb() const { return _saved.shouldShowDuelsBreadcrumb; }
    void SetShouldShowDuelsBreadcrumb(bool value) { Change(_saved.shouldShowDuelsBreadcrumb, value); }
    bool hasShownMission1Popup() const { return _saved.hasShownMission1Popup; }
    void SetHasShownMission1Popup(bool value) { Change(_saved.hasShownMission1Popup, value); }
    bool shouldShowMission1Popup() const { return _saved.shouldShowMission1Popup; }
    void SetShouldShowMission1Popup(bool value) { Change(_saved.shouldShowMission1Popup, value); }
    bool hasShownMission2Popup() const { return _saved.hasShownMission2Popup; }
    void SetHasShownMission2Popup(bool value) { Change(_saved.hasShownMission2Popup, value); }
    bool shouldShowMission2Popup() const { return _saved.shouldShowMission2Popup; }
    void SetShouldShowMission2Popup(bool value) { Change(_saved.shouldShowMission2Popup, value); }
    bool hasShownCollectPopup() const { return _saved.hasShownCollectPopup; }
    // Defined in the source file because it also logs the value, even when nothing changes.
    void SetHasShownCollectPopup(bool value);
    bool shouldShowCollectPopup() const { return _saved.shouldShowCollectPopup; }
    void SetShouldShowCollectPopup(bool value);
    bool hasShownKeysPopup() const { return _saved.hasShownKeysPopup; }
    // This popup has no flag that asks for it, only the one that says it was shown.
    void SetHasShownKeysPopup(bool value) { Change(_saved.hasShownKeysPopup, value); }

    // The rating prompt
    bool neverAskForRating() const { return _saved.neverAskForRating; }
    // Leaves the counter and the rated version as they are.
    void SetNeverAskForRating(bool value) { Change(_saved.neverAskForRating, value); }
    const std::string& lastVersionRated() const { return _saved.lastVersionRated; }
    void SetLastVersionRated(const std::string& value) { Change(_saved.lastVersionRated, value); }
    int ratingAskCounter() const { return _saved.ratingAskCounter; }
    // Saved under the key `NumberOfTotalRuns`, so renaming this field does not affect the file.
    void SetRatingAskCounter(int value) { Change(_saved.ratingAskCounter, value); }

    // Adverts; the two "time left" values are the ends of the daily and the hourly window
    DateTime dailyInterstitialsTimeLeft() const { return _saved.dailyInterstitialsTimeLeft; }
    // Sets only the end of the window. The count that belongs to it,
    // `numberOfInterstitialsPerDay`, is not reset here.
    void SetDailyInterstitialsTimeLeft(DateTime value) { Change(_saved.dailyInterstitialsTimeLeft, value); }
    DateTime hourlyInterstitialsTimeLeft() const { return _saved.hourlyInterstitialsTimeLeft; }
    // Works like the daily one, with `numberOfInterstitialsPerHour` as the count that the caller
    // has to reset.
    void SetHourlyInterstitialsTimeLeft(DateTime value) { Change(_saved.hourlyInterstitialsTimeLeft, value); }
    int numberOfInterstitialsPerDay() const { return _saved.numberOfInterstitialsPerDay; }
    void SetNumberOfInterstitialsPerDay(int value) { Change(_saved.numberOfInterstitialsPerDay, value); }
    int numberOfInterstitialsPerHour() const { return _saved.numberOfInterstitialsPerHour; }
    void SetNumberOfInterstitialsPerHour(int value) { Change(_saved.numberOfInterstitialsPerHour, value); }
    DateTime lastTimeInterstitialWasSeen() const { return _saved.lastTimeInterstitialWasSeen; }
    void SetLastTimeInterstitialWasSeen(DateTime value) { Change(_saved.lastTimeInterstitialWasSeen, value); }
    DateTime lastTimeInterstitialProviderHasChanged() const { return _saved.lastTimeInterstitialProviderHasChanged; }
    // Does not touch `interstitialProviderListVersion`, which is a value of its own.
    void SetLastTimeInterstitialProviderHasChanged(DateTime value) {
        Change(_saved.lastTimeInterstitialProviderHasChanged, value);
    }
    int interstitialProviderListVersion() const { return _saved.interstitialProviderListVersion; }
    void SetInterstitialProviderListVersion(int value) { Change(_saved.interstitialProviderListVersion, value); }
    DateTime lastTimeAVideoForKeysWasSeen() const { return _saved.lastTimeAVideoForKeysWasSeen; }
    // Uses `Store`, so the profile is marked even for an equal time. The same holds for the two
    // other times below that do so.
    void SetLastTimeAVideoForKeysWasSeen(DateTime value) { Store(_saved.lastTimeAVideoForKeysWasSeen, value); }

    // The installation
    bool isFreshInstall() const { return _saved.isFreshInstall; }
    // Starts as true and stays so until a caller clears it.
    void SetIsFreshInstall(bool value) { Change(_saved.isFreshInstall, value); }
    const std::string& lastPlayDate() const { return _saved.lastPlayDate; }
    // Kept as text and not parsed here, so what is compared is the exact spelling.
    void SetLastPlayDate(const std::string& value) { Change(_saved.lastPlayDate, value); }
    DateTime lastTimeAppWasUpdatedOrInstalled() const { return _saved.lastTimeAppWasUpdatedOrInstalled; }
    void SetLastTimeAppWasUpdatedOrInstalled(DateTime value) { Store(_saved.lastTimeAppWasUpdatedOrInstalled, value); }
    DateTime lastKnownServerTime() const { return _saved.lastKnownServerTime; }
    void SetLastKnownServerTime(DateTime value) { Store(_saved.lastKnownServerTime, value); }

protected:
    // Says whether the value was another.
    template <class T>
    bool Change(T& field, const T& value) {
        // Leaving early keeps `_dirty` as it was, so setting an equal value never causes a write
        // by itself, and callers can use the result to react only to real changes.
        if (field == value) return false;
        Store(field, value);
        return true;
    }

    // Assigns without comparing, for values that should mark the profile in any case. `Change`
    // uses it too, so both ways of setting a value raise the flag here.
    template <class T>
    void Store(T& field, const T& value) {
        field = value;
        _dirty = true;
    }

    // Derived classes work on this directly. A single field is best changed through `Change` or
    // `Store`, which keep the flag below in step.
    ProfileRecord _saved;
    // Starts as false, so a fresh object does not count as changed. The setters of this class only
    // ever raise it.
    bool _dirty = false;
};

}  // namespace dashmere
