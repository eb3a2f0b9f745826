/*
 * Reads a directory into a list sorted by unique DOS names and describes its entries on demand.
 * Listings opened from one another form a chain through Parent, and the upper levels of a deep
 * chain are parked: their descriptors are closed until Reopen follows the names down again. Work
 * on a host directory below the top therefore starts with Reopen. Where something has vanished,
 * CheckDrive tells a missing entry from a missing drive.
 */
#include "platform/dos/host/listing.h"

#include "platform/dos/host/clashes.h"
#include "platform/dos/host/failure.h"
#include "platform/dos/host/file_time.h"

#include <algorithm>
#include <cerrno>
#include <limits>

#include <dirent.h>

namespace tavrolin {
namespace {

constexpr std::size_t MaxOpenLevels = 24;
constexpr std::size_t UsualCount = 32;
constexpr std::size_t UsualNameBytes = 1024;

} // namespace

void DescribeEntry(const THostDirectory& directory, const char* hostName, const THostStatus& status,
                   TDosEntry& entry) {
    const bool sameMount = status.Mount == directory.Status.Mount;
    if (status.IsDirectory()) {
        // A directory on another mount, or one that may not be entered, is still shown, but as a
        // system entry, which TListing::Open gives an empty listing.
        const bool open = sameMount && HostMayEnter(directory.Get(), hostName, status);
        entry.Attr = open ? faDirectory : faDirectory | faSystem;
    } else if (status.IsRegular() && sameMount) {
        entry.Attr = status.IsReadOnly() ? faArchive | faReadOnly : faArchive;
    } else {
        entry.Attr = faSystem;
    }
    if (*hostName == '.') {
        entry.Attr |= faHidden;
    }
    constexpr std::int64_t largest = std::numeric_limits<Longint>::max();
    // Larger files are reported with the largest Longint instead of a wrapped size.
    entry.Size = status.IsDirectory() ? 0 : static_cast<Longint>(std::min(status.Size, largest));
    entry.Time = PackFileTime(status.Modified.Seconds);
}

int TListing::Open(std::string path, std::shared_ptr<TListing>& listing) {
    listing = std::make_shared<TListing>();
    listing->DosPath = std::move(path);
    const int error = ResolveDirectory(listing->DosPath + '\\', listing->Host);
    return error != errNone ? error : listing->Read();
}

int TListing::Open(const std::shared_ptr<TListing>& parent, std::size_t index,
                   std::shared_ptr<TListing>& listing) {
    const TEntry& entry = parent->Entries[index];
    listing = std::make_shared<TListing>();
    listing->DosPath = parent->DosPath + '\\';
    listing->DosPath += entry.Name.Text();
    listing->Parent = parent;
    listing->NameInParent = parent->HostName(entry);
    if ((entry.Attr & faSystem) != 0) {
        return errNone;
    }
    int error = parent->Reopen();
    if (error == errNone) {
        error = OpenSubdirectory(parent->Host, listing->NameInParent, listing->Host);
    }
    if (error != errNone) {
        // If just the directory has vanished, CheckDrive gives errNone and the new listing stays
        // empty.
        return error == errPathNotFound ? parent->CheckDrive() : error;
    }

    // Counting the parent as the first, this finds the 24th level up and parks it, so the new
    // listing and the 23 above it stay open. The top has no parent and is not parked, which gives
    // Reopen a place to start from.
    TListing* far = parent.get();
    for (std::size_t level = 1; level < MaxOpenLevels && far->Parent; ++level) {
        far = far->Parent.get();
    }
    if (far->Parent) {
        far->Host.Descriptor = {};
        far->Parked = true;
    }
    return listing->Read();
}

bool TListing::IsSurelyDirectory(std::size_t index) const {
    return Entries[index].HostType == DT_DIR;
}

int TListing::Describe(std::size_t index, TDosEntry& entry) {
    TEntry& known = Entries[index];
    // Zero marks an entry that has not been examined, since DescribeEntry sets at least one
    // attribute. After a failure it is still zero, so the next call tries again.
    if (const int error = known.Attr == 0 ? Examine(known) : errNone) {
        return error;
    }
    entry.Attr = known.Attr;
    entry.Time = known.Time;
    entry.Size = known.Size;
    entry.Name = known.Name.Text();
    return errNone;
}

int TListing::Read() {
    if (Host.IsSealed()) {
        return errNone;
    }
    Entries.reserve(UsualCount);
    HostNames.reserve(UsualNameBytes);
    const int error = HostList(Host.Get(), [this](std::string_view name, Byte type) {
        // The entry keeps an offset into HostNames, not a pointer, because the buffer may move as
        // it grows.
        Entries.push_back({DosNameOf(name), type, 0, static_cast<std::uint32_t>(HostNames.size())});
        HostNames += name;
        HostNames += '\0';
    });
    SettleNames();
    if (error == ENOENT) {
        return CheckDrive();
    }
    // A subdirectory that may not be read passes as readable with what was found, so a scan goes
    // on; for a listing without a parent the refusal is reported.
    return Parent && DosErrorOf(error) == errAccessDenied ? errNone : DosErrorOf(error);
}

void TListing::SettleNames() {
    const auto byName = [](const TEntry& a, const TEntry& b) { return a.Name < b.Name; };
    std::sort(Entries.begin(), Entries.end(), byName);

    std::vector<TClashingEntry> clashing;
    std::vector<TEntry*> places;
    for (std::size_t i = 0; i < Entries.size(); ++i) {
        const TDosName& name = Entries[i].Name;
        // In sorted order equal names are neighbours, so looking one entry to each side finds
        // every clash.
        if ((i > 0 && Entries[i - 1].Name == name) ||
            (i + 1 < Entries.size() && Entries[i + 1].Name == name)) {
            clashing.push_back({name, HostName(Entries[i])});
            places.push_back(&Entries[i]);
        }
    }
    if (clashing.empty()) {
        return;
    }
    // The callback searches Entries by their own names, so these must stay sorted and unchanged
    // meanwhile. The new names are gathered in clashing and copied back afterwards, and then the
    // list is sorted again.
    SettleClashes(Host.Get(), clashing, [&](const TDosName& name) {
        return std::binary_search(Entries.begin(), Entries.end(), TEntry{name}, byName);
    });
    for (std::size_t i = 0; i < places.size(); ++i) {
        places[i]->Name = clashing[i].Name;
    }
    std::sort(Entries.begin(), Entries.end(), byName);
}

int TListing::Examine(TEntry& entry) {
    THostStatus status;
    int error = Reopen();
    if (error == errNone) {
        error = DosErrorOf(StatEntry(Host, HostName(entry), status));
    }
    if (error == errFileNotFound || error == errPathNotFound) {
        error = CheckDrive();
        return error != errNone ? error : errFileNotFound;
    }
    if (error == errAccessDenied) {
        // All that may be known is that it is there.
        status = {.Mount = ~Host.Status.Mount, .Mode = DTTOIF(unsigned{entry.HostType})};
    } else if (error != errNone) {
        return error;
    }
    TDosEntry described;
    DescribeEntry(Host, HostName(entry), status, described);
    entry.Attr = described.Attr;
    entry.Time = described.Time;
    entry.Size = described.Size;
    return errNone;
}

int TListing::Reopen() {
    if (!Parked) {
        return errNone;
    }
    std::vector<TListing*> parked;
    for (TListing* level = this; level->Parked; level = level->Parent.get()) {
        parked.push_back(level);
    }
    // The topmost parked level comes first, because each one is opened through its parent.
    for (std::size_t remaining = parked.size(); remaining-- > 0;) {
        TListing& level = *parked[remaining];
        THostDirectory again;
        if (const int error = OpenSubdirectory(level.Parent->Host, level.NameInParent, again)) {
            return error;
        }
        // Another directory may have taken the name meanwhile, and its contents would not match
        // the entries that were read.
        if (again.IsSealed() || again.Status.Id != level.Host.Status.Id) {
            return errPathNotFound;
        }
        level.Host = std::move(again);
        level.Parked = false;
        // Parents are closed again while many levels remain. With 30 parked, this happens for
        // indexes 29 to 23, and the last 24 levels end up open.
        if (remaining + 1 >= MaxOpenLevels && level.Parent->Parent) {
            level.Parent->Host.Descriptor = {};
            level.Parent->Parked = true;
        }
    }
    return errNone;
}

// Entries may vanish, but when the whole drive has, a scan must not pass for complete.
int TListing::CheckDrive() const {
    THostDirectory root;
    if (const int error = OpenRoot(DriveOf(DosPath), root)) {
        return error;
    }
    const TListing* top = this;
    while (top->Parent) {
        top = top->Parent.get();
    }
    // After an unmount the bare mount point can often still be opened, so success is not enough:
    // the root must also be on the mount where the scan began.
    return root.Status.Mount == top->Host.Status.Mount ? errNone : errDriveNotReady;
}

} // namespace tavrolin
