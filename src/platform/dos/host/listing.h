#pragma once

#include "platform/dos/host/names.h"
#include "platform/dos/host/resolver.h"
#include "platform/dos/search.h"

#include <memory>
#include <vector>

namespace tavrolin {

/// What a directory search says about an entry of `directory`, but for its name.
void DescribeEntry(const THostDirectory& directory, const char* hostName, const THostStatus& status,
                   TDosEntry& entry);

/// One reading of a directory, in the order of the DOS names. Each entry is examined once, when it
/// is first asked for. Functions that return an int make one attempt and return a DOS error.
class TListing {
public:
    /// Reads the directory at a full path in upper case without a final backslash ("C:", "C:\DOS").
    static int Open(std::string path, std::shared_ptr<TListing>& listing);

    /// Reads a sub-directory without going back to the root. One that has vanished is empty.
    static int Open(const std::shared_ptr<TListing>& parent, std::size_t index,
                    std::shared_ptr<TListing>& listing);

    const std::string& Path() const { return DosPath; }
    const THostDirectory& Directory() const { return Host; }
    std::size_t Count() const { return Entries.size(); }
    std::string_view Name(std::size_t index) const { return Entries[index].Name.Text(); }

    /// True where that is known without examining the entry.
    bool IsSurelyDirectory(std::size_t index) const;

    /// errFileNotFound for an entry that has vanished.
    int Describe(std::size_t index, TDosEntry& entry);

private:
    struct TEntry {
        TDosName Name;
        Byte HostType = 0;
        Byte Attr = 0; ///< 0 until it is examined
        std::uint32_t HostNameAt = 0;
        Longint Time = 0;
        Longint Size = 0;
    };

    const char* HostName(const TEntry& entry) const { return &HostNames[entry.HostNameAt]; }
    int Read();
    void SettleNames();
    int Examine(TEntry& entry);
    int Reopen();
    int CheckDrive() const;

    std::string DosPath;
    THostDirectory Host;
    std::vector<TEntry> Entries;
    std::string HostNames; ///< each ends in a NUL

    // Far ancestors give up their descriptors, and are found again from the top.
    std::shared_ptr<TListing> Parent;
    const char* NameInParent = nullptr;
    bool Parked = false;
};

} // namespace tavrolin
