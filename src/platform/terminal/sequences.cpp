/*
 * Translates one complete character or escape sequence into a key or mouse report, or into nothing
 * when it has no meaning here. SequenceReport takes out the mouse forms and the Linux console's
 * function keys first, then reads up to three numbers and lets the final character choose the kind
 * of key. Modifiers are gathered in shiftState on the way down, from the caller, the numbers and
 * the final character. Sequences that only wrap a character end in CharacterReport, as typed
 * characters do.
 */
#include "platform/terminal/sequences.h"

#include "platform/base/code_page.h"
#include "platform/base/text.h"

#include <algorithm>
#include <array>
#include <span>

namespace tavrolin {
namespace {

using TParameters = std::array<int, 3>;

struct TNamedKey {
    int Name; ///< a final letter, or the number before "~"
    KeyCode Key;
};

constexpr auto LetterKeys = std::to_array<TNamedKey>(
    {{'A', kbUp}, {'B', kbDown}, {'C', kbRight}, {'D', kbLeft}, {'F', kbEnd}, {'H', kbHome}});

constexpr auto NumberedKeys = std::to_array<TNamedKey>({{1, kbHome},
                                                        {2, kbIns},
                                                        {3, kbDel},
                                                        {4, kbEnd},
                                                        {5, kbPgUp},
                                                        {6, kbPgDn},
                                                        {7, kbHome},
                                                        {8, kbEnd}});

/// The numbers of F1 to F20.
constexpr std::array FunctionKeyNumbers = {11, 12, 13, 14, 15, 17, 18, 19, 20, 21,
                                           23, 24, 25, 26, 28, 29, 31, 32, 33, 34};
constexpr int FunctionKeyCount = 10;

/// "[27;modifiers;character~" is an ordinary key under modifiers.
constexpr int ModifiedCharacter = 27;

constexpr char32_t Escape = 0x1B;
constexpr char32_t Rubout = 0x7F;

/// The numbers between the semicolons; 0 for one that is missing.
std::optional<TParameters> ParseParameters(std::string_view text) {
    // Clamping after each digit keeps the next multiplication within int, however long the number
    // is.
    constexpr int largest = 1'000'000;
    TParameters parameters{};
    std::size_t index = 0;
    for (const char c : text) {
        if (IsDigit(c)) {
            // A third semicolon fails before index can leave the array. "1;5" gives {1, 5, 0}, and
            // an empty text gives three zeros.
            parameters[index] = std::min(parameters[index] * 10 + (c - '0'), largest);
        } else if (c != ';' || ++index == parameters.size()) {
            return std::nullopt;
        }
    }
    return parameters;
}

/// Keys and the mouse both name Shift, Alt and Ctrl by three bits in this order.
Byte ShiftStateOfBits(int bits) {
    return static_cast<Byte>(((bits & 1) != 0 ? kbShift : 0) | ((bits & 2) != 0 ? kbAltShift : 0) |
                             ((bits & 4) != 0 ? kbCtrlShift : 0));
}

// The parameter is one more than the bits: 5 gives 4, which is Ctrl. A missing one is 0 and must
// not become -1, which would set all three bits.
Byte ShiftStateOfParameter(int parameter) {
    return ShiftStateOfBits(std::max(parameter - 1, 0));
}

// Lookups that find no key pass kbNoKey here, and it becomes an empty result.
std::optional<TReport> KeyReport(KeyCode key, Byte shiftState) {
    if (key == kbNoKey) {
        return std::nullopt;
    }
    return TKeyReport{key, shiftState};
}

std::optional<TReport> CursorKeyReport(std::span<const TNamedKey> keys, int name, Byte shiftState) {
    const auto found = std::ranges::find(keys, name, &TNamedKey::Name);
    KeyCode key = found != keys.end() ? found->Key : kbNoKey;
    // Of these keys only PgUp and PgDn change their code under Ctrl; the others show it in
    // shiftState alone.
    if ((shiftState & kbCtrlShift) != 0) {
        key = key == kbPgUp ? kbCtrlPgUp : key == kbPgDn ? kbCtrlPgDn : key;
    }
    return KeyReport(key, shiftState);
}

std::optional<TReport> FunctionKeyReport(int number, Byte shiftState) {
    // Callers pass numbers they have calculated, which may be zero, negative or too large.
    if (number < 1 || number > FunctionKeyCount) {
        return std::nullopt;
    }
    // Desktops keep Alt+F10 for themselves.
    const KeyCode key = FunctionKey(number, shiftState);
    return KeyReport(key == FunctionKey(10, kbShift) ? kbAltF10 : key, shiftState);
}

std::optional<TReport> NumberedKeyReport(int name, Byte shiftState, TKeyDialect dialect) {
    // The place in the table is the key's number, as the codes have gaps: 15 is F5 but 17 is F6.
    const auto found = std::ranges::find(FunctionKeyNumbers, name);
    if (found == FunctionKeyNumbers.end()) {
        return CursorKeyReport(NumberedKeys, name, shiftState);
    }
    const int number = static_cast<int>(found - FunctionKeyNumbers.begin()) + 1;
    if (number <= FunctionKeyCount) {
        return FunctionKeyReport(number, shiftState);
    }
    // Shift+F1 is sent as F11 by rxvt and as F13 by the others that have no modifiers.
    const int shiftOffset = dialect == TKeyDialect::Rxvt ? 10 : 12;
    return FunctionKeyReport(number - shiftOffset, shiftState | kbShift);
}

// Bits 0 and 1 of the code hold the button, 2 to 4 the modifiers, 5 motion and 6 the wheel. Code
// 20 is therefore the left button pressed with Shift and Ctrl. Positions arrive counted from 1 and
// leave counted from 0, with a missing one held at 0.
std::optional<TReport> MouseReport(int code, TPoint where, bool released) {
    using enum TMouseReport::TAction;
    constexpr int buttonBits = 0x03;
    constexpr int motionBit = 0x20;
    constexpr int wheelBit = 0x40;
    constexpr int extraButtons = 0x80;

    const int button = code & buttonBits;
    // A byte below the blank makes the code negative. A wheel has only the numbers 0 and 1 here,
    // and no release.
    if (code < 0 || code >= extraButtons || ((code & wheelBit) != 0 && (button > 1 || released))) {
        return std::nullopt;
    }
    TMouseReport report = {.Button = static_cast<TMouseReport::TButton>(button),
                           .Where = {std::max(where.X - 1, 0), std::max(where.Y - 1, 0)},
                           .ShiftState = ShiftStateOfBits(code >> 2)};
    if ((code & wheelBit) != 0) {
        report.Action = button == 0 ? WheelUp : WheelDown;
        report.Button = TMouseReport::TButton::None;
    } else if ((code & motionBit) == 0) {
        // Button bits of 3 without motion mean a release that does not say which button it was.
        // With the motion bit set, Action keeps its default, Move.
        report.Action = released || report.Button == TMouseReport::TButton::None ? Release : Press;
    }
    return report;
}

std::optional<TReport> SgrMouseReport(std::string_view body, char final) {
    const auto numbers = ParseParameters(body);
    // The case of the final letter tells a press, 'M', from a release, 'm'.
    if (!numbers || UpCase(final) != 'M') {
        return std::nullopt;
    }
    return MouseReport((*numbers)[0], {(*numbers)[1], (*numbers)[2]}, final == 'm');
}

/// What a terminal without SGR reports sends in their place: three bytes, each a blank too high.
std::optional<TReport> ByteMouseReport(std::span<const Byte> bytes) {
    // The span must hold three bytes. This form has no separate release mark, so released is false
    // and button bits of 3 tell it.
    return MouseReport(bytes[0] - ' ', {bytes[1] - ' ', bytes[2] - ' '}, false);
}

std::optional<TReport> LetterKeyReport(char introducer, char letter, Byte shiftState) {
    if (letter >= 'P' && letter <= 'S') {
        return FunctionKeyReport(letter - 'P' + 1, shiftState);
    }
    if (letter >= 'a' && letter <= 'd') { // rxvt
        // "[a" is Shift+Up and "Oa" is Ctrl+Up; the capital letter finds the key in the table.
        const Byte modifier = introducer == 'O' ? kbCtrlShift : kbShift;
        return CursorKeyReport(LetterKeys, UpCase(letter), shiftState | modifier);
    }
    if (letter == 'Z') {
        return CharacterReport('\t', shiftState | kbShift);
    }
    if (letter == 'M' && introducer == 'O') { // the keypad's Enter
        return CharacterReport('\r', shiftState);
    }
    return CursorKeyReport(LetterKeys, letter, shiftState);
}

} // namespace

std::optional<TReport> CharacterReport(char32_t character, Byte shiftState) {
    const bool ctrl = (shiftState & kbCtrlShift) != 0;
    const char typed = ToCodePage(character).value_or(0);
    // Alt is tested before the control characters, so that Alt with Enter or Esc goes to AltKey
    // and not to the plain key.
    if ((shiftState & kbAltShift) != 0) {
        // The Linux console has no other way to send Shift+Tab.
        return character == '\t' ? KeyReport(kbShiftTab, kbShift)
                                 : KeyReport(AltKey(typed), shiftState);
    }
    // Enter, Tab and Backspace are control characters too, so they must be picked out before the
    // range test below takes them for Ctrl with a letter.
    switch (character) {
    case '\r':
        return KeyReport(ctrl ? kbCtrlEnter : kbEnter, shiftState);
    case '\n':
        return KeyReport(kbCtrlEnter, shiftState | kbCtrlShift);
    case '\t':
        return KeyReport((shiftState & kbShift) != 0 ? kbShiftTab : kbTab, shiftState);
    case '\b':
    case Rubout:
        return KeyReport(kbBack, shiftState);
    case Escape:
        return KeyReport(kbEsc, shiftState);
    default:
        break;
    }
    // The control character serves as the key code itself, and Ctrl is added because the character
    // alone implies it.
    if (character <= CtrlKey('Z')) {
        return KeyReport(static_cast<KeyCode>(character), shiftState | kbCtrlShift);
    }
    // Some terminals send the letter and its modifier apart. "[99;5u" is 'c' with Ctrl and must
    // give the same key code as the control character.
    if (ctrl && UpCase(typed) >= 'A' && UpCase(typed) <= 'Z') {
        return KeyReport(CtrlKey(UpCase(typed)), shiftState);
    }
    // Going through Byte keeps characters above 0x7F from turning negative where char is signed.
    return KeyReport(static_cast<Byte>(typed), shiftState);
}

std::optional<TReport> SequenceReport(std::string_view sequence, Byte shiftState,
                                      TKeyDialect dialect) {
    // This comes first because the bytes after "[M" are raw values, not digits and a final letter.
    if (sequence.starts_with("[M")) {
        return ByteMouseReport(AsBytes(sequence.substr(2)));
    }
    const char final = sequence.back();
    // Needs an introducer and a final character, or the length would wrap around. "[1;5A" leaves
    // "1;5", and "OP" leaves nothing.
    const std::string_view body = sequence.substr(1, sequence.size() - 2);
    if (body.starts_with('<')) {
        return SgrMouseReport(body.substr(1), final);
    }
    if (body == "[") { // F1 to F5 of the Linux console
        return final <= 'E' ? FunctionKeyReport(final - 'A' + 1, shiftState) : std::nullopt;
    }
    const auto parameters = ParseParameters(body);
    if (!parameters) {
        return std::nullopt;
    }
    const auto [first, second, third] = *parameters;
    // The second number holds the modifiers in the common forms: "[27;5;9~" is Tab, character 9,
    // with Ctrl.
    shiftState |= ShiftStateOfParameter(second);
    switch (final) {
    case 'u':
        return CharacterReport(first, shiftState);
    case '~':
        return first == ModifiedCharacter ? CharacterReport(third, shiftState)
                                          : NumberedKeyReport(first, shiftState, dialect);
    case '$': // rxvt names the modifiers by the last character
        return NumberedKeyReport(first, shiftState | kbShift, dialect);
    case '^':
        return NumberedKeyReport(first, shiftState | kbCtrlShift, dialect);
    case '@':
        return NumberedKeyReport(first, shiftState | kbShift | kbCtrlShift, dialect);
    default: // Konsole gives the modifiers as the only parameter
        // Adding the first number does no harm to "[1;5A", since 1 stands for no modifiers, while
        // "O5P" becomes Ctrl+F1.
        return LetterKeyReport(sequence[0], final, shiftState | ShiftStateOfParameter(first));
    }
}

} // namespace tavrolin
