#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/device/storage/MemoryFileSystem.h"

namespace engine {

// The test's files in memory, as a device that the file writer's thread stores to: every call passes through `Guard`,
// by which the test decides when and on what terms it goes on.
class GuardedDisk : public FileSystem {
public:
    using Path = const std::string&;

    explicit GuardedDisk(MemoryFileSystem& files) : _files(files) {}

    bool Exists(Path path) override {
        return Guarded([&] { return _files.Exists(path); });
    }
    std::string Read(Path path) override {
        return Guarded([&] { return _files.Read(path); });
    }
    std::vector<std::string> List(Path folder) override {
        return Guarded([&] { return _files.List(folder); });
    }
    DateTime WriteTime(Path path) override {
        return Guarded([&] { return _files.WriteTime(path); });
    }
    void SetWriteTime(Path path, DateTime utc) override {
        Guarded([&] { _files.SetWriteTime(path, utc); });
    }
    void Remove(Path path) override {
        Guarded([&] { _files.Remove(path); });
    }
    void Write(Path path, std::string_view bytes) override {
        Guarded([&] { _files.Write(path, bytes); });
    }
    void Rename(Path from, Path to) override {
        Guarded([&] { _files.Rename(from, to); });
    }

protected:
    // Runs one of the disk's calls, once it may.
    virtual void Guard(const std::function<void()>& call) = 0;

    template <class Call>
    auto Guarded(Call call) -> decltype(call()) {
        if constexpr (std::is_void_v<decltype(call())>) {
            Guard(call);
        } else {
            std::optional<decltype(call())> result;
            Guard([&] { result = call(); });
            return std::move(*result);
        }
    }

    MemoryFileSystem& _files;
};

}  // namespace engine
