/*
 * Edits the save on disk rather than the profile in memory. The current profile is written out and
 * read back as a record, the changes are applied to that record in order, and it is saved again
 * under the same path.
 */
#include "playtest/script/ProfileChanges.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/base/text/Numbers.h"
#include "engine/device/storage/FileWriter.h"
#include "profile/PlayerInfo.h"
#include "profile/player/ProfileFormat.h"
#include "profile/storage/FileUtil.h"

namespace dashmere::playtest {
namespace {

bool ChangeAmount(ProfileRecord& record, PowerupType item, const std::string& text) {
    const std::optional<int> amount = engine::ParseInt(text);
    // An item without an entry is refused here, because the assignment below would otherwise add
    // one.
    if (!amount || !record.upgradeAmounts.contains(item)) return false;
    record.upgradeAmounts[item] = *amount;
    return true;
}

bool Change(ProfileRecord& record, const std::string& change) {
    // The first "=" splits the change, so the value may contain more of them, or be empty.
    const std::size_t equals = change.find('=');
    if (equals == std::string::npos) return false;
    const std::string name = change.substr(0, equals);
    std::string text = change.substr(equals + 1);
    if (const auto item = engine::EnumByName<PowerupType>(name)) return ChangeAmount(record, *item, text);

    // The save has a character's number, which nobody knows by heart.
    const auto key = engine::EnumByName<PlayerInfo::Key>(name);
    const auto character = engine::EnumByName<Characters::CharacterType>(text);
    // Text that is not a character's name, such as the number itself, goes on to `Set` as it was
    // given.
    if (key == PlayerInfo::Key::CurrentCharacter && character) text = std::to_string(static_cast<int>(*character));
    return key && ProfileFormat::Set(record, *key, text);
}

}  // namespace

void ChangeSavedProfile(const std::vector<std::string>& changes) {
    PlayerInfo::Instance().Save();
    // The save has to be on disk before it is read below, and a write still under way could
    // replace the changed file later.
    engine::FileWriter::Instance().Finish();
    const std::string path = PlayerInfo::GetSavePath();
    ProfileRecord record = ProfileFormat::Read(FileUtil::Load(path, PlayerInfo::Secret(), std::nullopt, true));
    for (const std::string& change : changes) {
        // Changes gather in memory until the loop is done, so one that is refused leaves the file
        // without the earlier ones as well.
        if (!Change(record, change)) throw std::invalid_argument(fmt::format("the save cannot hold {}", change));
    }
    FileUtil::Save({path, Globals::PLAYERINFO_REDUNDANT_FILES, Globals::PLAYERINFO_BACKUP_SLOTS}, PlayerInfo::Secret(),
                   ProfileFormat::Write(record));
}

}  // namespace dashmere::playtest
