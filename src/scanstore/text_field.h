#pragma once

#include "platform/base/bytes.h"

#include <algorithm>

namespace tavrolin {

/// A text in a stored record: a length byte and room for Capacity characters.
struct TTextField {
    std::size_t Offset;
    std::size_t Capacity;
};

/// Cuts the text to fit, and leaves the bytes behind it as they are.
inline void PutText(std::span<Byte> bytes, TTextField field, std::string_view text) {
    text = text.substr(0, field.Capacity);
    bytes[field.Offset] = static_cast<Byte>(text.size());
    std::ranges::copy(AsBytes(text), &bytes[field.Offset + 1]);
}

/// Never reaches beyond the field, whatever its length byte says.
inline std::string_view GetText(std::span<const Byte> bytes, TTextField field) {
    return AsText(bytes.subspan(field.Offset + 1, field.Capacity)).substr(0, bytes[field.Offset]);
}

/// False when the length byte claims more than the field holds.
inline bool TextFits(std::span<const Byte> bytes, TTextField field) {
    return bytes[field.Offset] <= field.Capacity;
}

} // namespace tavrolin
