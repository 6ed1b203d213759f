#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "engine/device/storage/Preferences.h"
#include "support/engine/EngineTest.h"

namespace engine {
namespace {

using StorageTest = EngineTest;

TEST_F(StorageTest, TheDiskReplacesFilesWholeAndKeepsTheirTimes) {
    std::string folder = testing::TempDir() + "dashmere-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder.data()));
    const std::string path = folder + "/new/file";
    const std::string bytes("a\0b", 3);
    const DateTime time = DateTime(2020, 5, 6).AddSeconds(0.125);
    DiskFileSystem disk;

    EXPECT_THAT(disk.List(folder + "/new"), testing::IsEmpty());
    EXPECT_THROW(disk.Read(path), FileNotFound);
    disk.Replace(path, "a longer text");
    disk.Replace(path, bytes, time);
    EXPECT_EQ(disk.WriteTime(path), time);

    // A draft that cannot be made leaves the file as it was.
    std::filesystem::create_directories(path + ".tmp/inside");
    EXPECT_THROW(disk.Replace(path, "lost"), FileError);
    EXPECT_EQ(disk.Read(path), bytes);
    EXPECT_THAT(disk.List(folder + "/new"), testing::ElementsAre("file"));
    std::filesystem::remove_all(path + ".tmp");

    // A rename names the folder that stands in its way, not the file that was to take its place.
    std::filesystem::create_directories(folder + "/new/folder/inside");
    EXPECT_THAT([&] { disk.Rename(path, folder + "/new/folder"); },
                testing::ThrowsMessage<FileError>(testing::StartsWith(folder + "/new/folder: ")));
    std::filesystem::remove_all(folder);
}

// A pipe left in a file's place has no writer, and is empty. One from the shell, as `--config <(...)` gives, is read
// to its end however slowly it comes.
TEST_F(StorageTest, TheDiskReadsAPipeAsFarAsItsWriterGoes) {
    using namespace std::chrono_literals;
    std::string folder = testing::TempDir() + "dashmere-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder.data()));
    const std::string path = folder + "/pipe";
    ASSERT_EQ(mkfifo(path.c_str(), S_IRUSR | S_IWUSR), 0);
    DiskFileSystem disk;
    EXPECT_EQ(disk.Read(path), "");

    // A reader of its own keeps what is written, should the writer be done before the disk reads.
    const int keeper = open(path.c_str(), O_RDONLY | O_NONBLOCK);
    const int writer = open(path.c_str(), O_WRONLY);
    ASSERT_EQ(write(writer, "ear", 3), 3);
    std::jthread slowly([writer] {
        std::this_thread::sleep_for(500ms);
        static_cast<void>(write(writer, "ly", 2));
        close(writer);
    });
    EXPECT_EQ(disk.Read(path), "early");
    close(keeper);
    std::filesystem::remove_all(folder);
}

// What a reader that must never wait is given: only a file, and nothing else that has its name.
TEST_F(StorageTest, TheDiskReadsOnlyAFileForOneThatMustNotWait) {
    std::string folder = testing::TempDir() + "dashmere-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder.data()));
    DiskFileSystem disk;
    disk.Replace(folder + "/file", "whole");
    EXPECT_EQ(disk.ReadFile(folder + "/file"), "whole");
    EXPECT_THROW(disk.ReadFile(folder + "/none"), FileNotFound);

    std::filesystem::create_directory(folder + "/folder");
    ASSERT_EQ(mkfifo((folder + "/pipe").c_str(), S_IRUSR | S_IWUSR), 0);
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    (folder + "/socket").copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    for (const char* name : {"/folder", "/pipe", "/socket"}) {
        EXPECT_THROW(disk.ReadFile(folder + name), NotAFile) << name;
    }
    close(listener);
    std::filesystem::remove_all(folder);
}

// A link left at a file's name or at its draft's, by hand or by a tool gone wrong, to the file itself or to one outside
// the folder. A save must never write through it, and a reader still may.
TEST_F(StorageTest, NoWriteGoesThroughALinkAtAFileOrItsDraft) {
    namespace fs = std::filesystem;
    std::string folder = testing::TempDir() + "dashmere-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder.data()));
    const std::string path = folder + "/file", draft = path + ".tmp", outside = folder + "-outside";
    struct Link {
        const char* what;
        std::function<void()> make;
        int warnings;
    };
    const Link links[] = {
        {"a draft linked to its file", [&] { fs::create_symlink("file", draft); }, 1},
        {"a draft linked outside", [&] { fs::create_symlink(outside, draft); }, 1},
        {"a file linked outside",
         [&] {
             fs::remove(path);
             fs::create_symlink(outside, path);
         },
         1},
        {"a draft that shares the outside file", [&] { fs::create_hard_link(outside, draft); }, 0},
    };
    DiskFileSystem disk;
    for (const Link& link : links) {
        fs::remove_all(folder);
        fs::create_directory(folder);
        disk.Replace(outside, "outside");
        disk.Replace(path, "old");
        link.make();

        disk.MakeRoomFor(path);
        EXPECT_THAT(TakeWarnings(),
                    testing::AllOf(testing::SizeIs(link.warnings),
                                   testing::Each(testing::HasSubstr("is not a file, and is set aside"))))
            << link.what;
        disk.Replace(path, "new");
        EXPECT_EQ(disk.Read(outside), "outside") << link.what;
        EXPECT_EQ(disk.Read(path), "new") << link.what;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path))) << link.what;
    }

    // Where nothing made room, the draft is still made afresh. A link is read as its file.
    fs::remove_all(folder);
    fs::create_directory(folder);
    fs::create_symlink(outside, path);
    fs::create_symlink(outside, draft);
    EXPECT_EQ(disk.ReadFile(path), "outside");
    disk.Replace(path, "new");
    EXPECT_EQ(disk.Read(outside), "outside");
    EXPECT_EQ(disk.Read(path), "new");
    fs::remove_all(folder);
    fs::remove(outside);
}

TEST_F(StorageTest, PreferencesOutlastTheApplicationAndSurviveADamagedFile) {
    Preferences::SetInt("count", 3);
    Preferences::SetString("name", "Pip");
    Preferences::SetFloat("gone", 1);
    Preferences::DeleteKey("gone");
    Relaunch();
    EXPECT_EQ(Preferences::GetInt("count"), 3);
    EXPECT_EQ(Preferences::GetString("name"), "Pip");
    EXPECT_EQ(Preferences::GetInt("name", 9), 9);
    EXPECT_FALSE(Preferences::HasKey("gone"));

    files().files.at("/data/preferences.json").bytes.resize(10);
    Relaunch();
    EXPECT_EQ(Preferences::GetInt("count", 9), 9);
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
}

// As when the game has run out of descriptors at its start: the file may well be whole. Each change reads it again,
// and the first that can stores it with what was set meanwhile.
TEST_F(StorageTest, PreferencesThatTheMachineFailedToReadAreNotStoredOver) {
    Preferences::SetInt("count", 3);
    FailReadsOf("preferences.json");
    Relaunch();
    Preferences::SetString("name", "Pip");
    Preferences::SetFloat("volume", 0.5f);
    EXPECT_EQ(Preferences::GetString("name"), "Pip");
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre("The preferences could not be read: /data/preferences.json: Too many open files"));

    files().shouldFail = nullptr;
    Preferences::SetInt("sound", 1);
    Relaunch();
    EXPECT_EQ(Preferences::GetInt("count"), 3);
    EXPECT_EQ(Preferences::GetString("name"), "Pip");
    EXPECT_EQ(Preferences::GetInt("sound"), 1);
}

}  // namespace
}  // namespace engine
