/*
 * Turns keys and mouse actions into the bytes of xterm's escape sequences. KeyBytes tries the
 * fixed table, the function keys, Alt with a letter and at last the plain character, and throws
 * for a key that none of them covers. The mouse functions differ only in button code and final
 * letter, and share MouseBytes.
 */
#include "support/drivers/input_bytes.h"

#include "platform/base/code_page.h"
#include "platform/base/text.h"

#include <array>
#include <stdexcept>

namespace tavrolin {
namespace {

struct TKeySequence {
    KeyCode Key;
    const char* Format; ///< with the modifiers as its parameter
    // Modifiers that the key code itself implies, added to the caller's: kbCtrlPgUp has the format
    // of kbPgUp and always carries Ctrl.
    Byte ShiftState = 0;
};

constexpr auto KeySequences = std::to_array<TKeySequence>({
    {kbUp, "1;%dA"},
    {kbDown, "1;%dB"},
    {kbRight, "1;%dC"},
    {kbLeft, "1;%dD"},
    {kbHome, "1;%dH"},
    {kbEnd, "1;%dF"},
    {kbIns, "2;%d~"},
    {kbDel, "3;%d~"},
    {kbPgUp, "5;%d~"},
    {kbPgDn, "6;%d~"},
    {kbCtrlPgUp, "5;%d~", kbCtrlShift},
    {kbCtrlPgDn, "6;%d~", kbCtrlShift},
    {kbShiftTab, "1;%dZ"},
    {kbEsc, "27;%d;27~"},
    {kbCtrlEnter, "27;%d;13~", kbCtrlShift},
});

constexpr std::array FunctionKeyFormats = {"1;%dP",  "1;%dQ",  "1;%dR",  "1;%dS",  "15;%d~",
                                           "17;%d~", "18;%d~", "19;%d~", "20;%d~", "21;%d~"};

int ModifierBits(Byte shiftState) {
    return ((shiftState & kbShift) != 0 ? 1 : 0) | ((shiftState & kbAltShift) != 0 ? 2 : 0) |
           ((shiftState & kbCtrlShift) != 0 ? 4 : 0);
}

std::string Sequence(std::string_view format, Byte shiftState) {
    // The parameter is one more than the bits: no modifier gives 1, Ctrl gives 4 + 1, so
    // kbCtrlPgUp is sent as Esc [5;5~.
    return "\x1B[" + FormatStr(format, {ModifierBits(shiftState) + 1});
}

std::string MouseBytes(int code, TPoint where, Byte shiftState, char final) {
    // Modifiers sit above the two low button bits and cells count from 1: Ctrl with the left
    // button at {9, 4} gives 16;10;5.
    return FormatStr("\x1B[<%d;%d;%d%c",
                     {code | ModifierBits(shiftState) << 2, where.X + 1, where.Y + 1, final});
}

} // namespace

std::string KeyBytes(KeyCode key, Byte shiftState) {
    for (const TKeySequence& sequence : KeySequences) {
        if (sequence.Key == key) {
            return Sequence(sequence.Format, shiftState | sequence.ShiftState);
        }
    }
    // The code of a function key includes its modifier, so it is found by trying each: Alt with F3
    // gives Esc [1;3R.
    for (const Byte modifier : {Byte{0}, kbShift, kbCtrlShift, kbAltShift}) {
        for (int number = 1; number <= std::ssize(FunctionKeyFormats); ++number) {
            if (FunctionKey(number, modifier) == key) {
                return Sequence(FunctionKeyFormats[number - 1], shiftState | modifier);
            }
        }
    }
    if (const char letter = AltChar(key); letter != 0) {
        return {'\x1B', LoCase(letter)};
    }
    if (CharCode(key) == 0) {
        throw std::invalid_argument(FormatStr("No terminal sends the key %04x", {key}));
    }
    const std::string character(1, CharCode(key));
    if (LowByte(key) >= 0x80) {
        return ToUtf8(character);
    }
    // Ctrl with a, code 97, becomes Esc [27;5;97~.
    return shiftState == 0 ? character
                           : Sequence("27;%d;" + std::to_string(LowByte(key)) + "~", shiftState);
}

std::string PressBytes(TMouseButton button, TPoint where, Byte shiftState) {
    return MouseBytes(static_cast<int>(button), where, shiftState, 'M');
}

std::string MoveBytes(TMouseButton button, TPoint where, Byte shiftState) {
    constexpr int motionBit = 0x20;
    return MouseBytes(static_cast<int>(button) | motionBit, where, shiftState, 'M');
}

std::string ReleaseBytes(TMouseButton button, TPoint where, Byte shiftState) {
    return MouseBytes(static_cast<int>(button), where, shiftState, 'm');
}

std::string ClickBytes(TMouseButton button, TPoint where, Byte shiftState, int count) {
    // The middle button does nothing but part two clicks, and that without any time passing.
    std::string bytes =
        PressBytes(TMouseButton::Middle, where) + ReleaseBytes(TMouseButton::Middle, where);
    // Nothing parts these clicks from each other, so two of them can count as a double click.
    for (int click = 0; click < count; ++click) {
        bytes += PressBytes(button, where, shiftState) + ReleaseBytes(button, where, shiftState);
    }
    return bytes;
}

} // namespace tavrolin
