#pragma once

#include <string>

namespace dashmere {

// The folder of saves and preferences, held against other copies of the game for as long as this lives.
class DataFolder {
public:
    // Makes the folder if need be. Throws when it cannot be written or another copy holds it.
    explicit DataFolder(const std::string& path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    // Absolute, without a closing slash.
    const std::string& path() const { return _path; }

private:
    std::string _path;
    int _lock = -1;
};

}  // namespace dashmere
