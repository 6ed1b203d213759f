#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/device/storage/FileSystem.h"

namespace dashmere {

// Bytes that are not what their format says.
class DamagedData : public engine::FileError {
public:
    using FileError::FileError;
};

// Writes the numbers (little-endian) and texts (a 7-bit variable length, then UTF-8) of which saved files are made.
class BinaryWriter {
public:
    void WriteInt32(std::int32_t number) { WriteUnsigned(static_cast<std::uint32_t>(number), sizeof(number)); }
    void WriteUInt32(std::uint32_t number) { WriteUnsigned(number, sizeof(number)); }
    void WriteInt64(std::int64_t number) { WriteUnsigned(static_cast<std::uint64_t>(number), sizeof(number)); }
    void WriteBool(bool value) { WriteUnsigned(value, 1); }
    void WriteString(std::string_view text);
    void WriteBytes(std::string_view bytes) { _bytes += bytes; }

    const std::string& bytes() const { return _bytes; }

private:
    void WriteUnsigned(std::uint64_t number, std::size_t size);

    std::string _bytes;
};

// Reads them back from bytes that must outlive it. Whatever would go past their end throws `DamagedData`.
class BinaryReader {
public:
    explicit BinaryReader(std::string_view bytes) : _rest(bytes) {}

    std::int32_t ReadInt32() { return static_cast<std::int32_t>(ReadUInt32()); }
    std::uint32_t ReadUInt32() { return static_cast<std::uint32_t>(ReadUnsigned(sizeof(std::uint32_t))); }
    std::int64_t ReadInt64() { return static_cast<std::int64_t>(ReadUnsigned(sizeof(std::int64_t))); }
    bool ReadBool() { return ReadUnsigned(1) != 0; }
    std::string ReadString();
    std::string_view ReadBytes(std::size_t count);

    // An Int32 that counts what follows, so it is neither negative nor more than the bytes that are left.
    int ReadCount();

    std::size_t remaining() const { return _rest.size(); }

private:
    std::uint64_t ReadUnsigned(std::size_t size);

    std::string_view _rest;
};

}  // namespace dashmere
