#include "engine/device/storage/Preferences.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/device/storage/FileSystem.h"
#include "engine/device/storage/FileWriter.h"

namespace engine {
namespace {

using Json = nlohmann::json;

class PreferenceFile {
public:
    PreferenceFile() { Read(); }

    // Null for a missing key.
    Json Get(std::string_view key) const {
        const auto found = _values.find(std::string(key));
        return found == _values.end() || found->second.is_structured() ? Json() : found->second;
    }

    void Set(std::string_view key, Json value) {
        const Json old = Get(key);
        if (old == value && old.is_number_float() == value.is_number_float()) return;
        _values[std::string(key)] = std::move(value);
        Store();
    }

    void Delete(std::string_view key) {
        if (_values.erase(std::string(key)) > 0) Store();
    }

    void Clear() {
        _values.clear();
        _isUnread = false;
        Store();
    }

private:
    // Values set since a read failed take precedence over those that are read.
    void Read() {
        FileSystem& files = FileSystem::Instance();
        try {
            files.MakeRoomFor(_path);
            if (files.Exists(_path)) _values.merge(Json::parse(files.Read(_path)).get<Json::object_t>());
            _isUnread = false;
        } catch (const std::exception& failure) {
            // Told once, not at every change that tries again. A damaged file is lost for good, and the next change
            // stores over it.
            const bool wasUnread = std::exchange(_isUnread, dynamic_cast<const FileUnavailable*>(&failure) != nullptr);
            if (!wasUnread) Log::Error("The preferences could not be read: {}", failure.what());
        }
    }

    // A file that the machine failed to read may well be whole. It is read again at each change, and stored over
    // only once it has been.
    void Store() {
        if (_isUnread) Read();
        if (_isUnread) return;
        const auto store = [path = _path, text = Json(_values).dump(2, ' ', false, Json::error_handler_t::replace)](
                               FileSystem& files) { files.Replace(path, text); };
        FileWriter::Instance().Post(_path, FileSystem::Instance(), store,
                                    [](const std::optional<std::string>& failure) {
                                        if (failure) Log::Error("The preferences could not be stored: {}", *failure);
                                    });
    }

    std::string _path = Device::Instance().dataFolder + "/preferences.json";
    Json::object_t _values;
    bool _isUnread = false;
};

PreferenceFile& File() {
    return Service<PreferenceFile>();
}

}  // namespace

bool Preferences::HasKey(std::string_view key) {
    return !File().Get(key).is_null();
}

void Preferences::DeleteKey(std::string_view key) {
    File().Delete(key);
}

void Preferences::DeleteAll() {
    File().Clear();
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const Json value = File().Get(key);
    return value.is_number_integer() ? value.get<int>() : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const Json value = File().Get(key);
    return value.is_number_float() ? value.get<float>() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const Json value = File().Get(key);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    File().Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    File().Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    File().Set(key, std::string(value));
}

}  // namespace engine
