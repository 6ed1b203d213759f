/*
 * Checks in what order a background file writer stores posted work, and when it tells the callers
 * what became of it. The first two tests build a writer of their own and hold its thread inside a
 * job with promises, so that more work is posted at a known moment. Disk gathers the writes under
 * a lock, as they may come from either thread. The last test uses the engine's shared writer and
 * lets frames, a pause and an explicit wait pass.
 */
#include <chrono>
#include <future>
#include <map>
#include <thread>

#include "engine/device/storage/FileSystem.h"
#include "engine/device/storage/FileWriter.h"
#include "engine/device/storage/MemoryFileSystem.h"
#include "engine/scene/Application.h"
#include "support/engine/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::Pair;

// What the writer's thread stored, in the order it did.
class Disk {
public:
    // The returned work copies the name and snapshot but keeps a pointer to this Disk, so the Disk
    // must outlive any writer it is posted to.
    FileWriter::Work Store(std::string name, int snapshot) {
        return [=, this] {
            const std::scoped_lock lock(_mutex);
            _writes.emplace_back(name, snapshot);
        };
    }

    std::vector<std::pair<std::string, int>> writes() {
        const std::scoped_lock lock(_mutex);
        return _writes;
    }

private:
    std::mutex _mutex;
    std::vector<std::pair<std::string, int>> _writes;
};

TEST(FileWriterTest, OnlyTheLatestWaitingSnapshotOfAFileIsWrittenAndNoneIsLostWhenTheWriterGoes) {
    // These stand outside the writer's scope because its last work still uses them while it is
    // being destroyed.
    Disk disk;
    std::promise<void> begun, opened;
    int told = 0;
    {
        FileWriter writer;
        writer.Post(
            "profile",
            [&, store = disk.Store("profile", 1)] {
                begun.set_value();
                opened.get_future().wait();
                store();
            },
            nullptr);
        begun.get_future().wait();
        // Snapshot 1 is in hand by now, so 2 and 3 both wait. 3 takes the place of 2, and the disk
        // sees 1, 3.
        for (const int snapshot : {2, 3}) {
            writer.Post("profile", disk.Store("profile", snapshot), [&](const auto&) { ++told; });
        }
        writer.Post("settings", disk.Store("settings", 1), nullptr);
        // Must come before the scope ends: the first work waits for this, and the writer would
        // wait for that work for ever.
        opened.set_value();
    }
    EXPECT_THAT(disk.writes(), ElementsAre(Pair("profile", 1), Pair("profile", 3), Pair("settings", 1)));
    EXPECT_EQ(told, 0) << "those who asked may be gone";
}

// Work on files that wait for no device is done at once, but never beside work that is still on the writer's thread,
// which would otherwise land after it.
TEST(FileWriterTest, WorkOnFilesThatWaitForNoDeviceIsDoneOnceTheWorkInHandIsStoredAndTold) {
    Disk disk;
    MemoryFileSystem memory;
    std::promise<void> begun, overtaken;
    std::vector<int> told;
    FileWriter writer;
    writer.Post(
        "profile",
        [&, store = disk.Store("profile", 1)] {
            begun.set_value();
            // Long enough for the next work to begin, if it does not wait; when it waits, this runs out.
            overtaken.get_future().wait_for(std::chrono::milliseconds(200));
            store();
        },
        [&](const auto&) { told.push_back(1); });
    // Makes sure that the first work has left the queue and is running when the second is posted.
    begun.get_future().wait();
    // The writes are checked right after this call with no further wait, so both works and both
    // tellings must be over when it returns.
    writer.Post(
        "profile", memory,
        [&, store = disk.Store("profile", 2)](FileSystem&) {
            overtaken.set_value();
            store();
        },
        [&](const auto&) { told.push_back(2); });
    EXPECT_THAT(disk.writes(), ElementsAre(Pair("profile", 1), Pair("profile", 2)));
    EXPECT_THAT(told, ElementsAre(1, 2));
}

using FileWriterInAGameTest = EngineTest;

TEST_F(FileWriterInAGameTest, WhatBecameOfTheWorkIsToldInALaterFrameOrAtAPauseOnTheMainThread) {
    std::vector<std::pair<std::thread::id, std::optional<std::string>>> told;
    const auto tell = [&](const std::optional<std::string>& failure) {
        told.emplace_back(std::this_thread::get_id(), failure);
    };
    FileWriter::Instance().Post(
        "full", [] { throw FileError("No space left on device"); }, tell);
    FileWriter::Instance().Post(
        "fine", [] {}, tell);
    // The works may have run by now, but no frame has passed, so nothing is told. That is why the
    // list needs no lock.
    EXPECT_TRUE(told.empty());

    Application::Current().SetPaused(true);
    const auto here = std::this_thread::get_id();
    EXPECT_THAT(told, ElementsAre(Pair(here, "No space left on device"), Pair(here, std::nullopt)));

    Application::Current().SetPaused(false);
    FileWriter::Instance().Post(
        "fine", [] {}, tell);
    // Waits for the storing alone: the count stays at 2 until the next frame tells the third
    // result.
    FileWriter::Instance().WaitUntilStored();
    EXPECT_EQ(told.size(), 2);
    Step();
    EXPECT_EQ(told.size(), 3);
}

}  // namespace
}  // namespace engine
