#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/base/Event.h"
#include "profile/player/ProfileKey.h"
#include "profile/player/ProfileValues.h"
#include "profile/records/IntMask.h"

namespace dashmere {

// The player's profile: what they own and how far they have come. A change marks it dirty, and the flow of screens
// calls `SaveIfDirty` at safe moments. Its plain values are in `ProfileValues`, and its rules in player/, by topic.
class PlayerInfo : public ProfileValues {
public:
    using Key = ProfileKey;
    using TimeSpan = engine::TimeSpan;

    static constexpr int VERSION = 1;
    // Salts the saved profile and the cached leaderboard, so its setting must never change.
    static std::string Secret();

    // Loaded on first use.
    static PlayerInfo& Instance();

    // Each is raised after its change has been stored.
    engine::Event<> onCoinsChanged;
    engine::Event<> onKeysChanged;
    engine::Event<> onHighScoreChanged;
    engine::Event<> onScoreMultiplierChanged;
    engine::Event<> onPowerupAmountChanged;
    engine::Event<CharacterType> OnTokenCollected;
    engine::Event<Trophies::Trophy> OnTrophyUnlocked;
    engine::Event<> OnPickedUpLetter;

    // A daily word has arrived, so `GetNewDailyLetter` may be another.
    engine::Event<> OnDailyLetterChanged;

    // The file

    struct LoadPaths {
        std::string path;
        std::optional<std::string> alternatePath;
    };

    PlayerInfo();

    // Writes on the file writer's thread, so the frame does not wait for the disk. A save that fails is logged, in a
    // later frame, and leaves the profile dirty.
    void Save();
    void SaveIfDirty();

    // Saves, and calls `onStored` once the profile as it is now is on the disk, perhaps by a later save if this one
    // fails. A game that is killed first never calls it.
    void SaveThen(std::function<void()> onStored);

    // Calls `store` once the profile as it is now, held saves and changes not yet saved included, is on the disk: at
    // once when it is. Another file whose steps also change the profile is stored from here, so that a kill leaves its
    // part of a step with the profile's part, or neither.
    void WhenSaved(std::function<void()> store);

    // Held by a step of play that earns several things, such as a game over, whose parts each save: the saves that
    // they ask for wait, and become one when the last hold ends, so that a kill leaves none of the step or all of it.
    // A hold lasts for one call on the main thread, never across frames.
    class SaveHold {
    public:
        SaveHold() : _player(Instance()) { ++_player._saveHolds; }
        ~SaveHold() { _player.EndSaveHold(); }
        SaveHold(const SaveHold&) = delete;
        SaveHold& operator=(const SaveHold&) = delete;

    private:
        PlayerInfo& _player;
    };

    static std::string GetSavePath();
    static LoadPaths GetLoadPaths();

    // Coins, keys and records

    int amountOfCoins() const { return _saved.amountOfCoins; }
    void SetAmountOfCoins(int coins);
    int amountOfKeys() const { return _saved.amountOfKeys; }
    void SetAmountOfKeys(int keys);

    // These saturate, which adding to the getter's value does not. A negative amount spends.
    void AddCoins(int coins);
    void AddKeys(int keys);

    // A key that is picked up in a run. It raises no event.
    void AddSaveMeTokenToUnlock();

    // The setter ignores a score that is no better; only a reset lowers the best.
    int highestScore() const { return _saved.highestScore; }
    void SetHighestScore(int score);
    void ResetHighestScoreTo(int score);

    // The best before this one, until the player has had the chance to brag.
    int oldHighestScore() const { return _oldHighestScore; }
    void BragCompleted() { _oldHighestScore = highestScore(); }

    // Not saved.
    int highestMeters() const { return _highestMeters; }
    void SetHighestMeters(int meters) { Change(_highestMeters, meters); }

    // Purchases. Adding and removing say whether they changed the history.

    bool AddTransactionToHistory(const std::string& orderId, const std::string& itemId);
    bool RemoveTransactionFromHistory(const std::string& orderId);
    bool IsTransactionInHistory(const std::string& orderId) const;
    bool HasTransactionHistoryItemId(const std::string& itemId) const;
    void UpdateLastPurchasedBundle();

    // Characters. One that is bought is given its price in tokens.

