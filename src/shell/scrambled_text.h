#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace tavrolin {

constexpr char ScrambleChar(char c) {
    constexpr char ScrambleKey = 0x5A;
    return static_cast<char>(c ^ ScrambleKey);
}

/// A text that the source shows plainly and the executable holds only scrambled.
template <std::size_t Size>
consteval auto Scrambled(const char (&plain)[Size]) {
    std::array<char, Size - 1> stored{};
    std::ranges::transform(plain, plain + stored.size(), stored.begin(), ScrambleChar);
    return stored;
}

template <std::size_t Size>
std::string DescrambleText(const std::array<char, Size>& stored) {
    std::string text(Size, ' ');
    std::ranges::transform(stored, text.begin(), ScrambleChar);
    return text;
}

} // namespace tavrolin
