/*
 * Prints through the BIOS printer interrupt, one character at a time. Before a character goes out,
 * CheckReady looks at the port's status, waits while the printer is busy and offers a retry on an
 * error. The keyboard is polled along the way, so that Esc can abandon the job. Failure and
 * abandonment both end up in ErrorCode, which later steps consult through Stopped().
 */
#include "shell/printing/port_printer.h"

#include "platform/dos/errors.h"
#include "platform/dos/interrupts.h"
#include "platform/dos/printer.h"
#include "platform/ui/application.h"
#include "platform/ui/dialog.h"
#include "platform/ui/static_text.h"
#include "scanstore/messages.h"
#include "shell/printing/printer_error_dialog.h"

namespace tavrolin {
namespace {

constexpr std::chrono::milliseconds BusyPause(10);

constexpr TPrinterCode InitCodes[] = {pcReset1,       pcReset2,       pcReset3,      pc10Cpi,
                                      pc12Cpi,        pcCondensedOff, pcExpandedOff, pcBoldOff,
                                      pcUnderlineOff, pcItalicOff};

/// True for a printer that is on line and only needs time.
bool IsWorking(Byte status) {
    return (status & (psNotBusy | psSelected | psTimedOut)) == psSelected;
}

// Ready means not busy and selected, with no paper or I/O error; the time-out bit is not looked at
// in that case. Paper out is reported when the printer is also off line. A printer that is merely
// busy comes out as peNotReady.
TPrintError ErrorOf(Byte status) {
    if ((status & (psNotBusy | psSelected | psOutOfPaper | psIoError)) ==
        (psNotBusy | psSelected)) {
        return peNone;
    }
    if ((status & (psSelected | psOutOfPaper)) == psOutOfPaper) {
        return pePaperOut;
    }
    return (status & psTimedOut) != 0 ? peTimedOut : peNotReady;
}

} // namespace

void TPortPrinter::StartJob() {
    CheckReady(false);
    for (const TPrinterCode code : InitCodes) {
        SendCode(code);
    }
    SendCode(pcBeforePrinting);
}

// The caller owns the window, though it is attached to the desktop. It cannot be selected, so it
// is made active by hand.
std::unique_ptr<TView> TPortPrinter::OpenPrintWindow(const std::string& title) {
    if (!ValidView()) {
        return nullptr;
    }
    auto window = std::make_unique<TDialog>(TRect{0, 0, 40, 7}, "");
    window->Options &= ~ofSelectable;
    window->Add<TStaticText>({1, 2, 39, 3}, "\3Printing - " + title);
    window->Add<TStaticText>({1, 4, 39, 5}, "\3Press ESC to abandon");
    Desktop->Attach(*window);
    window->SetState(sfActive, true);
    Application->Events.Refresh();
    return window;
}

// The port takes a text in far less time than a key needs to arrive, unless it is busy; so the
// keyboard is looked at before each text and during each wait.
void TPortPrinter::WriteStr(std::string_view text) {
    if (Stopped() || text.empty()) {
        return;
    }
    // May stop the job, which is why the loop tests Stopped() before its first character.
    CheckAbort();
    for (const char character : text) {
        if (Stopped() || !CheckReady(true)) {
            return;
        }
        CallPort(PrintCharacter, character);
    }
}

void TPortPrinter::EndJob() {
    SendCode(pcAfterPrinting);
    // Called for a stopped job too, which it is told about. A failure is reported just when the
    // job had not stopped already.
    if (EndPrintJob(Setup.Port, Stopped()) != errNone && !Stopped()) {
        ReportWriteError(Setup.PortName());
    }
}

// The function goes in AH and the character in AL, while DX counts ports from 0, so port 1 is
// passed as 0. The status comes back in AH.
Byte TPortPrinter::CallPort(Byte function, char character) const {
    Registers registers = {.AX = MakeWord(function, static_cast<Byte>(character)),
                           .DX = static_cast<Word>(Setup.Port - 1)};
    Intr(intPrinter, registers);
    return HighByte(registers.AX);
}

void TPortPrinter::CheckAbort() {
    TEvent event;
    // Takes waiting input up to the first Esc or the end of the queue; other keys are dropped.
    do {
        event = Application->Events.PollForInput();
    } while (event.What != evNothing && !event.IsKey(kbEsc));

    if (event.IsKey(kbEsc) && MessageBoxRect({30, 7}, "\3Cancel Printing ?",
                                             mfConfirmation | mfYesButton | mfNoButton) == cmYes) {
        ErrorCode = peAbandoned;
        // Sent straight to the port, because WriteStr would refuse them now that ErrorCode is set.
        CallPort(PrintCharacter, '\r');
        CallPort(PrintCharacter, '\n');
    }
}

// False once the job is stopped. If the user abandoned it during the wait, no retry is offered on
// top. A retry reads the status once, without waiting.
bool TPortPrinter::CheckReady(bool wait) {
    if (const TPrintError error = WaitReady(wait);
        error != peNone && !Stopped() &&
        !OfferRetry(Setup, error, [this] { return WaitReady(false); })) {
        ErrorCode = peCancelled;
    }
    return !Stopped();
}

// Without `wait`, the status is read once. With it, a busy printer is polled until it stops being
// busy, the job is stopped or Setup.TimeOut seconds have passed.
TPrintError TPortPrinter::WaitReady(bool wait) {
    Byte status = CallPort(GetPrinterStatus);
    if (wait && IsWorking(status)) {
        const TInstant deadline = Now() + std::chrono::seconds(Setup.TimeOut);
        while (IsWorking(status) && !Stopped()) {
            if (Now() > deadline) {
                return peTimedOut;
            }
            Sleep(BusyPause);
            CheckAbort();
            status = CallPort(GetPrinterStatus);
        }
    }
    // After an abandoned wait this may still give peNotReady, which CheckReady ignores for a
    // stopped job.
    return ErrorOf(status);
}

} // namespace tavrolin
