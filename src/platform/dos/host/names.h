#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <endian.h>

namespace tavrolin {

inline constexpr std::size_t MaxStem = 8;
inline constexpr std::size_t MaxExtension = 3;

/// An 8.3 name in upper case, small enough to sort by the hundred thousand.
class TDosName {
public:
    TDosName() = default;
    /// The text has at most twelve characters.
    explicit TDosName(std::string_view text);

    void Append(char c) { Characters[Size++] = c; }
    std::string_view Text() const { return {Characters.data(), Size}; }

    friend bool operator==(const TDosName& a, const TDosName& b) { return a.Key() == b.Key(); }
    friend bool operator<(const TDosName& a, const TDosName& b) { return a.Key() < b.Key(); }

private:
    /// Orders as the text does.
    std::pair<std::uint64_t, std::uint32_t> Key() const;

    std::array<char, MaxStem + 1 + MaxExtension> Characters = {};
    std::uint8_t Size = 0;
};

inline std::pair<std::uint64_t, std::uint32_t> TDosName::Key() const {
    std::uint64_t head = 0;
    std::uint32_t tail = 0;
    std::memcpy(&head, Characters.data(), sizeof head);
    std::memcpy(&tail, Characters.data() + sizeof head, sizeof tail);
    return {be64toh(head), be32toh(tail)};
}

/// True for the characters of code page 437 that may stand in a name or an extension.
bool IsNameCharacter(char c);

/// The hash behind aliases. It is part of the stored data and never changes: see docs/host.md.
std::uint64_t NameHash(std::string_view bytes, unsigned round = 0);

/// The name itself where it fits, else its alias. Depends on nothing but the host name.
TDosName DosNameOf(std::string_view hostName);

/// The alias of any host name. Rounds from 1 on give further names, for settling a clash.
TDosName AliasOf(std::string_view hostName, unsigned round = 0);

/// A name that the program gave, cut to 8.3 as DOS does and in the case it came in. Nothing when
/// it holds a character that no name may have.
std::optional<std::string> CutToDosName(std::string_view given);

} // namespace tavrolin
