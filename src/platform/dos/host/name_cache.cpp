#include "platform/dos/host/name_cache.h"

#include "platform/base/clock.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>

#include <pthread.h>
#include <sys/inotify.h>
#include <unistd.h>

// A directory's time stamp alone cannot say that its names still hold: it is too coarse, and our
// own erasing moves it. So the kernel reports each change, and the stamp is there to catch what
// another machine does to a share.

namespace tavrolin {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t MaxDirectories = 256;
constexpr std::size_t MaxNames = 500'000;
constexpr unsigned NameCame = IN_CREATE | IN_MOVED_TO;
constexpr unsigned NameWent = IN_DELETE | IN_MOVED_FROM;
constexpr auto CoarsestStamp = 3s;
constexpr auto ShortestLife = 1s;
/// Reading a directory again may take one part in this many of the time.
constexpr int RereadShare = 20;

struct TKnownDirectory {
    TNameIndex Index;
    int Watch = -1;
    THostTime Stamp;
    bool Trusted = false;
    bool ChangeReported = false;
    /// Bounds how long a change from afar can hide behind a reported one.
    TInstant Expiry;
};

class TNameCache {
public:
    int LookUp(int directory, const THostStatus& status, const TDosName& name, TNameMatch& match) {
        if (!Directories.contains(status.Id) && IsFull()) {
            Clear();
        }
        TKnownDirectory& known = Directories[status.Id];
        const bool holds = known.Trusted && Now() < known.Expiry &&
                           (known.Stamp == status.Changed || known.ChangeReported);
        known.Stamp = status.Changed;
        known.ChangeReported = false;
        if (const int error = holds ? 0 : Read(directory, known)) {
            return error;
        }
        match = known.Index.Find(directory, name);
        return 0;
    }

    void TakeReports() {
        alignas(inotify_event) std::array<char, 4096> buffer;
        constexpr ssize_t largestReport = sizeof(inotify_event) + NAME_MAX + 1;
        for (bool more = Reports.IsOpen(); more;) {
            const ssize_t size = read(Reports.Get(), buffer.data(), buffer.size());
            if (size < 0 && errno != EAGAIN) {
                Clear();
            }
            for (const char* next = buffer.data(); next - buffer.data() < size;) {
                const auto* report = reinterpret_cast<const inotify_event*>(next);
                Apply(*report, next + sizeof(inotify_event));
                next += sizeof(inotify_event) + report->len;
            }
            more = size + largestReport > std::ssize(buffer);
        }
    }

    /// Lets go without touching the watches, which a forked child shares with its parent.
    void Disown() {
        Directories.clear();
        Reports = {};
    }

    void Clear() {
        for (const auto& [id, known] : Directories) {
            if (known.Watch >= 0) {
                inotify_rm_watch(Reports.Get(), known.Watch);
            }
        }
        Directories.clear();
    }

private:
    bool IsFull() const {
        std::size_t names = 0;
        for (const auto& [id, known] : Directories) {
            names += known.Index.Size();
        }
        return Directories.size() >= MaxDirectories || names > MaxNames;
    }

    int Read(int directory, TKnownDirectory& known) {
        const TInstant start = Now();
        const auto today = std::chrono::floor<std::chrono::seconds>(WallTime().time_since_epoch());
        const bool atRest = known.Stamp.Seconds < (today - CoarsestStamp).count();
        known.Watch = Watch(directory);
        known.Index = {};
        lseek(directory, 0, SEEK_SET); // One that is kept open may have been read before.
        const int error =
            HostList(directory, [&](std::string_view name, Byte) { known.Index.Add(name); });
        known.Trusted = error == 0 && (known.Watch >= 0 || atRest);
        known.Expiry = Now() + std::max<TDuration>(ShortestLife, (Now() - start) * RereadShare);
        return error;
    }

    int Watch(int directory) {
        if (AskHook(THostCall::Watch) != 0) {
            return -1;
        }
        if (!Reports.IsOpen()) {
            Reports = TDescriptor(inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
        }
        const std::string path = "/proc/self/fd/" + std::to_string(directory);
        return inotify_add_watch(Reports.Get(), path.c_str(), NameCame | NameWent | IN_ONLYDIR);
    }

    void Apply(const inotify_event& report, const char* name) {
        if ((report.mask & IN_Q_OVERFLOW) != 0) {
            Clear();
            return;
        }
        const auto entry = std::ranges::find_if(
            Directories, [&](const auto& each) { return each.second.Watch == report.wd; });
        if (entry == Directories.end()) {
            return;
        }
        TKnownDirectory& known = entry->second;
        known.ChangeReported = true;
        if ((report.mask & NameCame) != 0) {
            known.Index.Add(name);
        } else if ((report.mask & IN_MOVED_FROM) != 0) {
            // The name may still be there: two entries that trade places are both reported gone.
            known.Trusted = false;
        } else if ((report.mask & IN_DELETE) != 0) {
            known.Index.Remove(name);
        } else {
            Directories.erase(entry); // The directory itself is gone, and its watch with it.
        }
    }

    std::map<TFileId, TKnownDirectory> Directories;
    TDescriptor Reports;
};

TNameCache Cache;
[[maybe_unused]] const int AtFork = pthread_atfork(nullptr, nullptr, [] { Cache.Disown(); });

} // namespace

void CatchUpOnNames() {
    Cache.TakeReports();
}

int LookUpName(int directory, const THostStatus& status, const TDosName& name, TNameMatch& match) {
    return Cache.LookUp(directory, status, name, match);
}

void ForgetNames() {
    Cache.Clear();
}

} // namespace tavrolin
