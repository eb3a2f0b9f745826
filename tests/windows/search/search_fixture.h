#pragma once

#include "support/app/program_test.h"
#include "support/scans/scan_tree.h"

#include "platform/dos/packed_time.h"
#include "scanstore/catalogue.h"
#include "scanstore/drives.h"

namespace tavrolin {

/// The running program, and a way to give it scans of any tree.
class TSearchTest : public TProgramTest {
protected:
    static Longint Noon() { return PackTime({1996, 2, 29, 12, 30, 10}); }

    TSearchTest() {
        Box.AddPrinter(1);
        Start();
    }

    /// The scan of drive C is the file "C.kvt".
    void AddScan(char letter, const TTree& tree, Byte type = dtHardDisk) {
        TScanHeaderRec header{.Drive = static_cast<Byte>(letter - '@'),
                              .DriveType = type,
                              .ScanTime = Noon(),
                              .Description = std::string("About ") + letter};
        const std::string bytes = ScanFileOf(tree, header);
        header.FileName = letter + std::string(".kvt");
        Box.Write("Z/" + header.FileName, bytes);
        ASSERT_TRUE(Catalogue->Insert(header));
    }

    /// Opens the criteria and types a mask.
    TAppDriver& Seek(std::string_view mask) {
        return App().Press(kbF8).Click("Date:").Click("For (filename").Type(mask);
    }
};

} // namespace tavrolin
