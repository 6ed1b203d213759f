/*
 * Holds the unsent results in memory and writes them as one salted binary file. `Set` and `Remove`
 * only change the table and mark it dirty, and `SaveIfDirty` writes when the mark is set.
 * `Payload` and `ReadFrom` mirror each other field by field, so a change to one needs the same
 * change in the other.
 */
#include "duels/service/PendingResults.h"

#include "common/device/DeviceUtility.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/device/Config.h"
#include "engine/device/storage/FileWriter.h"
#include "profile/storage/FileUtil.h"

namespace dashmere {
namespace {

const engine::Setting DUELS_SALT("saves.duelsSalt");

}  // namespace

std::string PendingResults::Salt() {
    return engine::Config::Text(DUELS_SALT);
}

std::string PendingResults::GetSaveDataPath() {
    return DeviceUtility::GetSavePath() + "/dueldata";
}

void PendingResults::Set(const PendingResult& pending) {
    _entries[pending.duelId] = pending;
    _dirty = true;
}

void PendingResults::Remove(DuelId duelId) {
    if (_entries.erase(duelId)) _dirty = true;
}

void PendingResults::Load() {
    try {
        // The table is replaced only after the whole payload has been read, so an exception
        // halfway leaves no partial list.
        _entries = ReadFrom(FileUtil::Load(GetSaveDataPath(), Salt()));
        _dirty = false;
    } catch (const engine::FileNotFound&) {
        // The player has never run a duel.
    } catch (const engine::FileError& failure) {
        engine::Log::Error("Could not load data: {}", failure.what());
    }
}

bool PendingResults::Save() {
    // A result must not land before the run that the profile is writing in the background.
    engine::FileWriter::Instance().WaitUntilStored();
    try {
        FileUtil::Save({GetSaveDataPath()}, Salt(), Payload());
        // Cleared only after the write has succeeded, so the next `SaveIfDirty` tries a failed one
        // again.
        _dirty = false;
        return true;
    } catch (const engine::FileError& failure) {
        engine::Log::Error("Error saving duel data: {}: {}", engine::TypeName(typeid(failure)), failure.what());
        return false;
    }
}

void PendingResults::SaveIfDirty() {
    if (_dirty) Save();
}

std::string PendingResults::Payload() const {
    BinaryWriter writer;
    writer.WriteBytes({&VERSION, 1});
    // `ReadFrom` loops by this count, so it must come before the entries.
    writer.WriteInt32(static_cast<int>(_entries.size()));
    for (const auto& [duelId, pending] : _entries) {
        writer.WriteUInt32(duelId);
        writer.WriteInt32(pending.result);
        writer.WriteInt32(pending.ownUserId);
        writer.WriteString(pending.ownName);
    }
    return writer.bytes();
}

PendingResults::Table PendingResults::ReadFrom(std::string_view payload) {
    BinaryReader reader(payload);
    if (reader.ReadBytes(1).front() != VERSION) throw DamagedData("DuelManager.ReadFrom: Unsupported file version");
    Table entries;
    for (int left = reader.ReadCount(); left > 0; --left) {
        // Braces evaluate their initialisers from left to right, which keeps the reads in the
        // order of the file. The members of `PendingResult` must stay declared in that order too.
        const PendingResult pending{reader.ReadUInt32(), reader.ReadInt32(), reader.ReadInt32(), reader.ReadString()};
        entries[pending.duelId] = pending;
    }
    return entries;
}

}  // namespace dashmere
