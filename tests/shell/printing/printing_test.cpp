/*
 * Prints through the real dialogs to ports, files and spool commands, and compares what arrives
 * byte for byte. Most tests offer a job, which stops at the destination dialog, then pick a
 * destination, answer whatever box appears and check that nothing is left open. Box supplies the
 * ports and files, and the fault injector makes chosen host calls fail, which plays a busy
 * printer, missing paper or a full disk. The later tests edit the global PrinterSet through the
 * setup dialogs, which work on a copy until OK.
 */
#include "support/app/printing.h"

#include "platform/ui/application.h"
#include "shell/controls/commands.h"
#include "shell/printing/printer_set.h"
#include "shell/printing/printout.h"
#include "support/app/program_test.h"
#include "support/host/fault_injector.h"

namespace tavrolin {
namespace {

using namespace std::string_literals;
using testing::EndsWith;

class Printing : public TProgramTest {
protected:
    /// Leaves the program at the destination dialog.
    TAppDriver& Offer(TPrintout printout = [](TPrinter& printer) { printer.WriteLn("Hello"); }) {
        // The job is captured by value because Offer returns while the dialog is still waiting,
        // and the parameter is gone by the time Print runs.
        return App().Run([printout] {
            // Cancelling the dialog ends the job here, before a file or port is touched.
            if (SelectOutputDestination()) {
                Print("Sample", printout);
            }
        });
    }

    /// Prints more than a port buffers.
    TAppDriver& OfferLongJob() {
        return Offer([](TPrinter& printer) {
            for (int line = 0; line < 100; ++line) {
                // With the line end this makes 100 bytes a line, so the whole job is 10,000 bytes;
                // the test of the busy printer counts on it.
                printer.WriteLn(std::string(98, 'x'));
            }
        });
    }

    TAppDriver& PickHp() {
        return App().Click(") Printer").Choose({HpPrinter, PrinterSet.Selected > 0});
    }
    TAppDriver& OfferToFile(const char* path) {
        // A text file needs no printer chosen. The last Enter leaves the program at the overwrite
        // question if the file exists.
        return Offer().Click("File (ASCII").Press(kbEnter).Type(path).Press(kbEnter);
    }
    TAppDriver& OpenSetup() { return Menu("File", "Printer setup..."); }

    /// No box or window is left on the desktop.
    bool Finished() const { return Desktop->Current() == nullptr && !Screen().Find("Printing -"); }

