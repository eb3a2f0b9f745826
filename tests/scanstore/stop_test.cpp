/*
 * Checks that a command from the user can interrupt a scan or a comparison. A view counts the
 * events it is given while the work polls, then posts a command itself; the work must notice it,
 * stop and return false.
 */
#include "platform/ui/application.h"
#include "scanstore/commands.h"
#include "scanstore/drive_walk.h"
#include "scanstore/scan_compare.h"
#include "support/drivers/app_driver.h"
#include "support/host/sandbox.h"
#include "support/scans/scan_tree.h"

#include <gtest/gtest.h>

namespace tavrolin {
namespace {

/// Has a command arrive after it has been polled so many times.
struct TImpatientView : TView {
    TImpatientView(int polls, Word command) : TView({0, 0, 1, 1}), Polls(polls), Command(command) {}

    void HandleEvent(TEvent& event) override {
        SawCommand = SawCommand || event.What == evCommand;
        // The counter runs on below zero, so the command is posted only once.
        if (--Polls == 0) {
            PutEvent({evCommand, Command});
        }
    }

    int Polls;
    Word Command;
    bool SawCommand = false;
};

TEST(Stopping, ATreeWithoutFilesCanBeStopped) {
    TSandbox box;
    box.MakeDirectory("C/A/B/C/D/E/F/G/H");
    const TAppDriver app([] {
        TApplication application;
        // Only cmOK lets the scan reach all eight directories. Cancel and close also reach the
        // view, while cmStopScan is used up on the way. Being stopped leaves no error behind.
        for (const Word command : {cmStopScan, cmCancel, cmClose, cmOK}) {
            TImpatientView view(3, command);
            TScanBuilder builder("Z:\\DATA", "Z:\\NAMES");
            EXPECT_EQ(ScanDrive(&view, 3, builder), command == cmOK);
            EXPECT_EQ(builder.Header.DirCount == 8, command == cmOK);
            EXPECT_EQ(view.SawCommand, command == cmCancel || command == cmClose);
            EXPECT_TRUE(builder.StreamsOk() && DosError == errNone);
        }
    });
}

TEST(Stopping, AComparisonFinishesTheBranchThatItIsListing) {
    const TAppDriver app([] {
        TApplication application;
        TScanReader first = ReaderOf(ScanFileOf({}));
        TScanReader second = ReaderOf(ScanFileOf({{"A\\B\\C"}, {"LATER\\"}}));
        TImpatientView view(2, cmStopScan);
        TDifferenceList list;
        EXPECT_FALSE(CompareScans(&view, list, first, second));
        // A, A\B and A\B\C are listed although the command came earlier; LATER is not. Unlike
        // damage, a stop keeps what was found.
        ASSERT_EQ(list.Count(), 3);
        EXPECT_EQ(list.At(2).DirPath() + list.At(2).Name, "C:\\A\\B\\C");
    });
}

} // namespace
} // namespace tavrolin
