#include <sys/stat.h>

#include <condition_variable>
#include <filesystem>
#include <limits>
#include <mutex>

#include "engine/base/Services.h"
#include "engine/base/Sha1.h"
#include "engine/device/storage/FileWriter.h"
#include "profile/storage/FileUtil.h"
#include "support/common/RecordedAnalytics.h"
#include "support/engine/GuardedDisk.h"
#include "support/profile/ProfileTest.h"

namespace dashmere {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

using Path = const std::string&;

// The test's files in memory, stored to by the file writer's thread one call at a time. Each rename waits at a gate
// until the test lets it through, so the test chooses where a save is when the next one is asked for.
class GatedDisk final : public engine::GuardedDisk {
public:
    using GuardedDisk::GuardedDisk;

    // Undated: the clock is the main thread's, and a save dates its copies itself.
    void Write(Path path, std::string_view bytes) override {
        Guarded([&] { _files.files[path] = {std::string(bytes), {}}; });
    }

    void Rename(Path from, Path to) override {
        std::unique_lock lock(_mutex);
        ++_renamesAsked;
        _changed.notify_all();
        _changed.wait(lock, [this] { return _renamesLet > 0; });
        --_renamesLet;
        _files.Rename(from, to);
    }

    void Let(int renames) {
        const std::scoped_lock lock(_mutex);
        _renamesLet += renames;
        _changed.notify_all();
    }
    void LetAll() { Let(std::numeric_limits<int>::max() / 2); }

    // Returns once that many renames, those let through included, have come to the gate.
    void AwaitRenames(int asked) {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [&] { return _renamesAsked >= asked; });
    }

private:
    void Guard(const std::function<void()>& call) override {
        const std::scoped_lock lock(_mutex);
        call();
    }

    std::mutex _mutex;
    std::condition_variable _changed;
    int _renamesAsked = 0;
    int _renamesLet = 0;
};

class FileUtilTest : public ProfileTest {
protected:
    static void Save(const std::string& payload) { FileUtil::Save({"/data/f", 1, 5}, "salt", payload); }
    static std::string Load() { return FileUtil::Load("/data/f", "salt"); }
    static std::vector<std::string> Copies() { return FileUtil::GetFilesForPath("/data/f", false); }
};

