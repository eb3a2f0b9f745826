#pragma once

#include "support/drivers/app_driver.h"
#include "support/host/sandbox.h"

#include <gmock/gmock.h>

#include <optional>

namespace tavrolin {

using testing::AllOf;
using testing::Not;

/// A test of the whole program, without a terminal, on a throwaway machine.
class TProgramTest : public testing::Test {
protected:
    TProgramTest();

    /// Starts the program, ending any earlier run, and leaves it at the introduction.
    TAppDriver& Launch(const TAppOptions& options = {});

    /// Starts the program and passes the introduction. The data directory is the sandbox's "Z/",
    /// with an empty catalogue unless there is one already.
    TAppDriver& Start(const TAppOptions& options = {});

    /// Ends the run, and with it the program's thread.
    void Stop() { Driver.reset(); }

    TAppDriver& App() { return *Driver; }
    TScreenShot Screen() const { return Driver->Screen(); }

    /// Clicks a menu of the bar and then one of its items: Menu("Scans", "Delete Scan...").
    TAppDriver& Menu(const char* menu, const char* item);

    /// Scans a drive and stores the scan as a user would, and closes the Scan Disk dialog.
    TAppDriver& TakeScan(std::string_view description = "", char drive = 'C');

    /// Goes through Rebuild Catalogue up to its progress dialog, first clicking these check boxes.
    TAppDriver& StartRebuild(std::initializer_list<const char*> boxes = {});

    TSandbox Box;
    /// What RunProgram returned, once it has.
    std::optional<int> ExitStatus;

private:
    std::optional<TAppDriver> Driver;
};

} // namespace tavrolin
