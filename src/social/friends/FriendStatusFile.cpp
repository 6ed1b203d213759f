#include "social/friends/FriendStatusFile.h"

#include <algorithm>

#include "common/device/DeviceUtility.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/device/storage/FileWriter.h"
#include "profile/PlayerInfo.h"
#include "profile/online/GameServer.h"
#include "profile/storage/FileUtil.h"

namespace dashmere {
namespace {

using engine::DateTime;

constexpr int VERSION_WITHOUT_DUEL_POKES = 1;

// A stored time is its ticks, under two bits that tell its kind.
constexpr std::int64_t UTC_KIND = std::int64_t{1} << 62;

void WriteTime(BinaryWriter& writer, DateTime utc) {
    writer.WriteInt64(utc == DateTime::Min() ? 0 : utc.ticks() | UTC_KIND);
}

DateTime ReadTime(BinaryReader& reader) {
    return DateTime::FromTicks(reader.ReadInt64() & (UTC_KIND - 1));
}

}  // namespace

std::string FriendStatusFile::GetSaveDataPath() {
    return DeviceUtility::GetSavePath() + "/socialdata";
}

void FriendStatusFile::Load() {
    try {
        Read(FileUtil::Load(GetSaveDataPath(), GameServer::Secret()));
        _dirty = false;
    } catch (const engine::FileNotFound&) {
        // The player has had no friends yet.
    } catch (const engine::FileError& failure) {
        engine::Log::Error("Could not load data: {}", failure.what());
    }
}

void FriendStatusFile::Read(std::string_view payload) {
    BinaryReader reader(payload);
    const int version = reader.ReadBytes(1)[0];
    if (version != VERSION && version != VERSION_WITHOUT_DUEL_POKES) {
        throw DamagedData("Unsupported playerdata file version");
    }
    int left = reader.ReadInt32();
    _friendStatus.clear();
    for (; left > 0; --left) {
        const std::string key = reader.ReadString();
        const auto status = std::make_shared<Friend::Status>();
        // A pouch whose coins were saved, by a game killed before this file was, is not offered again.
        status->gamesCashedIn = std::max({reader.ReadInt32(), PlayerInfo::Instance().friendRunsCashedIn(key), 0});
        status->lastPokeTime = ReadTime(reader);
        if (version == VERSION) status->lastDuelPokeTime = ReadTime(reader);
        if (!key.empty()) _friendStatus[key] = status;
    }
}

bool FriendStatusFile::Save() {
    // A cash-in must not land before the coins that the profile is writing in the background.
    engine::FileWriter::Instance().WaitUntilStored();
    try {
        FileUtil::Save({GetSaveDataPath()}, GameServer::Secret(), Payload());
    } catch (const engine::FileError& failure) {
        engine::Log::Error("Error saving social data: {}: {}", engine::TypeName(typeid(failure)), failure.what());
        return false;
    }
    _dirty = false;
    // The file now counts every pouch that the profile noted, and a note kept any longer would hide the pouches of a
    // friend whose runs the server counts again from fewer.
    PlayerInfo::Instance().ForgetFriendRunsCashedIn();
    return true;
}

std::string FriendStatusFile::Payload() const {
    BinaryWriter writer;
    writer.WriteBytes(std::string(1, VERSION));
    writer.WriteInt32(static_cast<int>(_friendStatus.size()));
    for (const auto& [key, status] : _friendStatus) {
        writer.WriteString(key);
        writer.WriteInt32(status->gamesCashedIn);
        WriteTime(writer, status->lastPokeTime);
        WriteTime(writer, status->lastDuelPokeTime);
    }
    return writer.bytes();
}

std::shared_ptr<Friend::Status> FriendStatusFile::StatusOf(const Friend& someone) {
    std::shared_ptr<Friend::Status>& status = _friendStatus[someone.id()];
    if (!status) {
        status = std::make_shared<Friend::Status>();
        status->gamesCashedIn = someone.games;
        MarkDirty();
    }
    return status;
}

}  // namespace dashmere