TEST_F(FileUtilTest, WritesTheFrameByteForByte) {
    BinaryWriter writer;
    FileUtil::WriteStringStringDictionary(writer, {{"k", std::string(200, 'v')}});
    const std::string payload = "\1\0\0\0\1k\xC8\1"s + std::string(200, 'v');
    FileUtil::Save({"/data/f"}, "salt", writer.bytes());

    EXPECT_EQ(engine::Sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(files().Read("/data/f"), "\x14\0\0\0"s + engine::Sha1("salt" + payload) + "\xD0\0\0\0"s + payload);
    EXPECT_EQ(Load(), payload);
}

TEST_F(FileUtilTest, SlotsTakeTurnsWhetherTheClockStandsStillOrGoesBack) {
    Save("first");
    Save("second");
    clock().Skip(engine::TimeSpan::FromHours(-1));
    Save("");
    EXPECT_THAT(Copies(), ElementsAre("/data/f.0", "/data/f.4", "/data/f.3", "/data/f.2", "/data/f.1"));
    EXPECT_EQ(files().WriteTime("/data/f.3"), engine::DateTime::UtcNow().AddMinutes(-1));
    EXPECT_EQ(Load(), "");
}

// Three saves within one tick of the clock, each asked for while the one before is still on its way to the disk.
TEST_F(FileUtilTest, TheLastSaveInTheBackgroundLoadsWhereverTheEarlierOnesWereWhenItWasAskedFor) {
    GatedDisk& disk = engine::ProvideNew<engine::FileSystem, GatedDisk>(files());
    const auto save = [](const std::string& payload) {
        FileUtil::SaveInBackground({"/data/f", 1, 5}, "salt", payload, nullptr);
    };

    save("first");
    disk.AwaitRenames(1);
    save("second");
    disk.Let(2);
    disk.AwaitRenames(3);
    save("third");
    disk.LetAll();
    engine::FileWriter::Instance().Finish();

    EXPECT_EQ(Load(), "third");
}

TEST_F(FileUtilTest, OnlyTheBaseFileAndNumberedOnesAreCopies) {
    for (const char* name : {"f", "f.7", "f.bak", "f.-1", "f.0.tmp", "g.1"}) files().Write("/data/"s + name, "");
    EXPECT_THAT(Copies(), testing::UnorderedElementsAre("/data/f", "/data/f.7"));
    EXPECT_THAT(FileUtil::GetFilesForPath("/data/f", true), ElementsAre("/data/f.7"));
}

TEST_F(FileUtilTest, TellsAMissingFileFromAForeignOne) {
    const RecordedAnalytics& analytics = RecordedAnalytics::Provide();
    EXPECT_THROW(Load(), engine::FileNotFound);
    FileUtil::Save({"/data/f"}, "another salt", "payload");
    EXPECT_THAT(Load, testing::ThrowsMessage<engine::FileError>("File is corrupt along with all redundant files"));
    EXPECT_THAT(TakeErrors(), ElementsAre("FileUtil.TryLoadFile: File data is corrupted: /data/f"));
    EXPECT_THAT(analytics.events, ElementsAre("FileUtil load corrupted [Filename=f]"));
}

TEST_F(FileUtilTest, WithAnAlternatePathSlotsComeBeforeEvenNewerBaseFiles) {
    FileUtil::Save({"/old/f", 0, 2}, "salt", "slot");
    clock().Skip(engine::TimeSpan::FromHours(1));
    FileUtil::Save({"/data/f"}, "salt", "base");
    EXPECT_EQ(FileUtil::Load("/data/f", "salt", "/old/f", true), "slot");
    EXPECT_EQ(FileUtil::Load("/data/f", "salt", "/old/f", false), "base");
    files().Remove("/old/f.0");
    EXPECT_EQ(FileUtil::Load("/data/f", "salt", "/old/f", true), "base");
}

TEST_F(FileUtilTest, ASingleCopySurvivesAFailedWrite) {
    FileUtil::Save({"/data/f"}, "salt", "old");
    files().shouldFail = [](std::string_view operation, const std::string&) { return operation == "Write"; };
    EXPECT_THROW(FileUtil::Save({"/data/f"}, "salt", "new"), engine::FileError);
    EXPECT_EQ(Load(), "old");
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::StartsWith("Error saving file: /data/f: ")));
}

TEST_F(FileUtilTest, CopiesThatCanNeverLoadAreSetAsideByTheLoadThatFindsThem) {
    files().Write("/data/single", "");
    FileUtil::Save({"/data/f", 1, 5}, "another salt", "foreign");
    EXPECT_THAT(Load, testing::ThrowsMessage<engine::FileError>("File is corrupt along with all redundant files"));
    EXPECT_THROW(FileUtil::Load("/data/single", "salt"), engine::FileError);
    EXPECT_THAT(TakeErrors(), testing::SizeIs(3));

    EXPECT_THROW(Load(), engine::FileNotFound);
    EXPECT_THROW(FileUtil::Load("/data/single", "salt"), engine::FileNotFound);
    for (const char* aside : {"/data/unreadable-1-single", "/data/unreadable-1-f.0", "/data/unreadable-1-f.1"}) {
        EXPECT_TRUE(files().Exists(aside)) << aside;
    }
}

// As when the game has run out of descriptors: the copy may be whole. Its twin from the same save loads, and the saves
// that follow go around it, each newer than it, so that they still load once it can be read.
TEST_F(FileUtilTest, ACopyThatTheMachineFailedToReadIsPassedOverAndKeptUntilALoadReadsIt) {
    Save("older");
    Save("newer");
    FailReadsOf("/data/f.3");
    EXPECT_EQ(Load(), "newer");
    EXPECT_THAT(TakeErrors(), ElementsAre("FileUtil.TryLoadFile: /data/f.3: Too many open files"));
    FileUtil::SetAside("/data/f");
    EXPECT_THAT(Copies(), ElementsAre("/data/f.3"));

    // To slots 4 and 0, then 1 and 2, then 4 and 0 again.
    for (const char* payload : {"third", "fourth", "fifth"}) Save(payload);
    files().shouldFail = nullptr;
    EXPECT_EQ(FileUtil::TryLoadFile("/data/f.3", "salt"), "newer");
    EXPECT_EQ(Load(), "fifth");
}

