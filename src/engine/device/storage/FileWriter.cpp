#include "engine/device/storage/FileWriter.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/base/Services.h"
#include "engine/device/storage/FileSystem.h"

namespace engine {

FileWriter& FileWriter::Instance() {
    return Service<FileWriter>();
}

FileWriter::~FileWriter() {
    WaitUntilStored();
}

void FileWriter::Post(std::string name, Work work, Done done) {
    const std::scoped_lock lock(_mutex);
    const auto earlier = std::ranges::find(_waiting, name, &Job::name);
    if (earlier != _waiting.end()) {
        *earlier = {std::move(name), std::move(work), std::move(done)};
        return;
    }
    _waiting.push_back({std::move(name), std::move(work), std::move(done)});
    if (std::exchange(_isWorking, true)) return;
    // The thread before has nothing left to do, and ends if it has not yet.
    if (_thread.joinable()) _thread.join();
    _thread = std::thread(&FileWriter::WorkThrough, this);
}

void FileWriter::Post(std::string name, FileSystem& files, WorkOn work, Done done) {
    if (files.WaitsForADevice()) {
        return Post(
            std::move(name), [&files, work = std::move(work)] { work(files); }, std::move(done));
    }
    // Work in hand would otherwise still be writing while this plans its own, and be told after it.
    Finish();
    std::optional<std::string> failure;
    try {
        work(files);
    } catch (const FileError& error) {
        failure = error.what();
    }
    if (done) done(failure);
}

void FileWriter::Poll() {
    JoinIfIdle();
    std::vector<Outcome> finished;
    {
        const std::scoped_lock lock(_mutex);
        finished.swap(_finished);
    }
    for (const Outcome& outcome : finished) {
        if (outcome.done) outcome.done(outcome.failure);
    }
}

void FileWriter::Finish() {
    WaitUntilStored();
    Poll();
}

void FileWriter::WaitUntilStored() {
    {
        std::unique_lock lock(_mutex);
        _idle.wait(lock, [this] { return !_isWorking; });
    }
    JoinIfIdle();
}

// A thread only while there is work, so that none is left idle when the process is copied.
void FileWriter::JoinIfIdle() {
    std::unique_lock lock(_mutex);
    if (_isWorking || !_thread.joinable()) return;
    std::thread ended = std::move(_thread);
    lock.unlock();
    ended.join();
}

void FileWriter::WorkThrough() {
    std::unique_lock lock(_mutex);
    while (!_waiting.empty()) {
        Job job = std::move(_waiting.front());
        _waiting.erase(_waiting.begin());
        lock.unlock();
        std::optional<std::string> failure;
        try {
            job.work();
        } catch (const std::exception& error) {
            failure = error.what();
        }
        lock.lock();
        _finished.push_back({std::move(job.done), std::move(failure)});
    }
    _isWorking = false;
    _idle.notify_all();
}

}  // namespace engine
