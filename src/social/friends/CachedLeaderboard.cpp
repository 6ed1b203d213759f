/*
 * Keeps a list of friends in a file, and the time of saving in a preference. That stamp decides
 * whether a cache exists, so the order of steps matters: Save writes it after the file, and
 * DeleteFile removes it after the copies. Each friend is stored as one line of comma-separated
 * text, which Payload writes and ParseFriend reads back. HasExpired drops the cache once the stamp
 * is a day old.
 */
#include "social/friends/CachedLeaderboard.h"

#include "common/device/DeviceUtility.h"
#include "engine/base/Log.h"
#include "engine/base/text/Numbers.h"
#include "engine/base/text/Text.h"
#include "engine/device/storage/Preferences.h"
#include "profile/PlayerInfo.h"
#include "profile/storage/FileUtil.h"

namespace dashmere {
namespace {

using namespace engine;
using Origin = OfflineProfile::ProfileOrigin;

constexpr const char* FILE_NAME = "leaderboard";
constexpr const char* STAMP_KEY = "HasCachedLeaderboard";
constexpr TimeSpan LIFETIME(TimeSpan::TICKS_PER_DAY);
constexpr int REDUNDANCY = 1;
constexpr int SLOTS = 5;

std::string Path() {
    return DeviceUtility::GetSavePath() + '/' + FILE_NAME;
}

// "12/23/2024 22:00:00"
std::string StampOf(DateTime time) {
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", time.month(), time.day(), time.year(), time.hour(),
                       time.minute(), time.second());
}

// The stamp is written with the month first but parsed with the day first, so the first two parts
// change places: "12/23/2024 22:00:00" becomes "23-12-2024 22:00:00". Anything unreadable gives
// the earliest date, which HasExpired takes as long out of date.
DateTime ReadStamp() {
    std::vector<std::string> parts = Split(Preferences::GetString(STAMP_KEY), '/');
    if (parts.size() != 3) return DateTime::Min();
    std::swap(parts[0], parts[1]);
    return DateTime::ParseDayFirst(Join(parts, "-")).value_or(DateTime::Min());
}

// A live profile decides before the stored origin, and Facebook before Game Center. A friend read
// from the cache has the origin in offlineProfile, so saving a loaded list again keeps it. With no
// profile at all, the friend counts as Facebook's.
Origin OriginOf(const Friend& someone) {
    if (someone.fbProfile) return Origin::Facebook;
    if (someone.gcProfile) return Origin::GameCenter;
    return someone.offlineProfile ? someone.offlineProfile->origin : Origin::Facebook;
}

std::string Payload(const Friends& friends) {
    OrderedMap<std::string, std::string> entries;
    for (const FriendPtr& someone : friends) {
        // The size before the insertion serves as the key, so the friends are numbered "0", "1",
        // "2" in list order.
        const std::string position = std::to_string(entries.size());
        entries[position] =
            fmt::format("{},{},{},{}", someone->name(), someone->score, someone->games, NameOf(OriginOf(*someone)));
    }
    BinaryWriter writer;
    FileUtil::WriteStringStringDictionary(writer, entries);
    return writer.bytes();
}

// "name,score,games,origin", where the name may have commas of its own.
FriendPtr ParseFriend(std::string_view entry) {
    auto someone = std::make_shared<Friend>();
    const std::vector<std::string> parts = Split(entry, ',');
    if (parts.size() < 4) {
        Log::Error("Parsed friend's values incorrect.");
        return someone;
    }
    // Counted from the end, because only the name can hold extra commas.
    // "Red,Fox,1200,34,GameCenter" has five parts: the last three are score, games and origin, and
    // the first two are joined again as "Red,Fox".
    const auto afterName = parts.end() - 3;
    const auto score = ParseInt(afterName[0]);
    const auto games = ParseInt(afterName[1]);
    const auto origin = EnumByName<Origin>(afterName[2]);
    // Throwing ends the reading of the whole list, whereas an entry with too few parts gives a
    // blank friend and lets the reading go on.
    if (!score || !games || !origin || *score < 0 || *games < 0) {
        throw DamagedData("A friend's score, games or origin cannot be read");
    }
    someone->SetName(Join({parts.begin(), afterName}, ","));
    someone->offlineProfile->origin = *origin;
    someone->score = *score;
    someone->games = *games;
    return someone;
}

void LogSaveFailure(const FileError& failure) {
    Log::Error("Error saving leaderboard: {}", failure.what());
}

}  // namespace

// An empty list leaves an existing cache and its stamp as they were.
void CachedLeaderboard::Save(const Friends& friends) {
    if (friends.empty()) {
        Log::Warning("Couldn't save leaderboard, friend list was null or empty. Save aborted.");
        return;
    }
    try {
        FileUtil::Save({Path(), REDUNDANCY, SLOTS}, PlayerInfo::Secret(), Payload(friends));
        Log::Info("Cached {} friends", friends.size());
        // Reached only when the file has been written. If saving throws, an earlier stamp keeps
        // its old time, and a failed first save announces no cache.
        Preferences::SetString(STAMP_KEY, StampOf(DateTime::Now()));
    } catch (const FileError& failure) {
        LogSaveFailure(failure);
    }
}

Friends CachedLeaderboard::Load() {
    Friends friends;
    if (!IsAvailable()) return friends;
    try {
        const std::string payload = FileUtil::Load(Path(), PlayerInfo::Secret(), std::nullopt, true);
        BinaryReader reader(payload);
        for (const auto& [position, entry] : FileUtil::ReadStringStringDictionary(reader)) {
            if (position.empty() || entry.empty()) {
                Log::Warning("Friend parsed contains null or empty string.");
            } else {
                friends.push_back(ParseFriend(entry));
            }
        }
    } catch (const FileError& failure) {
        Log::Error("Error loading leaderboard: {}", failure.what());
        // What cannot be read has been set aside, or is damaged for good: there is no cache to offer any more.
        if (!dynamic_cast<const engine::FileUnavailable*>(&failure)) Preferences::DeleteKey(STAMP_KEY);
    }
    return friends;
}

bool CachedLeaderboard::Exists() {
    return Preferences::HasKey(STAMP_KEY);
}

// More than a question: a cache found to be out of date is deleted on the spot.
bool CachedLeaderboard::HasExpired() {
    if (!Exists()) return true;
    const TimeSpan age = DateTime::Now() - ReadStamp();
    // An age of 23 hours is still good, and one of exactly 24 is not. A negative age, after the
    // clock has been set back, counts as expired, or a stamp in the future would prolong the
    // cache.
    if (age >= TimeSpan() && age < LIFETIME) return false;
    DeleteFile();
    return true;
}

void CachedLeaderboard::DeleteFile() {
    if (!Exists()) return;
    try {
        for (const std::string& copy : FileUtil::GetFilesForPath(Path(), false)) FileSystem::Instance().Remove(copy);
        // Comes after the copies, so that if removing one throws, the stamp stays and a later call
        // tries again.
        Preferences::DeleteKey(STAMP_KEY);
    } catch (const FileError& failure) {
        LogSaveFailure(failure);
    }
}

// The older copies have the names too, so all of them go first.
void CachedLeaderboard::RemoveFacebookFriends() {
    // Read into memory first, since DeleteFile takes the stored list away. Friends of no known
    // origin go too, as OriginOf counts them as Facebook's. When nobody remains, nothing is
    // written back.
    Friends remaining = Load();
    std::erase_if(remaining, [](const FriendPtr& someone) { return OriginOf(*someone) != Origin::GameCenter; });
    DeleteFile();
    if (!remaining.empty()) Save(remaining);
}

}  // namespace dashmere