// Cut short, as by a disk that lost the end of a write in a power cut.
TEST_F(FileUtilTest, ADamagedCopyNewerThanAGoodOneIsSetAsideByTheLoadThatFindsIt) {
    Save("older");
    Save("newer");
    files().files["/data/f.3"].bytes.resize(30);
    EXPECT_EQ(Load(), "newer");
    EXPECT_EQ(Load(), "newer");
    EXPECT_THAT(TakeErrors(), ElementsAre("FileUtil.TryLoadFile: File data is corrupted: /data/f.3"));
    EXPECT_TRUE(files().Exists("/data/unreadable-1-f.3"));
}

// Made by hand or by a tool gone wrong: a folder fails every rename onto it, and a pipe makes the draft's writer wait
// for ever.
TEST_F(FileUtilTest, AnythingButAFileWhereACopyGoesIsSetAsideOnceAndTheCopyLandsThere) {
    namespace fs = std::filesystem;
    std::string folder = testing::TempDir() + "dashmere-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder.data()));
    engine::ProvideNew<engine::FileSystem, engine::DiskFileSystem>();
    const FileUtil::Destination slots{folder + "/f", 1, 5};
    FileUtil::Save(slots, "salt", "first");

    // The next save goes to the slots after the first two, and then to the two after those.
    fs::create_directories(folder + "/f.2/inside");
    ASSERT_EQ(mkfifo((folder + "/f.3.tmp").c_str(), S_IRUSR | S_IWUSR), 0);
    fs::create_directory(folder + "/f.4");
    fs::create_directory(folder + "/single");
    for (const char* payload : {"second", "third"}) FileUtil::Save(slots, "salt", payload);
    FileUtil::Save({folder + "/single"}, "salt", "one");

    EXPECT_EQ(FileUtil::Load(folder + "/f", "salt"), "third");
    EXPECT_EQ(FileUtil::Load(folder + "/single", "salt"), "one");
    EXPECT_THAT(FileUtil::GetFilesForPath(folder + "/f", false), testing::SizeIs(5));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("/f.2 is not a file"), HasSubstr("/f.3.tmp is not a file"),
                                            HasSubstr("/f.4 is not a file"), HasSubstr("/single is not a file")));
    EXPECT_TRUE(fs::is_directory(folder + "/unreadable-1-f.2/inside"));
    EXPECT_TRUE(fs::is_fifo(folder + "/unreadable-1-f.3.tmp"));
    fs::remove_all(folder);
}

// A copy linked to one kept outside the folder, such as a backup, dated ahead of the clock: moving the copies' times
// back must not move that file's.
TEST_F(FileUtilTest, ALinkAmongCopiesAheadOfTheClockIsSetAsideAndItsFileKeepsItsTime) {
    namespace fs = std::filesystem;
    std::string folder = testing::TempDir() + "dashmere-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder.data()));
    engine::FileSystem& disk = engine::ProvideNew<engine::FileSystem, engine::DiskFileSystem>();
    const FileUtil::Destination slots{folder + "/f", 1, 5};
    const std::string outside = folder + "-backup";
    const engine::DateTime ahead = engine::DateTime::UtcNow().AddHours(1);
    FileUtil::Save(slots, "salt", "first");
    fs::copy_file(folder + "/f.1", outside);
    disk.SetWriteTime(outside, ahead);
    fs::create_symlink(outside, folder + "/f.3");

    for (const char* payload : {"second", "third"}) FileUtil::Save(slots, "salt", payload);
    EXPECT_EQ(disk.WriteTime(outside), ahead);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("/f.3 is not a file")));
    EXPECT_EQ(FileUtil::Load(slots.path, "salt"), "third");
    fs::remove_all(folder);
    fs::remove(outside);
}

TEST_F(FileUtilTest, LengthsAndCountsAreBoundedByTheBytesLeft) {
    for (const std::string& bytes : {"\xFF\xFF\xFF\x7F"s, "\xFF\xFF\xFF\xFF"s, "\1\0\0\0\xFF\xFF\xFF\xFF\x7Fx"s,
                                     "\1\0\0\0\x80\x80\x80\x80\x80\x80"s, "\1\0"s}) {
        BinaryReader reader(bytes);
        EXPECT_THROW(FileUtil::ReadStringStringDictionary(reader), DamagedData);
    }
}

}  // namespace
}  // namespace dashmere
