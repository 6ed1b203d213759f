#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/device/storage/FileSystem.h"
#include "support/engine/EngineTest.h"

// What the disk does when the machine or the file is at the end of what it allows.
namespace engine {
namespace {

// As the disk keeps.
constexpr std::size_t LARGEST_FILE = 64 << 20;

class DiskLimitsTest : public EngineTest {
public:
    DiskLimitsTest() { EXPECT_TRUE(mkdtemp(folder.data())); }
    ~DiskLimitsTest() override { std::filesystem::remove_all(folder); }

protected:
    // A file of that many bytes, made at once: it has no blocks of its own.
    std::string SparseFile(std::size_t size) const {
        std::string path = folder + "/sparse";
        std::ofstream(path).close();
        std::filesystem::resize_file(path, size);
        return path;
    }

    std::string folder = testing::TempDir() + "dashmere-XXXXXX";
    DiskFileSystem disk;
};

bool FailsForTheMachine(const std::function<void()>& attempt) {
    try {
        attempt();
    } catch (const FileUnavailable&) {
        return true;
    } catch (const FileError&) {
    }
    return false;
}

// Run in a copy of this process, which takes every descriptor that it may have. It exits with a bit for each attempt
// that did not fail as the machine's failure: 1 for the read, 2 for the write.
[[noreturn]] void TryWithoutDescriptors(const std::string& path) {
    constexpr rlim_t FEW = 256;
    const rlimit few{.rlim_cur = FEW, .rlim_max = FEW};
    setrlimit(RLIMIT_NOFILE, &few);
    while (dup(STDERR_FILENO) >= 0) {
    }
    DiskFileSystem disk;
    const bool isRead = FailsForTheMachine([&] { disk.Read(path); });
    const bool isWritten = FailsForTheMachine([&] { disk.Write(path, "lost"); });
    _exit((isRead ? 0 : 1) | (isWritten ? 0 : 2));
}

TEST_F(DiskLimitsTest, AMachineWithNoDescriptorsLeftIsNoFaultOfTheFile) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizers' check of a type that they have not met takes descriptors";
#endif
    const std::string path = folder + "/whole";
    disk.Replace(path, "whole");
    const pid_t copy = fork();
    if (copy == 0) TryWithoutDescriptors(path);
    int status = 0;
    ASSERT_EQ(waitpid(copy, &status, 0), copy);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the read, 2: the write";
    EXPECT_EQ(disk.Read(path), "whole");
}

TEST_F(DiskLimitsTest, TheDiskWritesNoFileThatItWouldNotRead) {
    EXPECT_EQ(disk.Read(SparseFile(LARGEST_FILE)).size(), LARGEST_FILE);
    EXPECT_THROW(disk.Read(SparseFile(LARGEST_FILE + 1)), FileTooLarge);

    const std::string path = folder + "/file";
    std::string bytes(LARGEST_FILE, 'b');
    disk.Replace(path, bytes);
    bytes += 'b';
    EXPECT_THROW(disk.Replace(path, bytes), FileTooLarge);
    EXPECT_EQ(disk.Read(path).size(), LARGEST_FILE);
    EXPECT_THAT(disk.List(folder), testing::ElementsAre("file", "sparse"));
}

}  // namespace
}  // namespace engine
