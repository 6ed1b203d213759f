/*
 * Writes and reads numbers and texts as bytes, lowest byte first. A text is preceded by its length
 * in groups of 7 bits. All reading shown here passes through ReadBytes, which checks the bounds
 * and moves the position on.
 */
#include "profile/storage/Binary.h"

namespace dashmere {
namespace {

constexpr int LENGTH_BITS_PER_BYTE = 7;
constexpr std::size_t MORE_FOLLOWS = 0x80;
constexpr int MOST_LENGTH_BYTES = 5;

}  // namespace

void BinaryWriter::WriteString(std::string_view text) {
    std::size_t length = text.size();
    // The high bit says another byte follows: length 300 is written as 0xAC 0x02.
    for (; length >= MORE_FOLLOWS; length >>= LENGTH_BITS_PER_BYTE) WriteUnsigned(length | MORE_FOLLOWS, 1);
    WriteUnsigned(length, 1);
    WriteBytes(text);
}

void BinaryWriter::WriteUnsigned(std::uint64_t number, std::size_t size) {
    for (std::size_t index = 0; index < size; ++index) _bytes += static_cast<char>(number >> 8 * index);
}

std::string BinaryReader::ReadString() {
    std::size_t length = 0;
    // The limit keeps damaged data from extending the length and its shift forever; five bytes
    // hold 35 bits.
    for (int index = 0; index < MOST_LENGTH_BYTES; ++index) {
        const std::uint64_t byte = ReadUnsigned(1);
        length |= (byte & ~MORE_FOLLOWS) << LENGTH_BITS_PER_BYTE * index;
        if (byte < MORE_FOLLOWS) return std::string(ReadBytes(length));
    }
    throw DamagedData("A text's length has no end");
}

std::string_view BinaryReader::ReadBytes(std::size_t count) {
    // Checked before anything is consumed, so a failed read leaves the position unchanged.
    if (count > remaining()) throw DamagedData("The data ends too early");
    const std::string_view bytes = _rest.substr(0, count);
    _rest.remove_prefix(count);
    return bytes;
}

int BinaryReader::ReadCount() {
    const int count = ReadInt32();
    // Even one-byte items could not fill a count above the bytes left, so it is refused before a
    // caller relies on it.
    if (count < 0 || static_cast<std::size_t>(count) > remaining()) throw DamagedData("A count is out of range");
    return count;
}

std::uint64_t BinaryReader::ReadUnsigned(std::size_t size) {
    const std::string_view bytes = ReadBytes(size);
    std::uint64_t number = 0;
    for (std::size_t index = 0; index < size; ++index) {
        // Without the unsigned char cast, a byte from 0x80 up could be sign-extended and set all
        // higher bits.
        number |= std::uint64_t{static_cast<unsigned char>(bytes[index])} << 8 * index;
    }
    return number;
}

}  // namespace dashmere
