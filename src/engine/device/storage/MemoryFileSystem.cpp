/*
 * Stores files in a map keyed by full path, so folders exist only as path prefixes. Every
 * operation defined here passes through `Attempt`, which throws when `shouldFail` says so. Those
 * that need an existing entry reach it through `Open`, which also throws `FileNotFound`, while
 * `Remove` accepts a missing path.
 */
#include "engine/device/storage/MemoryFileSystem.h"

namespace engine {

std::string MemoryFileSystem::Read(const std::string& path) {
    return Open("Read", path).bytes;
}

void MemoryFileSystem::Write(const std::string& path, std::string_view bytes) {
    // The half goes in before `Open` can throw: a failed write of ten bytes leaves the first five,
    // and the old contents are gone.
    files[path] = {std::string(bytes.substr(0, bytes.size() / 2)), DateTime::UtcNow()};
    Open("Write", path).bytes = bytes;
}

void MemoryFileSystem::Rename(const std::string& from, const std::string& to) {
    // The entry is taken out before `to` is assigned, so renaming a path to itself keeps the file.
    // An existing target is replaced, and the write time moves along.
    File moved = std::move(Open("Rename", from));
    files.erase(from);
    files[to] = std::move(moved);
}

void MemoryFileSystem::Remove(const std::string& path) {
    Attempt("Remove", path);
    files.erase(path);
}

std::vector<std::string> MemoryFileSystem::List(const std::string& folder) {
    Attempt("List", folder);
    const std::string prefix = folder.ends_with('/') ? folder : folder + '/';
    std::vector<std::string> names;
    for (const auto& [path, file] : files) {
        // Only direct children count: for `a`, `a/b` is listed as `b`, but `a/b/c` has another
        // slash after the prefix.
        if (path.starts_with(prefix) && path.find('/', prefix.size()) == std::string::npos) {
            names.push_back(path.substr(prefix.size()));
        }
    }
    return names;
}

DateTime MemoryFileSystem::WriteTime(const std::string& path) {
    return Open("WriteTime", path).writeTime;
}

void MemoryFileSystem::SetWriteTime(const std::string& path, DateTime utc) {
    Open("SetWriteTime", path).writeTime = utc;
}

void MemoryFileSystem::Attempt(std::string_view operation, const std::string& path) const {
    if (shouldFail && shouldFail(operation, path)) throw FileError(path + ": " + std::string(operation) + " failed");
}

MemoryFileSystem::File& MemoryFileSystem::Open(std::string_view operation, const std::string& path) {
    Attempt(operation, path);
    const auto found = files.find(path);
    if (found == files.end()) throw FileNotFound(path + ": no such file");
    return found->second;
}

}  // namespace engine
