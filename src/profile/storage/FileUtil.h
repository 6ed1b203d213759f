#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/OrderedMap.h"
#include "engine/device/storage/FileWriter.h"
#include "profile/storage/Binary.h"

namespace dashmere {

// The container of every saved file: a payload under a salted digest, as one file or as numbered copies ("slots")
// that take turns. docs/saves.md has the format.
class FileUtil {
public:
    static constexpr int NO_SLOT = -1;

    // A save writes `redundancy` + 1 copies into a rotation of `slots`. With neither, it writes the path itself.
    struct Destination {
        std::string path;
        int redundancy = 0;
        int slots = 0;
    };

    // A copy that fails is logged and leaves its slot as it was. Throws `engine::FileError` when all of them do, and
    // `engine::FileUnavailable`, writing nothing, while the machine's failure to read the file at its last load has
    // left what it holds unknown. A copy that the machine failed to read while another was good is passed over, and
    // the copies go to the other slots.
    static void Save(const Destination& destination, std::string_view secret, std::string_view data,
                     const std::optional<Destination>& alternate = {});

    // The same, with the copies written on the file writer's thread where the files wait for a device, in slots and at
    // times chosen there, after every earlier save has landed. `done` is told on the main thread how it went, unless a
    // later save to the same destination has taken its place before it began.
    static void SaveInBackground(const Destination& destination, std::string_view secret, std::string_view data,
                                 engine::FileWriter::Done done);

    // The payload of the newest good copy. A copy that the machine failed to read is passed over, and kept from every
    // save and set-aside until a load reads it; a damaged one that the search meets is set aside. Throws
    // `engine::FileNotFound` when there is no copy at all, `engine::FileUnavailable` when none is good and the machine
    // failed to read one, which keeps the file from every save until a load reads it, and `engine::FileError` when
    // none is good, after setting them all aside.
    static std::string Load(const std::string& path, std::string_view secret,
                            const std::optional<std::string>& alternatePath = {},
                            bool useLastModifiedPathIfNoSlots = false);

    // Nothing, with an error in the log, for a copy that is damaged or cannot be read.
    static std::optional<std::string> TryLoadFile(const std::string& path, std::string_view secret);

    // Renames every copy, and whatever else is in the file's place, so that no later save overwrites what a person
    // might still recover. A file that a save would keep, as above, is kept here too.
    static void SetAside(const std::string& path);

    // The copies of a path, newest first.
    static std::vector<std::string> GetFilesForPath(const std::string& path, bool slotsOnly);
    static int GetSlotForPath(std::string_view path);

    // With `fixTimestamps`, copies that are dated in the future are first moved back, keeping their order.
    static int GetMostRecentSlot(const std::string& path, bool fixTimestamps);

    // Maps inside a payload. An enumeration is written by name, and a name that it does not have is dropped.

    static void WriteStringStringDictionary(BinaryWriter& writer,
                                            const engine::OrderedMap<std::string, std::string>& map);
    static engine::OrderedMap<std::string, std::string> ReadStringStringDictionary(BinaryReader& reader);

    template <engine::NamedEnum E>
    static void WriteEnumStringDictionary(BinaryWriter& writer, const engine::OrderedMap<E, std::string>& map) {
        WriteEnumDictionary(writer, map, &BinaryWriter::WriteString);
    }

    template <engine::NamedEnum E>
    static engine::OrderedMap<E, std::string> ReadEnumStringDictionary(BinaryReader& reader) {
        return ReadEnumDictionary<E>(reader, engine::Case::Exact, &BinaryReader::ReadString);
    }

    template <engine::NamedEnum E>
    static void WriteEnumIntDictionary(BinaryWriter& writer, const engine::OrderedMap<E, int>& map) {
        WriteEnumDictionary(writer, map, &BinaryWriter::WriteInt32);
    }

    template <engine::NamedEnum E>
    static engine::OrderedMap<E, int> ReadEnumIntDictionary(BinaryReader& reader) {
        return ReadEnumDictionary<E>(reader, engine::Case::Ignore, &BinaryReader::ReadInt32);
    }

private:
    static void WriteEnumDictionary(BinaryWriter& writer, const auto& map, auto writeValue) {
        writer.WriteInt32(static_cast<int>(map.size()));
        for (const auto& [key, value] : map) {
            writer.WriteString(engine::NameOf(key));
            (writer.*writeValue)(value);
        }
    }

    template <class E, class T>
    static engine::OrderedMap<E, T> ReadEnumDictionary(BinaryReader& reader, engine::Case matching,
                                                       T (BinaryReader::*readValue)()) {
        engine::OrderedMap<E, T> map;
        for (int left = reader.ReadCount(); left > 0; --left) {
            const std::optional<E> key = engine::EnumByName<E>(reader.ReadString(), matching);
            T value = (reader.*readValue)();
            if (key) map[*key] = std::move(value);
        }
        return map;
    }
};

}  // namespace dashmere