    int GetCollectedTokens(CharacterType character) const;
    void CollectToken(CharacterType character, int amount);
    void DecreaseToken(CharacterType character, int amount);
    bool IsCollectionComplete(CharacterType character) const;
    bool IsTokenUseful(CharacterType character) const;

    bool HasCharacterBeenSeen(CharacterType character) const;
    void MarkCharacterAsSeen(CharacterType character);
    bool IsCharacterNew(CharacterType character) const;

    // Outfits, of which 0 is the character's own look

    int currentThemeIndex() const { return GetIndexForLastSelectedTheme(currentCharacter()); }
    void SetCurrentThemeIndex(int index) { SetLastSelectedTheme(currentCharacter(), index); }
    int GetIndexForLastSelectedTheme(CharacterType character) const;
    void SetLastSelectedTheme(CharacterType character, int themeIndex);

    void UnlockTheme(CharacterType character, int index);
    bool IsThemeUnlockedForCharacter(CharacterType character, int index) const;
    void ThemeSeen(CharacterType character, int index);
    bool IsThemeSeenForCharacter(CharacterType character, int index) const;

    // Boards

    void UnlockHoverboard(BoardType board);
    void LockHoverboard(BoardType board);
    bool isHoverboardUnlocked(BoardType board) const;
    bool HasHoverboardBeenSeen(BoardType board) const;
    void MarkHoverboardAsSeen(BoardType board);
    float GetHoverBoardCoolDown() const;

    // Trophies

    const std::array<bool, Trophies::COUNT>& GetUnlockedTrophies() const { return _saved.unlockedTrophies; }
    void UnlockTrophy(Trophies::Trophy trophy);
    bool isTrophyUnlocked(Trophies::Trophy trophy) const;
    int NumberOfUnlockedTrophyForFirstAchievement() const;

    // Limited offers, in local time

    bool isCharacterActive(CharacterType character) const;
    DateTime CharacterStartAvailabilityDate(CharacterType character) const;
    DateTime CharacterExpirationDate(CharacterType character) const;
    DateTime DefaultExpirationDateForCharacter(CharacterType character) const;
    TimeSpan CharacterExpirationTimespan(CharacterType character) const;

    bool isBoardActive(BoardType board) const;
    DateTime BoardStartAvailabilityDate(BoardType board) const;
    DateTime BoardExpirationDate(BoardType board) const;
    DateTime DefaultExpirationDateForHoverboard(BoardType board) const;
    TimeSpan BoardExpirationTimespan(BoardType board) const;

    // Items that are used up

    int GetUpgradeAmount(PowerupType type) const;
    void IncreaseUpgradeAmount(PowerupType type, int amount);

    // The caller checks that there is one to use.
    void UseUpgrade(PowerupType type);
    void ConvertHeadstartsToMegaHeadstarts();

    // Upgrades that last

    int GetCurrentTier(PowerupType type) const;
    void IncreasePowerupTier(PowerupType type);
    int GetUpgradeTierSum() const;

    // 0 for a kind that has none.
    float GetPowerupDuration(PowerupType type) const;
    float GetPowerupSpeed(PowerupType type) const;
    float GetPowerupLandSpeed(PowerupType type) const;
    float doubleScoreMultiplierDuration() const { return GetPowerupDuration(PowerupType::doubleMultiplier); }

    // The score multiplier: the raw one comes from the missions alone

    int rawMultiplier() const;
    int scoreMultiplier() const;
    bool IsNewUser() const { return rawMultiplier() < 2; }
    void TriggerOnScoreMultiplierChanged() const { onScoreMultiplierChanged(); }

    // Not saved.
    bool doubleScore() const { return _doubleScore; }
    void SetDoubleScore(bool isDoubled);

    // Missions. Slots 0 to 2 are the current set's, and the achievements follow.

    // -1 before the first.
    int currentMissionSet() const { return _saved.currentMissionSet; }
    void InitCurrentMissionSet(int missionSet, int missionCount, bool resetProgress);
    bool IsCurrentMissionSetInited() const { return false; }
    int lastMissionCompleted() const { return -1; }
    int GetCurrentRank() const;

    int GetCurrentMissionProgress(int mission) const;
    const auto& achievementProgress() const { return _saved.achievementProgress; }

    // An achievement's progress does not mark the profile dirty: it is saved with the next change that does.
    void SetCurrentMissionProgress(int mission, int progress);

