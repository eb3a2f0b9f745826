/*
 * Translates between characters and PC key codes by searching small tables. AltKey and AltChar
 * read the same rows in opposite directions, so a change to a row affects both.
 */
#include "platform/terminal/keys.h"

#include "platform/base/text.h"

#include <array>
#include <utility>

namespace tavrolin {
namespace {

/// A row of the keyboard, whose Alt codes run on from that of its first key.
struct TKeyRow {
    std::string_view Keys;
    int FirstScanCode;
};

constexpr std::array<TKeyRow, 4> AltRows = {
    {{"1234567890", 0x78}, {"QWERTYUIOP", 0x10}, {"ASDFGHJKL", 0x1E}, {"ZXCVBNM", 0x2C}}};

constexpr std::array<std::pair<char, KeyCode>, 11> CtrlArrows = {{
    {'S', kbLeft},
    {'D', kbRight},
    {'E', kbUp},
    {'X', kbDown},
    {'A', kbHome},
    {'F', kbEnd},
    {'R', kbPgUp},
    {'C', kbPgDn},
    {'G', kbDel},
    {'V', kbIns},
    {'H', kbBack},
}};

} // namespace

KeyCode AltKey(char character) {
    for (const auto& [keys, firstScanCode] : AltRows) {
        if (const auto index = keys.find(UpCase(character)); index != keys.npos) {
            // The place in the row is added to its first scan code: x is at 1 in the last row, so
            // 0x2C + 1 gives 0x2D00, which is kbAltX.
            return MakeWord(static_cast<Byte>(firstScanCode + index), 0);
        }
    }
    return kbNoKey;
}

char AltChar(KeyCode key) {
    for (const auto& [keys, firstScanCode] : AltRows) {
        const int index = HighByte(key) - firstScanCode;
        // A low byte other than 0 means a key that types something, never an Alt key.
        if (CharCode(key) == 0 && index >= 0 && index < Length(keys)) {
            return keys[index];
        }
    }
    return 0;
}

KeyCode CtrlToArrow(KeyCode key) {
    for (const auto& [letter, arrow] : CtrlArrows) {
        // The whole code must match: Ctrl+H is 0x0008 and becomes kbBack, while kbBack itself,
        // 0x0E08, passes through unchanged.
        if (key == CtrlKey(letter)) {
            return arrow;
        }
    }
    return key;
}

} // namespace tavrolin
