/*
 * Finds, reads and parses data files below one folder. Overrides lie in memory and win over the
 * disk in `Exists`, `Read` and thus `Document`, but `List` sees only the disk. Parsed documents
 * are kept by path until an override replaces them.
 */
#include "engine/assets/Content.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/Services.h"

namespace engine {

namespace fs = std::filesystem;

// Two steps up from the program file: /opt/game/bin/run leads to /opt/game/share/dashmere.
Content::Content() : _folder(fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/dashmere") {}

Content& Content::Instance() {
    return Service<Content>();
}

std::string Content::PathOf(std::string_view path) const {
    // Any two dots in a row are refused, so even "a..b" throws.
    if (path.find("..") != std::string_view::npos) throw ContentError(fmt::format("{}: is not a content path", path));
    return fmt::format("{}/{}", _folder, path);
}

bool Content::Exists(std::string_view path) const {
    std::error_code ignored;
    // The error code turns a missing file into false, but a refused path still throws unless it is
    // overridden.
    return _overrides.contains(path) || fs::is_regular_file(PathOf(path), ignored);
}

std::string Content::Read(std::string_view path) const {
    if (const auto found = _overrides.find(path); found != _overrides.end()) return found->second;
    const std::ifstream file(PathOf(path), std::ios::binary);
    if (!file) throw ContentError(fmt::format("{}: cannot be read", path));
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

Value Content::Document(std::string_view path) {
    auto found = _documents.find(path);
    // A file that fails to read or parse throws before it is stored, so the next call tries again.
    if (found == _documents.end()) found = _documents.emplace(path, Value::Parse(Read(path), std::string(path))).first;
    return found->second;
}

std::vector<std::string> Content::List(std::string_view folder, std::string_view extension) const {
    const fs::path root = PathOf(folder);
    std::vector<std::string> names;
    std::error_code missingFolder;
    // With the error code, a folder that is missing gives an empty list instead of an exception.
    for (const auto& entry : fs::recursive_directory_iterator(root, missingFolder)) {
        const fs::path& file = entry.path();
        // `extension` includes its dot. Subfolders stay in the name, so one/two.yaml becomes
        // one/two.
        if (file.extension() == extension) names.push_back(file.lexically_relative(root).replace_extension());
    }
    // Directory order is unspecified, so sorting makes the result repeatable.
    std::ranges::sort(names);
    return names;
}

void Content::Override(const std::string& path, std::string bytes) {
    _overrides[path] = std::move(bytes);
    // Without this, `Document` would go on returning the earlier parse.
    _documents.erase(path);
}

}  // namespace engine