    // Says whether this step reached the target.
    bool IncrementCurrentMissionProgress(int mission, int target);

    // A profile that has not counted yet is taken to have finished the sets up to its current one.
    int missionCompletedSum();
    void SetMissionCompletedSum(int sum) { _saved.missionCompletedSum = sum; }

    // The daily word

    struct Streak {
        int days;
        bool mostRecentIsToday;
    };

    void InitDailyWord(const std::string& word, int secondsLeft);
    const std::string& dailyWord() const { return _saved.dailyWord; }
    IntMask dailyWordUnlockedMask() const { return _saved.dailyWordUnlockedMask; }
    DateTime dailyWordExpireTime() const { return _saved.dailyWordExpireTime; }
    TimeSpan dailyWordTimeLeft() const { return dailyWordExpireTime() - DateTime::UtcNow(); }
    bool isDailyWordComplete() const;
    bool dailyWordPayedOut() const { return _saved.dailyWordPayedOut; }

    // The first letter that is still missing, or 0.
    char GetNewDailyLetter() const;

    // Pays for the word when this completes it.
    void PickedupLetter(char letter);

    // The streak as it stands, and as it was at the last payout.
    Streak GetDailyWordDaysInARow() const;
    int dailyWordInRow() const { return _saved.dailyWordInRow; }
    int dailyWordLastPayoutDayOfYear() const { return _saved.dailyWordLastPayoutDayOfYear; }
    void CheckIfWeShouldRemoveProgressForDailyQuestInRow() const;

    // Not saved.
    bool willShowSMBAfterDailyChallenge() const { return _willShowSMBAfterDailyChallenge; }
    void SetWillShowSMBAfterDailyChallenge(bool willShow) { _willShowSMBAfterDailyChallenge = willShow; }

    // Rewards that wait to be shown, told apart by their `Uid`

    const std::vector<CelebrationReward>& pendingRewards() const { return _saved.pendingRewards; }
    void AddPendingReward(const CelebrationReward& reward);

    // A mystery box that is not in the list takes the first of its kind that is.
    void RemovePendingReward(const CelebrationReward& reward);

    static std::string GetStringFromRewards(const std::vector<CelebrationReward>& rewards);
    static std::vector<CelebrationReward> GetRewardsFromString(std::string_view text);

    // What the game server has yet to hear

    // Returns the new count.
    int IncrementUnreportedGames();
    DateTime GetFirstUnreportedGameTimestamp() const;
    void ClearUnreportedGames() { Store(_saved.unreportedGames, 0); }

    CharacterType lastCharacterSentToServer() const { return _saved.lastCharacterSentToServer; }
    int lastCharacterThemeSentToServer() const { return _saved.lastCharacterThemeSentToServer; }
    bool shouldSendCharacterToServer() const;
    void SetLastCharacterSentToServer(CharacterType character, int characterTheme);

    // Guidance

    // Counts the run and, now and then, asks for the next guideline popup.
    void RunCompleted();
    bool ShouldShowStickersForCharacterThemes() const;
    bool ShouldShowStickersForHoverboars() const;
    int numberOfBreadCrumbsShownOnFrontPage() const { return _saved.numberOfBreadCrumbsShownOnFrontPage; }
    void BreadCrumbShownOnFrontPage();

private:
    struct AwaitedSave {
        int save;
        std::function<void()> onStored;
    };

    void NoteFailedSave(std::string_view failure);
    void NoteStoredSave(int save);
    void EndSaveHold();

    void Load();
    void InitNew();

    void Increase(int& count, int amount = 1);
    void PayForDailyWord();

    // Each says whether its guideline takes this turn.
    bool GuideToHoverboards();
    bool GuideToSocialLogin();
    bool GuideToMissions();
    void GuideToFriends();

    int _oldHighestScore = 0;
    int _highestMeters = 0;
    bool _doubleScore = false;
    bool _willShowSMBAfterDailyChallenge = false;

    // There may be files that did not load, which a save must not overwrite.
    bool _hasFilesToSetAside = false;

    // Saves are numbered as they begin. One that is stored holds all that the earlier ones held.
    int _savesBegun = 0;
    int _savesStored = 0;
    std::vector<AwaitedSave> _awaitedSaves;

    int _saveHolds = 0;
    bool _isSaveHeld = false;
};

}  // namespace dashmere
