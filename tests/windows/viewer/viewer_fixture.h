/*
 * Builds a drive C whose few files differ in size, age, extension and attributes, then leads a
 * test to a viewer of it. Files have to be added before StartWithScan, because the viewer shows
 * what the scan recorded; View opens it after that.
 */
#pragma once

#include "support/app/program_test.h"

#include "windows/viewer/view_options.h"

namespace tavrolin {

/// A small drive, and the way to a viewer of its scan.
class TViewerTest : public TProgramTest {
protected:
    TViewerTest() {
        Box.Configure("C.label = WORK\nC.serial = 1A2B-3C4D");
        AddFile("b.txt", 1200, 1995);
        AddFile("a.zip", 5, 2050);
        AddFile("c", 5, 2001);
        Box.SetReadOnly("C/a.zip");
        AddFile("docs/note.txt", 7, 2001);
        AddFile("docs/programs.old/x.exe", 1, 2001);
        AddFile("docs/programs.old/y.exe", 2, 2001);
        Box.MakeDirectory("C/t~mp");
    }

    // The defaults are global, so a test that changed them must not hand them on to the next.
    ~TViewerTest() override { ScanViewDefaults = {}; }

    void AddFile(const std::string& path, std::size_t size, int year) {
        Box.Write("C/" + path, std::string(size, 'x'));
        Box.SetTime("C/" + path, {year, 4, 3, 9, 5, 0});
    }

    /// Empty files from "f100" on, in DOCS.
    void AddMany(int count) {
        for (int i = 0; i < count; ++i) {
            AddFile("docs/f" + std::to_string(100 + i), 0, 2001);
        }
    }

    TAppDriver& StartWithScan(std::string_view description = "Monday") {
        Start();
        return TakeScan(description);
    }

    TAppDriver& View() { return App().Press(kbF3).Press(kbEnter); }
};

} // namespace tavrolin
