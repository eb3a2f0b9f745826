/*
 * Checks how bytes from several kinds of terminal become key and mouse reports. A table pairs byte
 * strings with the reports they must give, and each string is fed in pieces, so the decoder has to
 * keep unfinished input from one Feed to the next. The second test passes made-up times to Feed to
 * settle when a lone escape is a key of its own.
 */
#include "platform/terminal/decoder.h"

#include <gmock/gmock.h>

namespace tavrolin {
namespace {

using namespace std::chrono_literals;
using enum TMouseReport::TAction;
using enum TMouseReport::TButton;
using TReports = std::vector<TReport>;

constexpr TInstant Start;

TReport Key(KeyCode key, Byte shiftState = 0) {
    return TKeyReport{key, shiftState};
}

// The dialect matters because the same bytes can differ in meaning: \033[23~ is Shift+F1 for rxvt
// and nothing for xterm.
struct TCase {
    std::string Bytes;
    TReports Reports;
    TKeyDialect Dialect = TKeyDialect::Xterm;
};

// A modifier in a sequence is one more than its bits, with shift 1, alt 2 and control 4, so 6
// means control and shift. Mouse positions count from 1 in the bytes and from 0 in the report. The
// older mouse form adds 32 to that, so 'x', which is 120, becomes column 87. Characters without a
// place in the code page give no key, and a broken UTF-8 sequence does not swallow the letter
// after it.
const std::vector<TCase> Cases = {
    // Characters
    {"a\r\n\t\x7F\b\x03",
     {Key('a'), Key(kbEnter), Key(kbCtrlEnter, kbCtrlShift), Key(kbTab), Key(kbBack), Key(kbBack),
      Key(CtrlKey('C'), kbCtrlShift)}},
    {"é░€😀☺", {Key(0x82), Key(0xB0)}},
    {"\xC3x\xFF\x80\xE2\x96y", {Key('x'), Key('y')}},
    {"\033x\033X", {Key(kbAltX, kbAltShift), Key(kbAltX, kbAltShift)}},
    {"\033\r\033é", {}},
    // xterm, tmux and VTE
    {"\033[A\033OB\033[1;2C", {Key(kbUp), Key(kbDown), Key(kbRight, kbShift)}},
    {"\033[H\033[4~\033[3~", {Key(kbHome), Key(kbEnd), Key(kbDel)}},
    {"\033[5;5~\033[6;6~", {Key(kbCtrlPgUp, kbCtrlShift), Key(kbCtrlPgDn, kbCtrlShift | kbShift)}},
    {"\033OP\033[1;3R\033[15;5~",
     {Key(kbF1), Key(kbAltF3, kbAltShift), Key(kbCtrlF5, kbCtrlShift)}},
    {"\033[21;2~\033[Z", {Key(kbAltF10, kbShift), Key(kbShiftTab, kbShift)}},
    {"\033[27;5;13~\033[120;3u", {Key(kbCtrlEnter, kbCtrlShift), Key(kbAltX, kbAltShift)}},
    // Konsole
    {"\033O2P\033O3R", {Key(kbShiftF1, kbShift), Key(kbAltF3, kbAltShift)}},
    // rxvt
    {"\033[a\033Od\033[7$\033[5^\033[15^",
     {Key(kbUp, kbShift), Key(kbLeft, kbCtrlShift), Key(kbHome, kbShift),
      Key(kbCtrlPgUp, kbCtrlShift), Key(kbCtrlF5, kbCtrlShift)},
     TKeyDialect::Rxvt},
    {"\033[23~\033[29~\033\033[13~",
     {Key(kbShiftF1, kbShift), Key(kbShiftF6, kbShift), Key(kbAltF3, kbAltShift)},
     TKeyDialect::Rxvt},
    // The Linux console
    {"\033[[A\033[[E\033[25~\033[32~\033\t",
     {Key(kbF1), Key(kbF5), Key(kbShiftF1, kbShift), Key(kbShiftF6, kbShift),
      Key(kbShiftTab, kbShift)}},
    // The mouse
    {"\033[<0;300;80M\033[<48;2;1M\033[<2;1;1m\033[<65;1;2M",
     {TMouseReport{Press, Left, {299, 79}}, TMouseReport{Move, Left, {1, 0}, kbCtrlShift},
      TMouseReport{Release, Right, {0, 0}}, TMouseReport{WheelDown, None, {0, 1}}}},
    {"\033[M xy\033[M#xy",
     {TMouseReport{Press, Left, {87, 88}}, TMouseReport{Release, None, {87, 88}}}},
    {"\033\033[<0;1;1M", {Key(kbEsc), TMouseReport{Press, Left}}},
    // What means nothing here types nothing
    {"\033[23~\033[?1;2c\033[99999999999999~\033[1;2;3;4A\033[<66;1;1M\033[I", {}},
    {"\033[1;\033[A", {Key(kbUp)}},
};

TEST(InputDecoder, UnderstandsEachTerminalWhereverItsBytesAreCut) {
    for (const auto& [bytes, expected, dialect] : Cases) {
        // The bytes before the cut arrive together and the others one by one, so a sequence is
        // interrupted at each of its bytes.
        for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
            TInputDecoder decoder(dialect);
            TReports reports = decoder.Feed(bytes.substr(0, cut), Start);
            for (const char byte : bytes.substr(cut)) {
                // The 10 ms are well below the 50 ms after which an escape counts as a key.
                std::ranges::copy(decoder.Feed({&byte, 1}, Start + 10ms), back_inserter(reports));
            }
            ASSERT_EQ(reports, expected) << testing::PrintToString(bytes) << " cut at " << cut;
            // Nothing may be left waiting for more input or for time to pass.
            ASSERT_FALSE(decoder.Deadline());
        }
    }
}

TEST(InputDecoder, APauseEndsAKeyButNotASequence) {
    struct TPausedCase {
        std::string Before;
        TDuration Pause;
        std::string After;
        TReports Reports;
    };
    // At 49 ms the escape still joins the x to make Alt+X; at 50 ms it is a key by itself. A
    // sequence that has begun survives 300 ms, but after 5 s it is dropped and the x is typed.
    for (const TPausedCase& c : std::vector<TPausedCase>{
             {"\033", 49ms, "x", {Key(kbAltX, kbAltShift)}},
             {"\033", 50ms, "x", {Key(kbEsc), Key('x')}},
             {"\033\033", 50ms, "", {Key(kbEsc), Key(kbEsc)}},
             {"\033O", 50ms, "", {Key(AltKey('O'), kbAltShift)}},
             {"\033[<0;1", 300ms, ";1M", {TMouseReport{Press, Left}}},
             {"\033[<0;1", 5s, "x", {Key('x')}},
         }) {
        TInputDecoder decoder;
        EXPECT_THAT(decoder.Feed(c.Before, Start), testing::IsEmpty());
        // After may be empty: the later time alone must then release the keys that were held back.
        EXPECT_EQ(decoder.Feed(c.After, Start + c.Pause), c.Reports)
            << testing::PrintToString(c.Before);
    }
}

} // namespace
} // namespace tavrolin
