/*
 * Loads the profile, saves it in the background and tells those who wait when it has reached the
 * disk. Each save takes the next number as it begins, and each waiting callback holds the number
 * of the save it needs, so a later save can answer for one that failed. While a hold is open, a
 * save is only noted, and it takes no number until the last hold ends.
 */
#include "profile/PlayerInfo.h"

#include <algorithm>
#include <utility>

#include "common/device/DeviceUtility.h"
#include "engine/base/Log.h"
#include "engine/base/text/Numbers.h"
#include "engine/device/Config.h"
#include "engine/device/Device.h"
#include "profile/player/ProfileFormat.h"
#include "profile/storage/FileUtil.h"

namespace dashmere {
namespace {

const engine::Setting PROFILE_SECRET("saves.profileSecret");

constexpr const char* FILE_NAME = "/playerdata";

}  // namespace

PlayerInfo& PlayerInfo::Instance() {
    return engine::Service<PlayerInfo>();
}

PlayerInfo::PlayerInfo() {
    try {
        Load();
    } catch (const engine::FileError& failure) {
        engine::Log::Warning("Error loading player info: {}", failure.what());
        // Copies that the machine failed to read are kept from every save of this session, which then fails.
        InitNew();
    }
}

void PlayerInfo::Load() {
    const LoadPaths paths = GetLoadPaths();
    _saved = ProfileFormat::Read(FileUtil::Load(paths.path, Secret(), paths.alternatePath, true));
    // The old best is not in the file, so a session starts with nothing to brag about.
    _oldHighestScore = _saved.highestScore;
}

void PlayerInfo::InitNew() {
    _saved = ProfileRecord::ForNewPlayer();
    _hasFilesToSetAside = true;
}

void PlayerInfo::Save() {
    if (_saveHolds > 0) {
        _isSaveHeld = true;
        return;
    }
    const int save = ++_savesBegun;
    try {
        // The flag is cleared only after the files are set aside. If that throws, nothing is
        // written over them and the next save tries again.
        if (_hasFilesToSetAside) FileUtil::SetAside(GetSavePath());
        _hasFilesToSetAside = false;
        // Cleared before the write ends, so that a change made meanwhile marks the profile dirty
        // again and is not lost.
        _dirty = false;
        const FileUtil::Destination destination{GetSavePath(), Globals::PLAYERINFO_REDUNDANT_FILES,
                                                Globals::PLAYERINFO_BACKUP_SLOTS};
        FileUtil::SaveInBackground(destination, Secret(), ProfileFormat::Write(_saved),
                                   [this, save](const std::optional<std::string>& failure) {
                                       if (failure) return NoteFailedSave(*failure);
                                       NoteStoredSave(save);
                                   });
    } catch (const engine::FileError& failure) {
        NoteFailedSave(failure.what());
    }
}

// It is tried again at the next chance.
void PlayerInfo::NoteFailedSave(std::string_view failure) {
    engine::Log::Error("Error saving player info: {}", failure);
    _dirty = true;
}

// They wait in the order of their saves.
void PlayerInfo::NoteStoredSave(int save) {
    // With callbacks waiting for saves 3, 3 and 5, storing save 4 calls the first two and leaves
    // the last.
    _savesStored = std::max(_savesStored, save);
    const auto later =
        std::ranges::find_if(_awaitedSaves, [save](const AwaitedSave& awaited) { return awaited.save > save; });
    // The callbacks are moved out of the list before any is called, since one may ask for another
    // save and so add to the list.
    const std::vector<AwaitedSave> told(std::make_move_iterator(_awaitedSaves.begin()), std::make_move_iterator(later));
    _awaitedSaves.erase(_awaitedSaves.begin(), later);
    for (const AwaitedSave& awaited : told) awaited.onStored();
}

void PlayerInfo::EndSaveHold() {
    // Of two nested holds, the inner one brings the count from 2 to 1 and saves nothing; the outer
    // one brings it to 0 and makes the single save.
    if (--_saveHolds == 0 && std::exchange(_isSaveHeld, false)) Save();
}

void PlayerInfo::SaveIfDirty() {
    if (_dirty) Save();
}

void PlayerInfo::SaveThen(std::function<void()> onStored) {
    // The callback is queued first, under the number that `Save` is about to take: 7 when 6 have
    // begun. A held save takes that same number later.
    _awaitedSaves.push_back({_savesBegun + 1, std::move(onStored)});
    Save();
}

// A step that is held may still change the profile, so what it stores waits for the save at the hold's end.
void PlayerInfo::WhenSaved(std::function<void()> store) {
    if (_dirty || _saveHolds > 0) return SaveThen(std::move(store));
    if (_savesStored >= _savesBegun) return store();
    // Nothing has changed since the last save began, but it is still being written, so waiting for
    // it is enough.
    _awaitedSaves.push_back({_savesBegun, std::move(store)});
}

std::string PlayerInfo::Secret() {
    return engine::Config::Text(PROFILE_SECRET);
}

std::string PlayerInfo::GetSavePath() {
    return DeviceUtility::GetSavePath() + FILE_NAME;
}

PlayerInfo::LoadPaths PlayerInfo::GetLoadPaths() {
    const std::string inDataFolder = engine::Device::Instance().dataFolder + FILE_NAME;
    // The alternate is dropped where both folders are the same, as it would name the same file
    // twice.
    return {GetSavePath(), inDataFolder == GetSavePath() ? std::nullopt : std::optional(inDataFolder)};
}

void PlayerInfo::Increase(int& count, int amount) {
    Store(count, engine::SaturatingAdd(count, amount));
}

int PlayerInfo::IncrementUnreportedGames() {
    // A count of 0 marks the start of a new batch, so the time must be taken before the increase.
    if (_saved.unreportedGames == 0) _saved.firstUnreportedGameTicks = DateTime::Now().ticks();
    Increase(_saved.unreportedGames);
    return _saved.unreportedGames;
}

engine::DateTime PlayerInfo::GetFirstUnreportedGameTimestamp() const {
    if (_saved.unreportedGames < 1) {
        engine::Log::Warning(
            "PlayerInfo.GetFirstUnreportedGameTimestamp should not be called when number of unreported games is < 1");
    }
    return DateTime::FromTicks(_saved.firstUnreportedGameTicks);
}

// A change of either character or outfit is enough, so both must be recorded once they are sent.
bool PlayerInfo::shouldSendCharacterToServer() const {
    return lastCharacterSentToServer() != currentCharacter() || lastCharacterThemeSentToServer() != currentThemeIndex();
}

void PlayerInfo::SetLastCharacterSentToServer(CharacterType character, int characterTheme) {
    Change(_saved.lastCharacterSentToServer, character);
    Change(_saved.lastCharacterThemeSentToServer, characterTheme);
}

}  // namespace dashmere
