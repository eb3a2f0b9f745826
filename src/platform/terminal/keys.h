#pragma once

#include "platform/base/bytes.h"

namespace tavrolin {

/// A key as the PC names it: the scan code in the high byte, the character in the low one. A typed
/// character is its code page byte alone, so KeyCode{'a'} is the key A.
using KeyCode = Word;

inline constexpr KeyCode kbNoKey = 0x0000;
inline constexpr KeyCode kbSpace = ' ';
inline constexpr KeyCode kbEsc = 0x011B;
inline constexpr KeyCode kbBack = 0x0E08;
inline constexpr KeyCode kbTab = 0x0F09;
inline constexpr KeyCode kbShiftTab = 0x0F00;
inline constexpr KeyCode kbEnter = 0x1C0D;
inline constexpr KeyCode kbCtrlEnter = 0x1C0A;
inline constexpr KeyCode kbHome = 0x4700;
inline constexpr KeyCode kbUp = 0x4800;
inline constexpr KeyCode kbPgUp = 0x4900;
inline constexpr KeyCode kbLeft = 0x4B00;
inline constexpr KeyCode kbRight = 0x4D00;
inline constexpr KeyCode kbEnd = 0x4F00;
inline constexpr KeyCode kbDown = 0x5000;
inline constexpr KeyCode kbPgDn = 0x5100;
inline constexpr KeyCode kbIns = 0x5200;
inline constexpr KeyCode kbDel = 0x5300;
inline constexpr KeyCode kbCtrlPgDn = 0x7600;
inline constexpr KeyCode kbCtrlPgUp = 0x8400;

inline constexpr KeyCode kbF1 = 0x3B00;
inline constexpr KeyCode kbF2 = 0x3C00;
inline constexpr KeyCode kbF3 = 0x3D00;
inline constexpr KeyCode kbF5 = 0x3F00;
inline constexpr KeyCode kbF6 = 0x4000;
inline constexpr KeyCode kbF7 = 0x4100;
inline constexpr KeyCode kbF8 = 0x4200;
inline constexpr KeyCode kbF10 = 0x4400;
inline constexpr KeyCode kbShiftF1 = 0x5400;
inline constexpr KeyCode kbShiftF6 = 0x5900;
inline constexpr KeyCode kbCtrlF1 = 0x5E00;
inline constexpr KeyCode kbCtrlF5 = 0x6200;
inline constexpr KeyCode kbAltF1 = 0x6800;
inline constexpr KeyCode kbAltF3 = 0x6A00;
inline constexpr KeyCode kbAltF10 = 0x7100;
inline constexpr KeyCode kbAltX = 0x2D00;

// Bits of GetShiftState. The cursor keys keep their codes under Shift and Ctrl, Ctrl+PgUp and
// Ctrl+PgDn apart, and are told by these.
inline constexpr Byte kbShift = 0x03;
inline constexpr Byte kbCtrlShift = 0x04;
inline constexpr Byte kbAltShift = 0x08;

/// The character that a key types, or 0.
constexpr char CharCode(KeyCode key) {
    return static_cast<char>(LowByte(key));
}

/// Ctrl with an upper-case letter.
constexpr KeyCode CtrlKey(char letter) {
    return static_cast<KeyCode>(letter - '@');
}

/// F1 to F10 under the modifiers of a shift state, of which Alt counts first and Shift last.
constexpr KeyCode FunctionKey(int number, Byte shiftState = 0) {
    const KeyCode first = (shiftState & kbAltShift) != 0    ? kbAltF1
                          : (shiftState & kbCtrlShift) != 0 ? kbCtrlF1
                          : (shiftState & kbShift) != 0     ? kbShiftF1
                                                            : kbF1;
    return MakeWord(static_cast<Byte>(HighByte(first) + number - 1), 0);
}

/// Alt with a letter of either case or a digit; kbNoKey for anything else.
KeyCode AltKey(char character);

/// The upper-case letter or digit of an Alt key, or 0.
char AltChar(KeyCode key);

/// The cursor key that a Ctrl key stands for (S, D, E, X: left, right, up, down; A, F: Home, End;
/// R, C: PgUp, PgDn; G: Del; V: Ins; H: Backspace). Any other key is returned as it is.
KeyCode CtrlToArrow(KeyCode key);

} // namespace tavrolin