    TFaultInjector Faults;
};

TEST_F(Printing, EachDestinationGetsItsOwnCodes) {
    Box.AddPrinter(1);
    Start();
    const auto printout = [](TPrinter& printer) {
        PrintHeading(printer, "TITLE:");
        printer.WriteLn(std::string(300, 'x'));
    };
    const std::string line = std::string(300, 'x') + "\r\n";
    // The string ends in a zero byte, so the s suffix is needed to keep it. The heading is
    // switched to expanded print and back.
    const std::string coded = "\33W\1TITLE:\n\r\r\n\33W\0"s + line + "\f";

    // A port gets the start codes, the text's codes and a form feed; the coded file lacks only the
    // start codes; the text file has neither codes nor form feed. The HP preset has no codes for
    // expanded print, so its heading stays plain.
    EXPECT_EQ(PrintToPort(Offer(printout), Box), EpsonStart + coded);
    EXPECT_EQ(PrintToCodedFile(Offer(printout), Box), coded);
    EXPECT_EQ(PrintToTextFile(Offer(printout), Box), "TITLE:\n\r\r\n" + line);
    EXPECT_EQ(PrintToPort(Offer(printout), Box, HpPrinter),
              HpStart + "TITLE:\n\r\r\n" + line + "\f");
    EXPECT_TRUE(Finished()) << Screen();
}

TEST_F(Printing, TheDestinationNeedsAPrinterUnlessItIsATextFile) {
    Start();
    // With no printer chosen, Enter must not get past the dialog.
    Offer().Press(kbEnter);
    EXPECT_THAT(Screen(), Shows("Select Output Destination"));
    App().Click("File (ASCII").Choose(HpPrinter);
    // A text file ignores the printer, and a choice made here does not count later: switching to
    // the coded file finds none chosen and disables OK.
    EXPECT_THAT(Screen(), Shows("Not applicable"));
    EXPECT_TRUE(CommandEnabled(cmOK));
    App().Click("File (with");
    EXPECT_FALSE(CommandEnabled(cmOK));
    App().Choose(HpPrinter);
    EXPECT_TRUE(CommandEnabled(cmOK));
    App().Press(kbEsc);
    // Esc drops both the printer and the destination picked in the dialog.
    EXPECT_EQ(PrinterSet.Selected, NoPrinter);
    EXPECT_EQ(PrinterSet.Destination, dnPrinter);

    // The dialog disables OK while it has no printer; leaving it that way must not keep the
    // command disabled for other dialogs.
    Offer().Press(kbEsc);
    EXPECT_TRUE(CommandEnabled(cmOK));
}

TEST_F(Printing, AFileIsOverwrittenOnlyWithConsent) {
    Box.Write("C/old.txt", "precious");
    Start();
    Offer().Click("File (ASCII").Press(kbEnter).Press(kbEsc);
    EXPECT_TRUE(Finished()) << Screen();
    OfferToFile("C:\\old.txt").Press(kbEsc);
    EXPECT_TRUE(Finished()) << Screen();
    EXPECT_EQ(Box.Read("C/old.txt"), "precious");

    // Whichever look at the file fails, it is not taken for missing.
    for (int call = 1; call == 1 || Faults.Fired(); ++call) {
        Offer().Click("File (ASCII").Press(kbEnter).Type("C:\\old.txt");
        // Armed only now, so that just the opens caused by the next Enter are counted.
        Faults.Reset();
        Faults.Fail(call, call % 2 == 0 ? EACCES : EMFILE, THostCall::Open);
        // Two kinds of error take turns. The Escs close whatever box appears, or decline the
        // overwrite question in the last round, where nothing fails.
        App().Press(kbEnter).Press(kbEsc).Press(kbEsc);
        ASSERT_EQ(Box.Read("C/old.txt"), "precious") << call;
    }
    Faults.Reset();
    // With the faults gone, the same steps and a consenting Enter do replace the file.
    OfferToFile("C:\\old.txt").Press(kbEnter);
    EXPECT_EQ(Box.Read("C/old.txt"), "Hello\r\n");
}

TEST_F(Printing, AFileThatCannotBeWrittenIsReportedOnce) {
    Box.Write("C/locked.txt", "precious");
    Box.SetReadOnly("C/locked.txt");
    Start();
    // The second Enter agrees to overwrite, so it is the writing that fails and not the question.
    OfferToFile("C:\\LOCKED.TXT").Press(kbEnter);
    EXPECT_THAT(Screen(), Shows("Error writing file - LOCKED.TXT"));
    // One Enter must clear everything: a second message would leave the desktop occupied.
    App().Press(kbEnter);
    EXPECT_TRUE(Finished()) << Screen();
    EXPECT_EQ(Box.Read("C/locked.txt"), "precious");

    Faults.FailFrom(1, ENOSPC, THostCall::Write);
    // A short job may not meet the full disk until the file is closed, a long one while it is
    // still printing. Both must give a single message.
    for (const int size : {5, 200'000}) {
        // Removes what the last round left, or the overwrite question would come up and take the
        // Enter.
        Box.Remove("C/FULL.TXT");
        Offer([size](TPrinter& printer) { printer.WriteLn(std::string(size, 'x')); });
        App().Click("File (ASCII").Press(kbEnter).Type("C:\\FULL.TXT").Press(kbEnter);
        EXPECT_THAT(Screen(), Shows("Error writing file - FULL.TXT"));
        App().Press(kbEnter);
        EXPECT_TRUE(Finished()) << Screen();
    }
}

TEST_F(Printing, APortWithNothingAttachedIsAPrinterError) {
    Start();
    Offer();
    // Nothing has changed at the port, so the retry fails as well and the same box has to return.
    PickHp().Press(kbEnter).Click("Retry");
    EXPECT_THAT(Screen(), AllOf(Shows("Printer : HP Laser compatible (LPT1)"),
                                Shows("Error   : Printer not on / timed out")));
    App().Press(AltKey('C'));
    EXPECT_TRUE(Finished()) << Screen();
}

TEST_F(Printing, PaperOutCanBeRetriedOrCancelled) {
    // The port needs a device that opens, so that the failure comes from writing and not from
    // opening.
    Box.Configure("LPT1 = /dev/null");
    Start();
    for (const bool refill : {true, false}) {
        // A write failing with ENOSPC is how a port reports that it has run out of paper.
        Faults.FailFrom(1, ENOSPC, THostCall::Write);
        OfferLongJob();
        // Retrying while the fault is still there brings the box back. Only then does one round
        // clear the fault and retry, while the other cancels.
        PickHp().Press(kbEnter).Press(AltKey('R'));
        EXPECT_THAT(Screen(), Shows("Error   : Paper Out"));
        if (refill) {
            Faults.Reset();
        }
        App().Press(refill ? AltKey('R') : kbEsc);
        EXPECT_TRUE(Finished()) << Screen();
    }
}

TEST_F(Printing, ABusyPrinterIsWaitedForUntilItsTimeOutAndLosesNothing) {
    Box.AddPrinter(1);
    // One second before a full day, so the wait of three seconds runs across midnight, which must
    // not upset the timing.
    Start({.StartTime = TWallTime(std::chrono::hours(20'000 * 24) - std::chrono::seconds(1))});
    PrinterSet.At(1).TimeOut = 3;
    OfferLongJob();
    // EAGAIN means busy and not broken: the program has to try again until the printer's own
    // time-out.
    Faults.FailFrom(1, EAGAIN, THostCall::Write);
    const TInstant start = Now();
    PickHp().Press(kbEnter);
    EXPECT_THAT(Screen(), Shows("Printer not on / timed out"));
    EXPECT_GE(Now() - start, std::chrono::seconds(3));
    // Waiting must pause between attempts; a loop without a pause would make far more writes than
    // this.
    EXPECT_LT(Faults.Count(THostCall::Write), 1000);

    // A printer still busy on the retry is reported with a different message.
    App().Press(AltKey('R'));
    EXPECT_THAT(Screen(), Shows("Printer not ready / offline"));
    Faults.Reset();
    App().Press(AltKey('R'));
    // The start codes, 100 lines of 100 bytes and the closing form feed: nothing was dropped or
    // sent twice by the interruptions.
    EXPECT_EQ(Box.Read("LPT1").size(), HpStart.size() + 100 * 100 + 1);
}

TEST_F(Printing, EscAsksBeforeItAbandonsAndNothingElseHappensMeanwhile) {
    struct TBystander : TView {
        using TView::TView;
        // The mask set below lets only idle and command events through, so what is not idle is a
        // command.
        void HandleEvent(TEvent& event) override { ++(event.What == evIdle ? Steps : Commands); }
        int Steps = 0;
        int Commands = 0;
    };
    Box.AddPrinter(1);
    Start();
    auto& bystander = Desktop->Add<TBystander>({});
    bystander.EventMask = evIdle | evCommand;

    Offer([&](TPrinter& printer) {
        // Posted from inside the job, this command has to wait: the count is still 0 when the job
        // checks it and 1 once printing is over.
        PostEvent(bystander, evCommand, cmYes);
        // Idle events that came while the dialog was open do not count.
        bystander.Steps = 0;
        for (int line = 0; line < 1000; ++line) {
            printer.WriteStr("x");
        }
        EXPECT_EQ(bystander.Steps + bystander.Commands, 0);
    });
    // Hands control back in the middle of the job, so that the keys below arrive while it is
    // printing.
    PickHp().PauseAfter(50).Press(kbEnter);
    EXPECT_THAT(Screen(), AllOf(Shows("Printing - Sample"), Shows("Press ESC to abandon")));
    // F2 would open the drives at any other time; here only Esc has an effect.
    App().PauseAfter(5).Press(kbF2).Press(kbEsc);
    EXPECT_THAT(Screen(), Shows("Cancel Printing ?"));
    // "No" resumes the job, so a second Esc is needed before "Yes" abandons it.
    App().PauseAfter(50).Press(AltKey('N')).Press(kbEsc).Press(AltKey('Y'));

    EXPECT_TRUE(Finished()) << Screen();
    EXPECT_EQ(bystander.Commands, 1);
    // The line that was cut off is still ended, and fewer than 1000 bytes show that the job did
    // not run to its end.
    EXPECT_THAT(Box.Read("LPT1"), EndsWith("x\r\n"));
    EXPECT_LT(Box.Read("LPT1").size(), 1000U);
}

TEST_F(Printing, ASpoolCommandGetsOneJobForEachPrintoutAndItsFailureIsReported) {
    const std::string jobs = Box.Path("jobs");
    // The first command adds END when its input closes, which marks where each job stops. The
    // second closes its input at once and fails with status 1.
    Box.Configure("LPT1 = |(cat; echo END) >> '" + jobs + "'\nLPT2 = |exec <&-; exit 1");
    Start();
    for (int job = 0; job < 2; ++job) {
        Offer();
        PickHp().Press(kbEnter);
    }
    // Two END marks, each after a full job, show that the command was started anew for every
    // printout.
    EXPECT_EQ(Box.Read("jobs"), HpStart + "Hello\r\n\fEND\n" + HpStart + "Hello\r\n\fEND\n");

    PrinterSet.At(1).Port = 2;
    // The HP printer is still selected from the jobs before, so Enter is enough. A failing command
    // is reported as a write error under the port's name.
    OfferLongJob().Press(kbEnter);
    EXPECT_THAT(Screen(), Shows("Error writing file - LPT2"));
}

TEST_F(Printing, TheTestPrintoutShowsEveryStyleOfBothPresets) {
    Box.AddPrinter(1);
    Start();
    OpenSetup().Press(AltKey('T')).Press(AltKey('Y'));
    // The literals are split because escapes are read before the pieces are joined: "\0" followed
    // by "\17" stays two bytes. The s suffix keeps the zero bytes.
    EXPECT_EQ(Box.Read("LPT1"), EpsonStart + "Test Printout : Epson LQ compatible\r\n\r\n\r\n"
                                             "This is normal text - 10 CPI\r\n\r\n"
                                             "\33W\1This is expanded text\r\n\r\n\33W\0"
                                             "\17This is condensed text\r\n\r\n\22"
                                             "\33EThis is Bold text\r\n\r\n\33F"
                                             "\33-\1This is Underlined text\r\n\r\n\33-\0"
                                             "\0334This is Italic text\r\n\r\n\0335"
                                             "This is normal text - 12 CPI\r\n\r\n"
                                             "This is normal text - 10 CPI\r\n\f"s);
    // Empties the port, so that only the second printout is compared.
    Box.Write("LPT1");
    App()
        .Click(HpPrinter)
        .Press(AltKey('T'))
        .Press(AltKey('N'))
        .Press(AltKey('T'))
        .Press(AltKey('Y'));
    // Just one printout may arrive, as the first request was answered with "No". Styles without a
    // code in the preset, such as expanded, print as plain text.
    EXPECT_EQ(Box.Read("LPT1"), HpStart + "Test Printout : HP Laser compatible\r\n\r\n\r\n"
                                          "\33(s10HThis is normal text - 10 CPI\r\n\r\n"
                                          "This is expanded text\r\n\r\n"
                                          "\33&k2SThis is condensed text\r\n\r\n\33&k0S"
                                          "\33(s3BThis is Bold text\r\n\r\n\33(s0B"
                                          "\33&dDThis is Underlined text\r\n\r\n\33&d@"
                                          "\33(s1SThis is Italic text\r\n\r\n\33(s0S"
                                          "\33(s12HThis is normal text - 12 CPI\r\n\r\n\33(s10H"
                                          "This is normal text - 10 CPI\r\n\f");
}

TEST_F(Printing, APrinterIsAddedOnceItsDefinitionIsValid) {
    Start();
    PrinterSet.Selected = 1;
    // The two blanks keep the click off "HP Laser compatible" in the list behind.
    OpenSetup().Press(AltKey('A')).DoubleClick({"HP Laser  "});
    EXPECT_THAT(Screen(), Shows("Add Printer (HP laser codes preset)"));
    // A name of blanks counts as none.
    App().Type(" ").Press(kbEnter);
    EXPECT_THAT(Screen(), Shows("A name must be entered"));
    App().Press(kbEnter).Press(kbBack).Type("files\t4").Press(kbEnter);
    EXPECT_THAT(Screen(), Shows("Value not in the range 1 to 3"));
    App().Press(kbEnter).Press(kbBack).Type("3").Press(kbEnter);
    EXPECT_THAT(Screen(), Shows("Value not in the range 1 to 999"));
    // The blank typed in the last field ticks its box, which is the true in the expected record.
    App().Press(kbEnter).Type("20\t ").Press(kbEnter);
    // The new printer is only in the dialog's copy until OK.
    EXPECT_EQ(PrinterSet.Count(), 2);

    App().Press(AltKey('O'));
    // The new printer takes index 1, where the HP stood, and the selection goes from 1 to 0.
    EXPECT_EQ(PrinterSet.At(1), (TPrinterRec{"files", 3, 20, true, PresetCodes(TPreset::HpLaser)}));
    EXPECT_EQ(PrinterSet.Selected, 0);
}

TEST_F(Printing, CodesAreEditedOnPagesThatABadCodeHoldsOpen) {
    Start();
    TPrinterRec expected = PrinterSet.At(0);
    // 999 does not fit in a byte, so neither Alt+P nor a click on another page may leave this one.
    OpenSetup().Press(AltKey('M')).Press(AltKey('S')).Type("999").Press(AltKey('P'));
    EXPECT_THAT(Screen(), Shows("Invalid printer code(s)"));
    App().Press(kbEnter).Click("Styles");
    EXPECT_THAT(Screen(), Shows("Invalid printer code(s)"));
    // Removing one digit leaves 99, which is valid, and the page can be left.
    App().Press(kbEnter).Press(kbEnd).Press(kbBack).Click("Styles").Type("'B'");
    EXPECT_THAT(Screen(), AllOf(Shows("Italic off"), Not(Shows("Reset (1)"))));
    App().Press(AltKey('P')).Type("\t#4d").Press(kbEnter);
    // The codes are opened once more and the "1" is dropped with Esc. The two OKs accept the
    // printer's definition and then the setup.
    App().Press(AltKey('S')).Type("1").Press(kbEsc).Press(AltKey('O')).Press(AltKey('O'));

    expected.Codes[pcReset1] = "99";
    expected.Codes[pcBoldOn] = "'B'";
    expected.Codes[pc12Cpi] = "#4d";
    EXPECT_EQ(PrinterSet.At(0), expected);
}

TEST_F(Printing, TheSetUpHoldsUpToFivePrintersAndLeavesTheMenusAlone) {
    Start();
    PrinterSet.Selected = 1;
    while (PrinterSet.Count() < MaxPrinters) {
        PrinterSet.Insert({.Name = "Twin"});
    }
    OpenSetup();
    // Adding is disabled at the limit and comes back as soon as one printer is removed, though
    // only from the copy: Esc keeps them all.
    EXPECT_FALSE(CommandEnabled(cmAddPrinter));
    App().Press(AltKey('R'));
    EXPECT_TRUE(CommandEnabled(cmAddPrinter));
    App().Press(kbEsc);
    EXPECT_EQ(PrinterSet.Count(), MaxPrinters);

    // One "r" more than there are printers, then "m" and "t": removing, modifying and testing must
    // do nothing on an empty list.
    OpenSetup().Press(kbEnd).Type("rrrrrrmt").Press(AltKey('O'));
    EXPECT_EQ(PrinterSet.Count(), 0);
    EXPECT_EQ(PrinterSet.Selected, NoPrinter);
    OpenSetup().Press(kbEsc);
    // Closing the setup with an empty list must not leave commands of the menus disabled.
    EXPECT_TRUE(CommandEnabled(cmViewComparison) && CommandEnabled(cmUndoAdditions));
}

} // namespace
} // namespace tavrolin
