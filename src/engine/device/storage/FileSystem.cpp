#include "engine/device/storage/FileSystem.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/base/text/Numbers.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t NANOSECONDS_PER_TICK = 100;

// Nothing that the game writes comes near this; a larger file is not worth the memory.
constexpr std::size_t LARGEST_FILE = 64 << 20;

bool IsTheMachines(int error) {
    return error == EMFILE || error == ENFILE || error == ENOMEM || error == ENOBUFS || error == EAGAIN ||
           error == EINTR;
}

[[noreturn]] void Fail(const std::string& path, int error = errno) {
    const std::string message = path + ": " + std::generic_category().message(error);
    if (error == ENOENT) throw FileNotFound(message);
    if (IsTheMachines(error)) throw FileUnavailable(message);
    if (error == EFBIG) throw FileTooLarge(message);
    throw FileError(message);
}

// A file to write is made afresh, never opened where it stands: a link would lead the bytes elsewhere, and a file that
// has another name too would change under that one. What has the name goes only once the open has found it in the way,
// so that a machine short of descriptors leaves it as it was. Whatever takes the name in between fails the open.
int CreateAfresh(const std::string& path) {
    constexpr int AFRESH = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    const int descriptor = open(path.c_str(), AFRESH, 0600);
    if (descriptor >= 0 || errno != EEXIST || unlink(path.c_str()) != 0) return descriptor;
    return open(path.c_str(), AFRESH, 0600);
}

class OpenFile {
public:
    struct Afresh {};

    OpenFile(const std::string& path, int flags) : _descriptor(open(path.c_str(), flags | O_CLOEXEC, 0600)) {
        if (_descriptor < 0) Fail(path);
    }
    OpenFile(const std::string& path, Afresh) : _descriptor(CreateAfresh(path)) {
        if (_descriptor < 0) Fail(path);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(_descriptor); }

    int descriptor() const { return _descriptor; }

    std::string ReadAll(const std::string& path) const {
        std::string bytes;
        std::array<char, 16384> buffer{};
        while (const ssize_t count = read(_descriptor, buffer.data(), buffer.size())) {
            if (count < 0 && errno != EINTR) Fail(path);
            if (count > 0) bytes.append(buffer.data(), static_cast<std::size_t>(count));
            if (bytes.size() > LARGEST_FILE) {
                throw FileTooLargeToRead(
                    fmt::format("{}: larger than the {} MiB that is read", path, LARGEST_FILE >> 20));
            }
        }
        return bytes;
    }

private:
    int _descriptor;
};

// A rename lasts through a power cut only once its folder is stored. Not every file system can be asked to.
void SyncFolderOf(const std::string& path) {
    const int folder = open(fs::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    fsync(folder);
    close(folder);
}

NotAFile NotAFileAt(const std::string& path) {
    return NotAFile(path + ": not a file");
}

std::string DraftOf(const std::string& path) {
    return path + ".tmp";
}

}  // namespace

FileSystem& FileSystem::Instance() {
    if (FileSystem* provided = FindService<FileSystem>()) return *provided;
    return ProvideNew<FileSystem, DiskFileSystem>();
}

std::string FileSystem::ReadFile(const std::string& path) {
    if (IsNameTaken(path) && !Exists(path)) throw NotAFileAt(path);
    return Read(path);
}

void FileSystem::Replace(const std::string& path, std::string_view bytes, std::optional<DateTime> writeTime) {
    const Replacement file{path, bytes, writeTime};
    Replace(std::span(&file, 1));
}

void FileSystem::Replace(std::span<const Replacement> files) {
    try {
        for (const Replacement& file : files) {
            Write(DraftOf(file.path), file.bytes);
            if (file.writeTime) SetWriteTime(DraftOf(file.path), *file.writeTime);
        }
        for (const Replacement& file : files) Rename(DraftOf(file.path), file.path);
    } catch (const FileError&) {
        for (const Replacement& file : files) {
            try {
                Remove(DraftOf(file.path));
            } catch (const FileError&) {
                // The first failure is the one to report, and the next attempt overwrites the draft.
            }
        }
        throw;
    }
}

