/*
 * Asks on the bottom row whether to retry or cancel after a disk or device error, working directly
 * on the screen buffer and raw input instead of through views and events. SystemError picks the
 * text and loops until it gets Enter or Esc; ShowPrompt leaves the buffer as it found it, so the
 * program's picture is there to be presented again at the end.
 */
#include "platform/ui/system_error.h"

#include "platform/base/text.h"
#include "platform/terminal/input.h"
#include "platform/ui/canvas.h"

#include <array>

namespace tavrolin {
namespace {

// Indexed by error code, so the order matters. Codes outside the table are shown as a number.
constexpr std::array ErrorTexts = {
    "Disk is write-protected in drive %c",
    "Critical disk error on drive %c",
    "Disk is not ready in drive %c",
    "Critical disk error on drive %c",
    "Data integrity error on drive %c",
    "Critical disk error on drive %c",
    "Seek error on drive %c",
    "Unknown media type in drive %c",
    "Sector not found on drive %c",
    "Printer out of paper",
    "Write fault on drive %c",
    "Read fault on drive %c",
    "Hardware failure on drive %c",
    "Bad memory image of FAT detected",
    "Device access error",
    "Insert diskette in drive %c",
};

constexpr std::string_view Keys = "~Enter~ Retry  ~Esc~ Cancel";
constexpr TColorPair SysColorAttr = {0x4F, 0x4E};
constexpr TColorPair SysMonoAttr = {0x70, 0x70};

void ShowPrompt(std::string_view text) {
    const TColorPair colors = LowByte(ScreenMode) == smMono ? SysMonoAttr : SysColorAttr;
    const TScreenImage underneath = ScreenBuffer;
    const auto [width, height] = ScreenBuffer.Size;

    TCanvas canvas(ScreenBuffer);
    canvas.Fill({0, height - 1, width, height}, ' ', colors.Normal);
    canvas.WriteStr({1, height - 1}, text, colors.Normal);
    // Written after the message, so the keys stay readable if the two overlap. They take 23
    // columns, and on a screen of 80 start at column 56, which leaves one blank at the right.
    canvas.MoveCStr({width - 1 - CStrLen(Keys), height - 1}, Keys, colors);
    ScreenBuffer.Cursor.reset();
    PresentScreen();
    // Only the presented picture holds the prompt. With the buffer restored, the PresentScreen in
    // SystemError takes the prompt away.
    ScreenBuffer = underneath;
}

} // namespace

TSysErrorAnswer SystemError(int errorCode, int drive) {
    // Drives count from 0, so drive 2 is shown as C.
    const std::string text = errorCode >= 0 && errorCode < std::ssize(ErrorTexts)
                                 ? FormatStr(ErrorTexts[errorCode], {'A' + drive})
                                 : FormatStr("Error %d", {errorCode});
    ScreenStale = true;
    while (true) {
        ShowPrompt(text);
        // A timeout or any other input just shows the prompt again.
        const auto input = WaitInput(Now() + std::chrono::hours(1));
        if (input && input->Kind == TInput::TKind::Key &&
            (input->Key == kbEnter || input->Key == kbEsc)) {
            PresentScreen();
            return input->Key == kbEnter ? TSysErrorAnswer::Retry : TSysErrorAnswer::Cancel;
        }
    }
}

} // namespace tavrolin
