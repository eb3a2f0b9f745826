#pragma once

#include "platform/base/clock.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tavrolin {

/// A throwaway machine, started on construction: a program folder (Z:), an empty drive C: and no
/// discovery. Files are named by host paths relative to the sandbox, where each drive is the
/// folder of its letter: "C/docs/holiday photo.jpeg", "Z/Tavrolin.cfg". Other folders, such as
/// "outside/", belong to no drive. Failures throw.
class TSandbox {
public:
    TSandbox();
    ~TSandbox();

    TSandbox(const TSandbox&) = delete;
    TSandbox& operator=(const TSandbox&) = delete;

    // These three add to devices.conf and restart the machine.

    /// `type` is one of the file's: "floppy", "harddisk", "network", "cdrom" or "removable".
    void AddDrive(char letter, std::string_view type = "harddisk");
    /// Sends LPT`port` to the file "LPT1", "LPT2" or "LPT3" of the sandbox.
    void AddPrinter(int port);
    /// One line or several, such as "C.label = BACKUP".
    void Configure(std::string_view lines);

    /// Starts the machine afresh from what is on the disk.
    void Restart();

    std::filesystem::path Path(std::string_view relative = "") const;

    /// Both make the folders that lead there.
    void Write(std::string_view relative, std::string_view contents = "") const;
    void MakeDirectory(std::string_view relative) const;
    /// Empty files named 0, 1, 2 and so on, made quickly as links of a few.
    void WriteEmptyFiles(std::string_view folder, int count) const;

    std::string Read(std::string_view relative) const;
    /// True for a dangling link too.
    bool Exists(std::string_view relative) const;
    /// The host names in a folder, sorted.
    std::vector<std::string> List(std::string_view relative) const;
    /// Removes a file or a whole tree.
    void Remove(std::string_view relative) const;

    /// Sets the modification time, in the local zone.
    void SetTime(std::string_view relative, const DateTime& time) const;
    void SetReadOnly(std::string_view relative, bool readOnly = true) const;

private:
    std::filesystem::path Root;
};

} // namespace tavrolin
