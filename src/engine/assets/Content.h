#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Value.h"

namespace engine {

// The game's read-only data: "content/..." as people write it and "art/..." as the build bakes it.
class Content {
public:
    // The data at ../share/dashmere, seen from the running program.
    Content();
    explicit Content(std::string folder) : _folder(std::move(folder)) {}

    static Content& Instance();

    // Where the file is on disk. A path that would leave the data folder is refused.
    std::string PathOf(std::string_view path) const;

    bool Exists(std::string_view path) const;

    // The file's bytes. Throws `ContentError` when it cannot be read.
    std::string Read(std::string_view path) const;

    // A YAML file, read once.
    Value Document(std::string_view path);

    // The files below a folder that end in `extension`, without the folder and the extension, sorted.
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

    // Lays a file over whatever is on disk under that path.
    void Override(const std::string& path, std::string bytes);

private:
    std::string _folder;
    std::map<std::string, std::string, std::less<>> _overrides;
    std::map<std::string, Value, std::less<>> _documents;
};

}  // namespace engine
