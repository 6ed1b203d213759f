#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class FileSystem;

// Writes files on a thread of its own, so that no frame waits for the disk to store them. Work that is posted under a
// name whose earlier work has not begun takes its place: the latest snapshot wins. What became of each piece of work
// is told on the main thread, by `Poll`, which every frame calls; pausing and quitting wait for all of it.
class FileWriter {
public:
    // Runs on the writer's thread, touching nothing but the files, and throws `FileError` when it fails.
    using Work = std::function<void()>;
    using WorkOn = std::function<void(FileSystem& files)>;
    // Runs on the main thread with the failure's message, or with nothing when the work is done.
    using Done = std::function<void(const std::optional<std::string>& failure)>;

    static FileWriter& Instance();

    FileWriter() = default;
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // Finishes the work that is waiting, but tells no one: those who asked may be gone.
    ~FileWriter();

    void Post(std::string name, Work work, Done done);

    // The same on those files, or, on files that wait for no device, before it returns: once the work in hand is
    // stored and told.
    void Post(std::string name, FileSystem& files, WorkOn work, Done done);

    // Tells what has been finished since.
    void Poll();

    // Returns once everything posted is on the disk, and has been told.
    void Finish();

    // The same, telling no one.
    void WaitUntilStored();

private:
    struct Job {
        std::string name;
        Work work;
        Done done;
    };

    struct Outcome {
        Done done;
        std::optional<std::string> failure;
    };

    void WorkThrough();
    void JoinIfIdle();

    std::mutex _mutex;
    std::condition_variable _idle;
    std::vector<Job> _waiting;
    std::vector<Outcome> _finished;
    bool _isWorking = false;
    std::thread _thread;
};

}  // namespace engine
