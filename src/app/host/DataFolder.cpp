/*
 * Creates the folder, resolves its absolute path and takes an exclusive lock on a file inside it,
 * which the open descriptor holds until the destructor closes it.
 */
#include "app/host/DataFolder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

namespace dashmere {

namespace fs = std::filesystem;

DataFolder::DataFolder(const std::string& path) {
    std::error_code failure;
    fs::create_directories(path, failure);
    // The folder must exist before its path can be resolved. Each step is skipped once one has
    // failed, so the message gives the first cause.
    if (!failure) _path = fs::canonical(path, failure);
    if (!failure && access(_path.c_str(), W_OK) != 0) failure.assign(errno, std::generic_category());
    if (failure) {
        throw std::runtime_error(fmt::format("the data folder {} cannot be written: {}", path, failure.message()));
    }

    const std::string lock = _path + "/.lock";
    _lock = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (_lock < 0) {
        throw std::runtime_error(fmt::format("the data folder's lock {} cannot be opened: {}", lock,
                                             std::generic_category().message(errno)));
    }

    // The system lifts the lock when the process ends, however it ends.
    if (flock(_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // Closed by hand, because the destructor does not run for a constructor that throws.
        close(_lock);
        throw std::runtime_error(fmt::format("another copy of the game is using the data folder {}", path));
    }
}

DataFolder::~DataFolder() {
    close(_lock);
}

}  // namespace dashmere
