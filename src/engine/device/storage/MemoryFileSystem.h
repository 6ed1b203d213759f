#pragma once

#include <functional>
#include <map>

#include "engine/device/storage/FileSystem.h"

namespace engine {

// Files that never reach a disk, and that fail on demand.
class MemoryFileSystem final : public FileSystem {
public:
    struct File {
        std::string bytes;
        DateTime writeTime;
    };

    bool Exists(const std::string& path) override { return files.contains(path); }
    std::string Read(const std::string& path) override;
    void Write(const std::string& path, std::string_view bytes) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Remove(const std::string& path) override;
    std::vector<std::string> List(const std::string& folder) override;
    DateTime WriteTime(const std::string& path) override;
    void SetWriteTime(const std::string& path, DateTime utc) override;
    bool WaitsForADevice() const override { return false; }

    std::map<std::string, File> files;

    // Asked before each operation, by its name. A write that fails leaves half of its bytes, as on a full disk.
    std::function<bool(std::string_view operation, const std::string& path)> shouldFail;

private:
    void Attempt(std::string_view operation, const std::string& path) const;
    File& Open(std::string_view operation, const std::string& path);
};

}  // namespace engine