std::optional<std::string> FileSystem::SetAside(const std::string& path) {
    const fs::path name(path);
    const auto asideName = [&](int number) {
        return (name.parent_path() / fmt::format("unreadable-{}-{}", number, name.filename().string())).string();
    };
    int number = 1;
    // One set aside before may be a folder, which a file cannot take the place of.
    while (IsNameTaken(asideName(number))) ++number;
    try {
        Rename(path, asideName(number));
        return asideName(number);
    } catch (const FileNotFound&) {
        return std::nullopt;
    }
}

void FileSystem::MakeRoomFor(const std::string& path, const std::function<void(std::string line)>& warn) {
    for (const std::string& name : {path, DraftOf(path)}) {
        if (IsFileItself(name) || !IsNameTaken(name)) continue;
        if (const std::optional<std::string> aside = SetAside(name)) {
            const std::string line = fmt::format("{} is not a file, and is set aside as {}", name, *aside);
            warn ? warn(line) : Log::Warning(line);
        }
    }
}

bool DiskFileSystem::Exists(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool DiskFileSystem::IsNameTaken(const std::string& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

bool DiskFileSystem::IsFileItself(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(fs::symlink_status(path, ignored));
}

std::string DiskFileSystem::Read(const std::string& path) {
    // Opening a pipe would otherwise wait for a writer for ever. Reading one waits for its writer, if it has one, to
    // finish, as a pipe from the shell needs; with none, it is empty.
    const OpenFile file(path, O_RDONLY | O_NONBLOCK);
    fcntl(file.descriptor(), F_SETFL, fcntl(file.descriptor(), F_GETFL) & ~O_NONBLOCK);
    return file.ReadAll(path);
}

// A socket cannot even be opened. What is opened is judged again, as something else may have taken the name since.
std::string DiskFileSystem::ReadFile(const std::string& path) {
    if (IsNameTaken(path) && !Exists(path)) throw NotAFileAt(path);
    const OpenFile file(path, O_RDONLY | O_NONBLOCK);
    struct stat status {};
    if (fstat(file.descriptor(), &status) != 0) Fail(path);
    if (!S_ISREG(status.st_mode)) throw NotAFileAt(path);
    return file.ReadAll(path);
}

void DiskFileSystem::Write(const std::string& path, std::string_view bytes) {
    if (bytes.size() > LARGEST_FILE) Fail(path, EFBIG);
    std::error_code reportedByOpening;
    fs::create_directories(fs::path(path).parent_path(), reportedByOpening);

    const OpenFile file(path, OpenFile::Afresh{});
    while (!bytes.empty()) {
        const ssize_t count = write(file.descriptor(), bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) Fail(path);
        if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    if (fsync(file.descriptor()) != 0) Fail(path);
}

void DiskFileSystem::Rename(const std::string& from, const std::string& to) {
    // A folder at `to` is what stands in the way, not the file that was to take its place.
    if (rename(from.c_str(), to.c_str()) != 0) Fail(errno == EISDIR || errno == ENOTEMPTY ? to : from);
    SyncFolderOf(to);
}

void DiskFileSystem::Remove(const std::string& path) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail(path);
}

std::vector<std::string> DiskFileSystem::List(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (Exists(entry->path())) names.push_back(entry->path().filename());
    }
    if (error && error != std::errc::no_such_file_or_directory) Fail(folder, error.value());
    std::ranges::sort(names);
    return names;
}

DateTime DiskFileSystem::WriteTime(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) Fail(path);
    return DateTime::UnixEpoch() + TimeSpan(SaturatingMultiply(status.st_mtim.tv_sec, TimeSpan::TICKS_PER_SECOND)) +
           TimeSpan(status.st_mtim.tv_nsec / NANOSECONDS_PER_TICK);
}

void DiskFileSystem::SetWriteTime(const std::string& path, DateTime utc) {
    const std::int64_t fraction = utc.ticks() % TimeSpan::TICKS_PER_SECOND;
    const timespec times[] = {{0, UTIME_OMIT},
                              {(utc - TimeSpan(fraction)).unixSeconds(), fraction * NANOSECONDS_PER_TICK}};
    if (utimensat(AT_FDCWD, path.c_str(), times, 0) != 0) Fail(path);
}

}  // namespace engine
