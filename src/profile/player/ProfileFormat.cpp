/*
 * Turns a profile record into the bytes of its file and back. `VisitKeys` pairs keys with fields
 * and drives writing, reading and setting a single value, while overloads of `Encode` and `Decode`
 * choose the text form by the field's type. The payload is a version number, the keyed texts, the
 * upgrade amounts and the upgrade tiers, and both directions must keep that order. Reading starts
 * from a default record, lays the decoded values over it and then brings numbers into range. A new
 * saved field needs a line in the table, and a new kind of field also needs its pair of overloads.
 */
#include "profile/player/ProfileFormat.h"

#include <algorithm>
#include <climits>
#include <limits>

#include "engine/base/Log.h"
#include "profile/PlayerInfo.h"
#include "profile/catalogues/Upgrades.h"
#include "profile/storage/FileUtil.h"
#include "profile/storage/MapCodecs.h"

namespace dashmere {
namespace {

using CharacterType = Characters::CharacterType;
using BoardType = Hoverboards::BoardType;
using engine::NamedEnum;
using engine::OrderedMap;

// Pairs of a board's former name and its current one, used on the text of the unlocked boards
// before it is decoded.
constexpr std::pair<const char*, const char*> RENAMED_BOARDS[] = {{"board20old", "board20"}, {"board22old", "board22"}};

// The one table of what is saved under which key, in the order it is written.
void VisitKeys(auto& record, auto visit) {
    using enum ProfileKey;
    // The visitor gets a reference to the field itself, const when the record is const, so the
    // same table serves `Write`, `Read` and `Set`.
    visit(AmountOfCoins, record.amountOfCoins);
    visit(HighestScore, record.highestScore);
    visit(DailyWord, record.dailyWord);
    visit(DailyWordUnlockMask, record.dailyWordUnlockedMask);
    visit(DailyWordExpireTime, record.dailyWordExpireTime);
    visit(DailyWordPayedOut, record.dailyWordPayedOut);
    visit(CurrentCharacter, record.currentCharacter);
    visit(CurrentMissionSet, record.currentMissionSet);
    visit(AmountOfMysteryBoxesOpened, record.amountOfMysteryBoxesOpened);
    visit(AmountOfSuperMysteryBoxesOpened, record.amountOfSuperMysteryBoxesOpened);
    visit(HasFirstMBKey, record.hasReceivedFirstMBKey);
    visit(HasFirstSMBKey, record.hasReceivedFirstSMBKey);
    // Must stay above `IsSaveMePopupEnabled`: `Read` derives that value's default from this field,
    // which has to be decoded by then.
    visit(TutorialCompleted, record.tutorialCompleted);
    visit(InAppPurchaseCount, record.inAppPurchaseCount);
    visit(EarnCurrencyData, record.earnCurrenyData);
    visit(PayBonusFacebook, record.hasPayedOutFacebook);
    visit(PayBonusGameCenter, record.hasPayedOutGameCenter);
    visit(DoubleCoins, record.hasDoubleCoins);
    visit(LastPurchasedBundle, record.lastPurchasedBundle);
    visit(NumberOfRunsSinceLastGuideline, record.runsSinceLastGuideline);
    visit(HasShownHoverboardPopup, record.hasShownHoverboardPopup);
    visit(ShouldShowHoverboardPopup, record.shouldShowHoverboardPopup);
    visit(HasShownFacebookPopup, record.hasShownFacebookPopup);
    visit(ShouldShowFacebookPopup, record.shouldShowFacebookPopup);
    visit(HasShownDuelIntroductionPopup, record.hasShownDuelIntroductionPopup);
    visit(ShouldShowDuelIntroductionPopup, record.shouldShowDuelIntroductionPopup);
    visit(ShouldShowDuelsBreadcrumb, record.shouldShowDuelsBreadcrumb);
    visit(HasShownMission1Popup, record.hasShownMission1Popup);
    visit(ShouldShowMission1Popup, record.shouldShowMission1Popup);
    visit(HasShownCollectPopup, record.hasShownCollectPopup);
    visit(ShouldShowCollectPopup, record.shouldShowCollectPopup);
    visit(HasShownMission2Popup, record.hasShownMission2Popup);
    visit(ShouldShowMission2Popup, record.shouldShowMission2Popup);
    visit(HasShownKeysPopup, record.hasShownKeysPopup);
    visit(DummyFriendCollected, record.dummyFriendCollected);
    visit(DummyFriendShouldShow, record.dummyFriendShouldShow);
    // This key holds `ratingAskCounter`. The field `numberOfRuns` is a different count and has its
    // own key, `NumberOfRuns`.
    visit(NumberOfTotalRuns, record.ratingAskCounter);
    // `Write` takes this text out again when there is no current mission set.
    visit(CurrentMissionSetProgress, record.missionSetProgress);
    visit(CollectedCharacterTokens, record.collectedTokens);
    visit(UnlockedTrophies, record.unlockedTrophies);
    visit(AchievementProgress, record.achievementProgress);
    visit(DailyWordInRow, record.dailyWordInRow);
    visit(DailyWordLastPayoutDayOfYear, record.dailyWordLastPayoutDayOfYear);
    visit(MissionCompletedSum, record.missionCompletedSum);
    visit(HasHoverboardsBeenSeen, record.boardsSeen);
    visit(UnlockedHoverboardTypes, record.boardsUnlocked);
    visit(CurrentHoverboard, record.currentHoverboard);
    visit(PreviousHoverboard, record.previousHoverboard);
    visit(BreadCrumbsShownOnFrontPage, record.numberOfBreadCrumbsShownOnFrontPage);
    visit(UnreportedGames, record.unreportedGames);
    visit(UnreportedGamesTimestamp, record.firstUnreportedGameTicks);
    visit(HistoryOfInapp, record.purchaseHistory);
    visit(HasCharacterBeenSeen, record.charactersSeen);
    visit(NeverAskForRating, record.neverAskForRating);
    visit(LastVersionRated, record.lastVersionRated);
    visit(AmountOfSeasonalEggs, record.amountOfSeasonalEggs);
    visit(SpecialChallengeData, record.weeklyChallangeData);
    visit(HasCollectedFromFriends, record.hasCollectedFromFriends);
    visit(AmountOfKeys, record.amountOfKeys);
    visit(LastPlayDate, record.lastPlayDate);
    visit(MissionsVersionLastUpdate, record.missionsVersionLastUpdate);
    visit(CharacterThemesUnlocked, record.themesUnlocked);
    visit(CharacterLastSelectedThemes, record.themesSelected);
    visit(CharacterThemesSeen, record.themesSeen);
    visit(PendingRewards, record.pendingRewards);
    visit(RemoteNotificationsEnabled, record.remoteNotificationsEnabled);
    visit(IsFreshInstall, record.isFreshInstall);
    visit(LastEventID, record.lastEventID);
    visit(LastEventItemID, record.lastEventItemID);
    visit(ShouldRestoreAfterEvent, record.shouldRestoreAfterEvent);
    visit(LastTimeAnEventHasBeenTried, record.lastTimeAnEventHasBeenTried);
    visit(LastTimeAnEventWasStarted, record.lastTimeAnEventWasStarted);
    visit(LastTimeEventPopupHasBeenForcedShown, record.lastTimeEventPopupHasBeenForcedShown);
    visit(DailyInterstitialExpireTime, record.dailyInterstitialsTimeLeft);
    visit(LastTimeInterstitialWasSeen, record.lastTimeInterstitialWasSeen);
    visit(LastTimeInterstitialProviderHasChanged, record.lastTimeInterstitialProviderHasChanged);
    visit(HourlyInterstitialExpireTime, record.hourlyInterstitialsTimeLeft);
    visit(NumberOfInterstitialsPerDay, record.numberOfInterstitialsPerDay);
    visit(NumberOfInterstitialsPerHour, record.numberOfInterstitialsPerHour);
    visit(InterstitialProviderListVersion, record.interstitialProviderListVersion);
    visit(IsSaveMePopupEnabled, record.isSaveMePopupEnabled);
    visit(NumberOfRuns, record.numberOfRuns);
    visit(LastCharacterSentToServer, record.lastCharacterSentToServer);
    visit(LastCharacterThemeSentToServer, record.lastCharacterThemeSentToServer);
    visit(LastKnownServerTime, record.lastKnownServerTime);
    visit(LastTimeAVideoForKeysWasSeen, record.lastTimeAVideoForKeysWasSeen);
    visit(LastTimeAppWasUpdatedOrInstalled, record.lastTimeAppWasUpdatedOrInstalled);
    visit(FriendRunsCashedIn, record.friendRunsCashedIn);
}

// Each type's text form. `Decode` says whether it could read the text, and changes nothing when it could not.

template <class T>
bool Take(const std::optional<T>& parsed, T& value) {
    // The old value stays in place on failure, which is how a damaged text ends up as the field's
    // default in `Read`.
    if (parsed) value = *parsed;
    return parsed.has_value();
}

std::string Encode(int value) {
    return std::to_string(value);
}
bool Decode(const std::string& text, int& value) {
    return Take(engine::ParseInt(text), value);
}

std::string Encode(std::int64_t value) {
    return std::to_string(value);
}
bool Decode(const std::string& text, std::int64_t& value) {
    return Take(engine::ParseInt64(text), value);
}

std::string Encode(bool value) {
    return engine::BoolText(value);
}
bool Decode(const std::string& text, bool& value) {
    return Take(engine::ParseBool(text), value);
}

std::string Encode(const std::string& value) {
    return value;
}
bool Decode(const std::string& text, std::string& value) {
    // The braces build an optional that holds the text, so this succeeds for an empty text too.
    return Take({text}, value);
}

std::string Encode(engine::DateTime value) {
    return value.ToString();
}
bool Decode(const std::string& text, engine::DateTime& value) {
    return Take(engine::DateTime::Parse(text), value);
}

// Characters are saved by number, while the constrained template below saves other named enums by
// name. This plain overload wins over that template. Renumbering the enumerators would change what
// existing files mean.
std::string Encode(CharacterType value) {
    return Encode(static_cast<int>(value));
}
bool Decode(const std::string& text, CharacterType& value) {
    // Text that is not a number is looked up as -1, so it takes the same path as a number that
    // belongs to no character.
    return Take(engine::EnumByNumber<CharacterType>(engine::ParseInt(text).value_or(-1)), value);
}

// A name that is not known may be a newer version's, and is no fault.
std::string Encode(NamedEnum auto value) {
    return std::string(engine::NameOf(value));
}
// Success is reported even for an unknown name, and the value then stays as it was. `Set`
// therefore needs its own check to tell the two cases apart.
template <NamedEnum E>
bool Decode(const std::string& text, E& value) {
    Take(engine::EnumByName<E>(text), value);
    return true;
}

// Writes whole numbers and bools joined by commas, so 4, 0 and 7 give "4,0,7". A string also fits
// the constraint, as its characters are integral, but the plain overload for strings is preferred.
template <class List>
requires std::integral<typename List::value_type> std::string Encode(const List& list) {
    std::vector<std::string> items;
    items.reserve(list.size());
    for (const auto item : list) items.push_back(Encode(item));
    return engine::Join(items, ",");
}

template <std::integral T>
bool Decode(const std::string& text, std::vector<T>& list) {
    // Items are gathered in a local list, so a bad item halfway leaves the caller's list
    // untouched.
    std::vector<T> items;
    // Empty text means an empty list and is handled before `Split`, so that no empty item has to
    // be parsed as a number.
    for (const std::string& itemText : text.empty() ? std::vector<std::string>() : engine::Split(text, ',')) {
        T item{};
        // One bad item rejects the whole list: "3,x,5" yields nothing rather than 3 and 5, since
        // dropping an item would shift those after it.
        if (!Decode(itemText, item)) return false;
        items.push_back(item);
    }
    return Take({items}, list);
}

// Fixed arrays accept a list of another length, so a file stays readable when the number of
// characters, trophies or achievements changes. With a size of 4, "1,2" becomes 1, 2, 0, 0 and
// "1,2,3,4,5" loses its 5. Positions carry the meaning, so new entries belong at the end.
template <class T, std::size_t SIZE>
bool Decode(const std::string& text, std::array<T, SIZE>& list) {
    std::vector<T> items;
    if (!Decode(text, items)) return false;
    // Fills up with zeros or false, or cuts the surplus, so the copy below writes exactly `SIZE`
    // items.
    items.resize(SIZE);
    std::copy(items.begin(), items.end(), list.begin());
    return true;
}

template <NamedEnum E>
std::string Encode(const OrderedMap<E, bool>& map) {
    return MapCodecs::convertEnumBoolDictionaryToString(map);
}
template <NamedEnum E>
bool Decode(const std::string& text, OrderedMap<E, bool>& map) {
    // The result of the codec is wrapped in an optional that holds a value, so a map counts as
    // read whatever its text was. The same goes for the other maps and the rewards below.
    return Take({MapCodecs::convertStringToEnumBoolDictionary<E>(text)}, map);
}

std::string Encode(const OrderedMap<CharacterType, int>& map) {
    return MapCodecs::convertEnumIntDictionaryToString(map);
}
bool Decode(const std::string& text, OrderedMap<CharacterType, int>& map) {
    return Take({MapCodecs::convertStringToEnumIntDictionary<CharacterType>(text)}, map);
}

std::string Encode(const OrderedMap<CharacterType, std::vector<int>>& map) {
    return MapCodecs::convertEnumIntArrayDictionaryToString(map);
}
bool Decode(const std::string& text, OrderedMap<CharacterType, std::vector<int>>& map) {
    return Take({MapCodecs::convertStringToEnumIntArrayDictionary<CharacterType>(text)}, map);
}

std::string Encode(const MapCodecs::Texts& map) {
    return MapCodecs::convertStringStringDictionaryToString(map);
}
bool Decode(const std::string& text, MapCodecs::Texts& map) {
    return Take({MapCodecs::convertStringToStringStringDictionary(text)}, map);
}

// The text form of rewards belongs to `PlayerInfo`, and both directions must use its matching pair
// of functions.
std::string Encode(const std::vector<CelebrationReward>& rewards) {
    return PlayerInfo::GetStringFromRewards(rewards);
}
bool Decode(const std::string& text, std::vector<CelebrationReward>& rewards) {
    return Take({PlayerInfo::GetRewardsFromString(text)}, rewards);
}

// Renames whole items between commas, not parts of them: an item "board20old" becomes "board20".
std::string WithCurrentBoardNames(const std::string& text) {
    std::vector<std::string> items = engine::Split(text, ',');
    for (const auto& [oldName, name] : RENAMED_BOARDS) {
        // If the current name is already listed, the old item stays as it is, so that the text
        // never gets two entries for one board through renaming.
        if (std::ranges::count(items, name) == 0) std::ranges::replace(items, oldName, name);
    }
    return engine::Join(items, ",");
}

void LogOutOfRange(std::string_view name, int value) {
    engine::Log::Error("The saved {} is out of range: {}", name, value);
}

void KeepWithin(int& index, int least, int most, std::string_view name) {
    // Logged before the clamp, so that the message shows the value from the file. With a range of
    // -1 to 72, a value of 80 is logged as 80 and becomes 72.
    if (index < least || index > most) LogOutOfRange(name, index);
    index = std::clamp(index, least, most);
}

// Only the letters of the word can have been collected, or a whole word would never count as complete.
void KeepToTheWordsLetters(ProfileRecord& record) {
    // One bit stands for one letter. A word of 3 letters allows the mask 7, so a saved 13 (binary
    // 1101) is cut to 5 (binary 0101). An empty word allows no bits.
    const std::size_t length = record.dailyWord.size();
    // An `int` has 31 value bits, so a shift by 31 or more would not fit. Words that long are left
    // unchecked.
    if (length >= std::numeric_limits<int>::digits) return;
    const int letters = (1 << length) - 1;
    if ((record.dailyWordUnlockedMask & ~letters) == 0) return;
    LogOutOfRange(engine::NameOf(ProfileKey::DailyWordUnlockMask), record.dailyWordUnlockedMask);
    record.dailyWordUnlockedMask &= letters;
}

// These call `each` with every whole number that a saved value holds, in its lists and maps too.
void ForEachNumber(auto& /*holdsNone*/, const auto& /*each*/) {}

// This overload alone hands a number on. Bools, enums, texts, dates and 64-bit values fall to the
// empty overload above and are not checked.
void ForEachNumber(int& number, const auto& each) {
    each(number);
}

template <class T>
void ForEachNumber(std::vector<T>& list, const auto& each) {
    for (T& item : list) ForEachNumber(item, each);
}

// The items decide what happens: the tokens are visited one by one, while the bools of the
// trophies end in the empty overload.
template <class T, std::size_t SIZE>
void ForEachNumber(std::array<T, SIZE>& list, const auto& each) {
    for (T& item : list) ForEachNumber(item, each);
}

template <class Key, class T>
void ForEachNumber(OrderedMap<Key, T>& map, const auto& each) {
    // The loop sees its entries as const, so `Find` fetches the value in a form that can be
    // changed. A list as value is walked in turn by the vector overload. Keys are not checked.
    for (const auto& entry : map) ForEachNumber(*map.Find(entry.first), each);
}

// Every number of the profile but the mission set counts something or picks one of a list, so none is below 0.
void KeepCountsWithin(ProfileRecord& record) {
    // With `INT_MAX` as the upper end, only negative numbers are corrected here: -5 becomes 0. The
    // mission set is left out because its -1 is a valid value, and it gets its own range below.
    VisitKeys(record, [](ProfileKey key, auto& value) {
        if (key == ProfileKey::CurrentMissionSet) return;
        ForEachNumber(value, [&](int& count) { KeepWithin(count, 0, INT_MAX, engine::NameOf(key)); });
    });
    KeepWithin(record.currentMissionSet, -1, ProfileRecord::LAST_MISSION_SET, "mission set");
    // Runs after the loop, so a negative mask has already become 0 and only surplus bits remain to
    // be removed.
    KeepToTheWordsLetters(record);
}

// The reader must stand just behind the keyed texts. Amounts come before tiers, and both blocks
// have the same form, so swapping the loops would mix them up unnoticed.
void ReadUpgrades(BinaryReader& reader, ProfileRecord& record) {
    // The pair is a copy, so clamping `amount` changes only what is stored in the record. A kind
    // that the file does not list keeps its starting value.
    for (auto [type, amount] : FileUtil::ReadEnumIntDictionary<PowerupType>(reader)) {
        KeepWithin(amount, 0, INT_MAX, engine::NameOf(type));
        record.upgradeAmounts[type] = amount;
    }
    for (auto [type, tier] : FileUtil::ReadEnumIntDictionary<PowerupType>(reader)) {
        // The upper end depends on the kind, as each upgrade has its own last tier.
        KeepWithin(tier, 0, Upgrades::LastTier(type), engine::NameOf(type));
        record.upgradeTiers[type] = tier;
    }
}

}  // namespace

std::string ProfileFormat::Write(const ProfileRecord& record) {
    OrderedMap<ProfileKey, std::string> texts;
    // The map keeps the order in which keys are added, so the order of the table becomes the order
    // in the file.
    VisitKeys(record, [&](ProfileKey key, const auto& value) { texts[key] = Encode(value); });
    // A mission set below 0 means that there is none, so its progress has no meaning. On reading,
    // the missing text leaves the progress list empty.
    if (record.currentMissionSet < 0) texts.erase(ProfileKey::CurrentMissionSetProgress);
    // Only while a pouch waits for the social data to count it: the file is otherwise as it always was.
    if (record.friendRunsCashedIn.empty()) texts.erase(ProfileKey::FriendRunsCashedIn);

    BinaryWriter writer;
    // The version comes first and has to be taken off again by `Read` before anything else.
    writer.WriteInt32(PlayerInfo::VERSION);
    FileUtil::WriteEnumStringDictionary(writer, texts);
    FileUtil::WriteEnumIntDictionary(writer, record.upgradeAmounts);
    FileUtil::WriteEnumIntDictionary(writer, record.upgradeTiers);
    return writer.bytes();
}

ProfileRecord ProfileFormat::Read(std::string_view payload) {
    BinaryReader reader(payload);
    // The value is not used, as files of any version are read alike, but the call moves the reader
    // on to the texts.
    [[maybe_unused]] const int anyVersion = reader.ReadInt32();
    OrderedMap<ProfileKey, std::string> texts = FileUtil::ReadEnumStringDictionary<ProfileKey>(reader);
    // Names are updated before decoding, because the codec would otherwise meet names from before
    // the renaming.
    if (std::string* boards = texts.Find(ProfileKey::UnlockedHoverboardTypes)) *boards = WithCurrentBoardNames(*boards);

    ProfileRecord record;
    // Goes through the table rather than the file, so a key that the table lacks is ignored and a
    // value that the file lacks keeps its default.
    VisitKeys(record, [&](ProfileKey key, auto& value) {
        // Profiles from before the revive popup have it if they are past the tutorial.
        if (key == ProfileKey::IsSaveMePopupEnabled) record.isSaveMePopupEnabled = record.tutorialCompleted;
        const std::string* text = texts.Find(key);
        if (text && !Decode(*text, value)) {
            engine::Log::Error("The saved {} could not be read: {}", engine::NameOf(key), *text);
        }
    });
    // Needs the complete record, since the letter mask is judged against the daily word. The
    // upgrades are not part of the table and are clamped while they are read.
    KeepCountsWithin(record);
    ReadUpgrades(reader, record);
    return record;
}

bool ProfileFormat::Set(ProfileRecord& record, ProfileKey key, const std::string& text) {
    // Stays false if the table has no line for the key, as with `Count`.
    bool isSet = false;
    VisitKeys(record, [&]<class T>(ProfileKey each, T& value) {
        // Decoding an unknown enum name reports success but changes nothing, so enums are written
        // back and compared. If the board is "board00" and the text is "nosuch", the result
        // "board00" differs and the call returns false.
        if (each == key) isSet = Decode(text, value) && (!NamedEnum<T> || Encode(value) == text);
    });
    return isSet;
}

}  // namespace dashmere
