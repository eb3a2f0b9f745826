#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace tavrolin {

using Byte = std::uint8_t;
using Word = std::uint16_t;
using Longint = std::int32_t;

constexpr Byte LowByte(Word word) {
    return static_cast<Byte>(word);
}

constexpr Byte HighByte(Word word) {
    return static_cast<Byte>(word >> 8);
}

constexpr Word MakeWord(Byte high, Byte low) {
    return static_cast<Word>(high << 8 | low);
}

// Little-endian fields of a stored record. The field must lie inside the bytes.

constexpr Word GetWord(std::span<const Byte> bytes, std::size_t offset) {
    return MakeWord(bytes[offset + 1], bytes[offset]);
}

constexpr Longint GetLongint(std::span<const Byte> bytes, std::size_t offset) {
    const std::uint32_t high = GetWord(bytes, offset + 2);
    return static_cast<Longint>(high << 16 | GetWord(bytes, offset));
}

constexpr void PutWord(std::span<Byte> bytes, std::size_t offset, Word value) {
    bytes[offset] = LowByte(value);
    bytes[offset + 1] = HighByte(value);
}

constexpr void PutLongint(std::span<Byte> bytes, std::size_t offset, Longint value) {
    PutWord(bytes, offset, static_cast<Word>(value));
    PutWord(bytes, offset + 2, static_cast<Word>(value >> 16));
}

/// The characters of a text, seen as bytes.
inline std::span<const Byte> AsBytes(std::string_view text) {
    return {reinterpret_cast<const Byte*>(text.data()), text.size()};
}

/// Bytes, seen as the characters of a text.
inline std::string_view AsText(std::span<const Byte> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

} // namespace tavrolin
