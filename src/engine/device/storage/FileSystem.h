#pragma once

#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/time/DateTime.h"

namespace engine {

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FileNotFound : public FileError {
public:
    using FileError::FileError;
};

// The machine's failure, not the file's: it ran out of descriptors or memory, or the call was interrupted. The file
// may be whole, and a later try may well succeed.
class FileUnavailable : public FileError {
public:
    using FileError::FileError;
};

// A file larger than the disk keeps: it is neither read nor written, so that nothing is stored that cannot be loaded.
class FileTooLarge : public FileError {
public:
    using FileError::FileError;
};

// One already on the disk that is larger than that, placed there by something else. It is left as it is.
class FileTooLargeToRead : public FileTooLarge {
public:
    using FileTooLarge::FileTooLarge;
};

// Something other than a file stands in the file's place, such as a folder or a pipe, and was not read.
class NotAFile : public FileError {
public:
    using FileError::FileError;
};

// The files that the game writes. Bytes travel in strings, times are UTC, and whatever fails throws `FileError`.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // The disk, unless something else has been provided.
    static FileSystem& Instance();

    virtual bool Exists(const std::string& path) = 0;
    // Whether anything has the name: a folder or a pipe too, which `Exists` does not count as a file.
    virtual bool IsNameTaken(const std::string& path) { return Exists(path); }
    // Whether the name is a file's own. `Exists` also counts a link to a file, which may be read but would lead a write
    // elsewhere.
    virtual bool IsFileItself(const std::string& path) { return Exists(path); }
    virtual std::string Read(const std::string& path) = 0;

    // Reads only a file, and throws `NotAFile` for anything else in its place: for a reader that must never wait, as
    // it would on a pipe that has a writer. The disk judges what it has opened, so that nothing slips in between.
    virtual std::string ReadFile(const std::string& path);

    // Makes the folder if need be, and returns once the bytes are stored. The file is made afresh, in the place of
    // whatever had the name, so that nothing is written through a link or into a file that another name shares. A
    // failure may leave the file cut short.
    virtual void Write(const std::string& path, std::string_view bytes) = 0;

    // Takes the place of a file that is already at `to`, in one step.
    virtual void Rename(const std::string& from, const std::string& to) = 0;

    // A file that is not there is no failure.
    virtual void Remove(const std::string& path) = 0;

    // The names of the files in a folder, sorted; none when there is no such folder.
    virtual std::vector<std::string> List(const std::string& folder) = 0;

    virtual DateTime WriteTime(const std::string& path) = 0;
    virtual void SetWriteTime(const std::string& path, DateTime utc) = 0;

    // Whether storing waits for a device, which makes it worth a thread of its own.
    virtual bool WaitsForADevice() const { return true; }

    struct Replacement {
        std::string path;
        std::string_view bytes;
        std::optional<DateTime> writeTime;
    };

    // Writes a file so that, whatever goes wrong and whenever, it holds either all its old bytes or all the new.
    void Replace(const std::string& path, std::string_view bytes, std::optional<DateTime> writeTime = {});

    // The same for several files, all written whole beside their places before any takes its place, so that a write
    // that fails, such as one too large or one on a machine short of descriptors, leaves every file as it was. Only a
    // rename that fails, which takes no room, or a kill between two renames can leave some of them new and others old.
    void Replace(std::span<const Replacement> files);

    // Renames whatever has the name to "unreadable-1-" and the name, or the first number that is free, so that nothing
    // written later overwrites what a person might still recover. Returns the new name; nothing when nothing had it.
    std::optional<std::string> SetAside(const std::string& path);

    // Sets aside a folder, a pipe, a link or anything else but a file that stands at the path or at its draft, where
    // `Replace` could never put the file, or would put it elsewhere. Each is a warning in the log, or told to `warn`,
    // which may keep it for the main thread.
    void MakeRoomFor(const std::string& path, const std::function<void(std::string line)>& warn = {});
};

class DiskFileSystem final : public FileSystem {
public:
    bool Exists(const std::string& path) override;
    bool IsNameTaken(const std::string& path) override;
    bool IsFileItself(const std::string& path) override;
    std::string Read(const std::string& path) override;
    std::string ReadFile(const std::string& path) override;
    void Write(const std::string& path, std::string_view bytes) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Remove(const std::string& path) override;
    std::vector<std::string> List(const std::string& folder) override;
    DateTime WriteTime(const std::string& path) override;
    void SetWriteTime(const std::string& path, DateTime utc) override;
};

}  // namespace engine
