#include "profile/storage/FileUtil.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "common/analytics/Flurry.h"
#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/base/Sha1.h"
#include "engine/base/text/Numbers.h"
#include "engine/base/text/Text.h"

namespace dashmere {
namespace {

using engine::DateTime;
using engine::FileError;
using engine::FileSystem;
using engine::Log;

// Write times alone tell which copy is the newest, and a clock may well not move between two of them.
constexpr engine::TimeSpan BETWEEN_COPIES(engine::TimeSpan::TICKS_PER_SECOND / 1000);

struct Copy {
    std::string path;
    DateTime writeTime;
};

// Copies that the machine would not let the last load read: they may well be whole, and nothing writes over them.
using Kept = std::set<std::string>;

// Takes a line for the log. A save on the writer's thread keeps them for the main thread.
using Complain = std::function<void(engine::LogLevel level, std::string line)>;

void LogLine(engine::LogLevel level, std::string line) {
    Log::Write(level, line);
}

// With its closing slash.
std::string FolderOf(const std::string& path) {
    return path.substr(0, path.rfind('/') + 1);
}

std::string NameOf(const std::string& path) {
    return path.substr(FolderOf(path).size());
}

bool IsCopyOf(const std::string& baseName, const std::string& name, bool slotsOnly) {
    const bool hasSlot = FileUtil::GetSlotForPath(name) >= 0;
    if (slotsOnly) return hasSlot && name.starts_with(baseName + '.');
    return engine::EqualsIgnoringCase(name, baseName) || (hasSlot && name.starts_with(baseName));
}

std::vector<Copy> NewestFirst(FileSystem& files, const std::vector<std::string>& paths) {
    std::vector<Copy> copies;
    copies.reserve(paths.size());
    for (const std::string& path : paths) copies.push_back({path, files.WriteTime(path)});
    std::ranges::stable_sort(copies, std::greater(), &Copy::writeTime);
    return copies;
}

std::vector<Copy> CopiesOf(FileSystem& files, const std::string& path, bool slotsOnly) {
    const std::string folder = FolderOf(path);
    std::vector<std::string> paths;
    for (const std::string& name : files.List(folder.empty() ? "." : folder)) {
        if (IsCopyOf(NameOf(path), name, slotsOnly)) paths.push_back(folder + name);
    }
    return NewestFirst(files, paths);
}

std::function<void(std::string line)> WarningsTo(const Complain& complain) {
    return [&complain](std::string line) { complain(engine::LogLevel::Warning, std::move(line)); };
}

// A copy read through a link is dated by the file that it leads to, which may be anyone's, and a new date would go to
// that file. It is set aside, as anything but a file is where a copy goes.
void SetAsideLinks(FileSystem& files, std::vector<Copy>& copies, const Complain& complain) {
    const auto isALink = [&](const Copy& copy) { return !files.IsFileItself(copy.path); };
    for (const Copy& copy : copies) {
        if (isALink(copy)) files.MakeRoomFor(copy.path, WarningsTo(complain));
    }
    std::erase_if(copies, isALink);
}

// The oldest moves first, so the order holds even if this is cut short.
void MoveOutOfTheFuture(FileSystem& files, std::vector<Copy>& copies, DateTime now, const Complain& complain) {
    const auto isAhead = [&] { return !copies.empty() && copies.front().writeTime > now; };
    if (!isAhead()) return;
    try {
        SetAsideLinks(files, copies, complain);
        if (!isAhead()) return;
        const engine::TimeSpan shift = copies.front().writeTime - now.AddMinutes(-1);
        for (auto copy = copies.rbegin(); copy != copies.rend(); ++copy) {
            files.SetWriteTime(copy->path, copy->writeTime - shift);
            copy->writeTime = copy->writeTime - shift;
        }
    } catch (const FileError& failure) {
        complain(engine::LogLevel::Error, fmt::format("Error repairing file times: {}", failure.what()));
    }
}

int NewestSlot(const std::vector<Copy>& copies) {
    return copies.empty() ? FileUtil::NO_SLOT : FileUtil::GetSlotForPath(copies.front().path);
}

int NextSlot(int slot, int slots) {
    return slot >= slots - 1 ? 0 : slot + 1;
}

// The slots in turn after the newest, less those that are kept.
std::vector<std::string> FreeSlots(const FileUtil::Destination& destination, int newest, const Kept& kept) {
    std::vector<std::string> free;
    int slot = newest;
    for (int turn = 0; turn < std::max(destination.slots, 1); ++turn) {
        slot = NextSlot(slot, destination.slots);
        std::string path = fmt::format("{}.{}", destination.path, slot);
        if (!kept.contains(path)) free.push_back(std::move(path));
    }
    return free;
}

// The copies are planned from what is on the disk when they are written, never earlier: a plan made before an earlier
// save had landed, or before its times were moved out of the future, could date this one before it. A kept copy is
// passed over, and whatever is written is dated after it, so that the next load takes this save even once the kept
// one can be read.
std::vector<Copy> PlanCopies(FileSystem& files, const FileUtil::Destination& destination, const Kept& kept,
                             DateTime now, const Complain& complain) {
    if (destination.redundancy <= 0 && destination.slots < 1) {
        if (kept.contains(destination.path)) return {};
        return {{destination.path, now}};
    }

    std::vector<Copy> existing = CopiesOf(files, destination.path, false);
    MoveOutOfTheFuture(files, existing, now, complain);
    const std::vector<std::string> free = FreeSlots(destination, NewestSlot(existing), kept);
    DateTime writeTime = existing.empty() ? DateTime::Min() : existing.front().writeTime;

    std::vector<Copy> planned;
    for (int copy = 0; copy <= destination.redundancy && !free.empty(); ++copy) {
        writeTime = std::max(now, writeTime + BETWEEN_COPIES);
        planned.push_back({free[copy % free.size()], writeTime});
    }
    return planned;
}

std::string Digest(std::string_view secret, std::string_view payload) {
    return engine::Sha1(std::string(secret).append(payload));
}

std::string Frame(std::string_view secret, std::string_view payload) {
    const std::string digest = Digest(secret, payload);
    BinaryWriter writer;
    for (const std::string_view block : {std::string_view(digest), payload}) {
        writer.WriteInt32(static_cast<int>(block.size()));
        writer.WriteBytes(block);
    }
    return writer.bytes();
}

// A block that the file cuts short is read as far as it goes, and then fails the digest.
std::string_view ReadBlock(BinaryReader& reader) {
    const int length = reader.ReadInt32();
    if (length < 0) throw DamagedData("A length is negative");
    return reader.ReadBytes(std::min(static_cast<std::size_t>(length), reader.remaining()));
}

void LogUnreadable(const FileError& failure) {
    Log::Error("FileUtil.TryLoadFile: {}", failure.what());
}

// The payload, or nothing when the digest is wrong. Throws what reading the copy throws.
std::optional<std::string> PayloadOf(const std::string& path, std::string_view secret) {
    const std::string bytes = FileSystem::Instance().Read(path);
    BinaryReader reader(bytes);
    const std::string_view digest = ReadBlock(reader);
    const std::string_view payload = ReadBlock(reader);
    if (digest == Digest(secret, payload)) return std::string(payload);

    if (!FolderOf(path).empty()) {
        Flurry::LogEventWithAParameter(Flurry::EVENT_FILEUTIL_LOAD_CORRUPTED, Flurry::EVENT_ARGKEY_FILENAME,
                                       NameOf(path));
    }
    Log::Error("FileUtil.TryLoadFile: File data is corrupted: {}", path);
    return std::nullopt;
}

// Nothing, with an error in the log, for a damaged copy. One that the machine failed to read may be whole, and throws.
std::optional<std::string> LoadCopy(const std::string& path, std::string_view secret) {
    try {
        return PayloadOf(path, secret);
    } catch (const engine::FileUnavailable&) {
        throw;
    } catch (const FileError& failure) {
        LogUnreadable(failure);
        return std::nullopt;
    }
}

std::string SavingError(const std::string& path, const FileError& failure) {
    return fmt::format("Error saving file: {}: {}", path, failure.what());
}

std::vector<Copy> PlannedCopies(FileSystem& files, const FileUtil::Destination& destination, const Kept& kept,
                                DateTime now, const Complain& complain) {
    try {
        return PlanCopies(files, destination, kept, now, complain);
    } catch (const FileError& failure) {
        complain(engine::LogLevel::Error, SavingError(destination.path, failure));
        return {};
    }
}

// Returns how many copies were written. Touches nothing but the files, so that it can run on the writer's thread.
int WriteCopies(FileSystem& files, const FileUtil::Destination& destination, const Kept& kept, DateTime now,
                std::string_view frame, const Complain& complain) {
    const auto warn = WarningsTo(complain);
    int written = 0;
    for (const Copy& copy : PlannedCopies(files, destination, kept, now, complain)) {
        try {
            files.MakeRoomFor(copy.path, warn);
            files.Replace(copy.path, frame, copy.writeTime);
            ++written;
        } catch (const FileError& failure) {
            complain(engine::LogLevel::Error, SavingError(copy.path, failure));
        }
    }
    return written;
}

constexpr std::string_view ALL_WRITES_FAILED = "All attempts to write failed";

// What the machine kept the last load of each file from reading. A file of which no copy was read good is not saved at
// all, as what the game holds of it is not what it holds; of the others, the copies that could not be read are kept.
struct UnreadFiles {
    std::set<std::string> files;
    std::map<std::string, Kept> copiesOf;
};

void NoteUnread(const std::string& path, const std::optional<std::string>& alternatePath) {
    std::set<std::string>& unread = engine::Service<UnreadFiles>().files;
    unread.insert(path);
    if (alternatePath) unread.insert(*alternatePath);
}

void NoteRead(const std::string& path, const std::optional<std::string>& alternatePath, Kept refused) {
    UnreadFiles& unread = engine::Service<UnreadFiles>();
    unread.files.erase(path);
    if (alternatePath) unread.files.erase(*alternatePath);
    unread.copiesOf[path] = std::move(refused);
}

void KeepIfUnread(const std::string& path) {
    const UnreadFiles* unread = engine::FindService<UnreadFiles>();
    if (unread && unread->files.contains(path)) {
        throw engine::FileUnavailable(path + ": It could not be read, so it is not saved over");
    }
}

Kept KeptCopiesOf(const std::string& path) {
    const UnreadFiles* unread = engine::FindService<UnreadFiles>();
    if (!unread || !unread->copiesOf.contains(path)) return {};
    return unread->copiesOf.at(path);
}

std::vector<Copy> LoadCandidates(const std::string& path, const std::optional<std::string>& alternatePath,
                                 bool baseFilesLast) {
    FileSystem& files = FileSystem::Instance();
    std::vector<Copy> candidates = CopiesOf(files, path, baseFilesLast);
    const auto append = [&](const std::vector<Copy>& more) { std::ranges::copy(more, std::back_inserter(candidates)); };
    if (alternatePath) append(CopiesOf(files, *alternatePath, baseFilesLast));
    if (baseFilesLast) {
        std::vector<std::string> baseFiles = {path, *alternatePath};
        std::erase_if(baseFiles, [&](const std::string& file) { return !files.Exists(file); });
        append(NewestFirst(files, baseFiles));
    }
    return candidates;
}

// What a load found on its way to the newest good copy.
struct Search {
    std::optional<std::string> payload;
    std::vector<std::string> damaged;
    Kept refused;
    // What the first of them failed with.
    std::optional<std::string> refusal;
};

// A copy that the machine failed to read is passed over, as the next is usually its twin from the same save.
Search NewestGoodPayload(const std::vector<Copy>& candidates, std::string_view secret) {
    Search search;
    for (const Copy& copy : candidates) {
        try {
            search.payload = LoadCopy(copy.path, secret);
            if (search.payload) break;
            search.damaged.push_back(copy.path);
        } catch (const engine::FileUnavailable& failure) {
            LogUnreadable(failure);
            search.refused.insert(copy.path);
            if (!search.refusal) search.refusal = failure.what();
        }
    }
    return search;
}

// They can never load, and are told of once: the next start finds none of them.
void SetAsideDamaged(const std::vector<std::string>& copies) {
    for (const std::string& copy : copies) {
        try {
            FileSystem::Instance().SetAside(copy);
        } catch (const FileError& failure) {
            Log::Warning("A damaged copy stays in its place: {}", failure.what());
        }
    }
}

}  // namespace

void FileUtil::Save(const Destination& destination, std::string_view secret, std::string_view data,
                    const std::optional<Destination>& alternate) {
    KeepIfUnread(destination.path);
    if (alternate) KeepIfUnread(alternate->path);
    const std::string frame = Frame(secret, data);
    const DateTime now = DateTime::UtcNow();
    const auto write = [&](const Destination& to) {
        return WriteCopies(FileSystem::Instance(), to, KeptCopiesOf(to.path), now, frame, LogLine);
    };
    const int written = write(destination) + (alternate ? write(*alternate) : 0);
    if (written == 0) throw FileError(std::string(ALL_WRITES_FAILED));
}

void FileUtil::SaveInBackground(const Destination& destination, std::string_view secret, std::string_view data,
                                engine::FileWriter::Done done) {
    KeepIfUnread(destination.path);
    struct Saving {
        Destination destination;
        Kept kept;
        DateTime now;
        std::string frame;
        std::vector<std::pair<engine::LogLevel, std::string>> lines;
    };
    auto saving = std::make_shared<Saving>(
        Saving{destination, KeptCopiesOf(destination.path), DateTime::UtcNow(), Frame(secret, data), {}});
    const auto write = [saving](FileSystem& files) {
        const auto keep = [&](engine::LogLevel level, std::string line) {
            saving->lines.emplace_back(level, std::move(line));
        };
        if (WriteCopies(files, saving->destination, saving->kept, saving->now, saving->frame, keep) == 0) {
            throw FileError(std::string(ALL_WRITES_FAILED));
        }
    };
    const auto tell = [saving, done = std::move(done)](const std::optional<std::string>& failure) {
        for (auto& [level, line] : saving->lines) LogLine(level, std::move(line));
        if (done) done(failure);
    };
    engine::FileWriter::Instance().Post(destination.path, FileSystem::Instance(), write, tell);
}

std::string FileUtil::Load(const std::string& path, std::string_view secret,
                           const std::optional<std::string>& alternatePath, bool useLastModifiedPathIfNoSlots) {
    std::vector<Copy> candidates;
    try {
        candidates = LoadCandidates(path, alternatePath, alternatePath && useLastModifiedPathIfNoSlots);
    } catch (const engine::FileUnavailable&) {
        NoteUnread(path, alternatePath);
        throw;
    }
    Search found = NewestGoodPayload(candidates, secret);
    SetAsideDamaged(found.damaged);
    if (!found.payload && found.refusal) {
        // One that could not be read may be newer than all the rest.
        NoteUnread(path, alternatePath);
        throw engine::FileUnavailable(*found.refusal);
    }
    NoteRead(path, alternatePath, std::move(found.refused));
    if (found.payload) return std::move(*found.payload);
    if (candidates.empty()) throw engine::FileNotFound("There is no such file yet");
    // Anything else in the file's place is set aside with them.
    SetAside(path);
    if (alternatePath) SetAside(*alternatePath);
    throw FileError("File is corrupt along with all redundant files");
}

std::optional<std::string> FileUtil::TryLoadFile(const std::string& path, std::string_view secret) {
    try {
        return LoadCopy(path, secret);
    } catch (const engine::FileUnavailable& failure) {
        LogUnreadable(failure);
        return std::nullopt;
    }
}

void FileUtil::SetAside(const std::string& path) {
    KeepIfUnread(path);
    std::vector<std::string> copies = GetFilesForPath(path, false);
    // A folder or a pipe in the file's place is no copy, and would stand in the way of every save.
    if (std::ranges::find(copies, path) == copies.end()) copies.push_back(path);
    const Kept kept = KeptCopiesOf(path);
    for (const std::string& copy : copies) {
        if (!kept.contains(copy)) FileSystem::Instance().SetAside(copy);
    }
}

std::vector<std::string> FileUtil::GetFilesForPath(const std::string& path, bool slotsOnly) {
    std::vector<std::string> paths;
    for (const Copy& copy : CopiesOf(FileSystem::Instance(), path, slotsOnly)) paths.push_back(copy.path);
    return paths;
}

int FileUtil::GetSlotForPath(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    return dot == std::string_view::npos ? NO_SLOT : engine::ParseInt(path.substr(dot + 1)).value_or(NO_SLOT);
}

int FileUtil::GetMostRecentSlot(const std::string& path, bool fixTimestamps) {
    std::vector<Copy> copies = CopiesOf(FileSystem::Instance(), path, false);
    if (fixTimestamps) MoveOutOfTheFuture(FileSystem::Instance(), copies, DateTime::UtcNow(), LogLine);
    return NewestSlot(copies);
}

void FileUtil::WriteStringStringDictionary(BinaryWriter& writer,
                                           const engine::OrderedMap<std::string, std::string>& map) {
    writer.WriteInt32(static_cast<int>(map.size()));
    for (const auto& [key, value] : map) {
        writer.WriteString(key);
        writer.WriteString(value);
    }
}

engine::OrderedMap<std::string, std::string> FileUtil::ReadStringStringDictionary(BinaryReader& reader) {
    engine::OrderedMap<std::string, std::string> map;
    for (int left = reader.ReadCount(); left > 0; --left) {
        const std::string key = reader.ReadString();
        map[key] = reader.ReadString();
    }
    return map;
}

}  // namespace dashmere
