/*
 * Gives the program its open files, with host errors turned into DOS codes. OpenAndLock resolves a
 * path, opens it, checks what was opened and locks it; TFile then owns the descriptor until
 * Surrender takes it away. FilesBeingWritten holds the identity of each file open for writing,
 * under its descriptor, from a successful open until Surrender. Opening and transfers run under
 * WithRetries, while Close and Sync make one call and report through FinalWriteError.
 */
#include "platform/dos/file.h"

#include "platform/dos/host/failure.h"
#include "platform/dos/host/open_files.h"
#include "platform/dos/host/resolver.h"
#include "platform/dos/host/search_state.h"

#include <cerrno>

#include <sys/file.h>

namespace tavrolin {
namespace {

int OpenAndLock(std::string_view path, TOpenMode mode, TDescriptor& file) {
    TPlace place;
    if (const int error = ResolvePlace(path, place)) {
        return error;
    }
    const bool writing = mode != TOpenMode::Read;
    if (!place.Status && mode != TOpenMode::Create) {
        return errFileNotFound;
    }
    if (place.Directory.IsSealed() || (place.Status && !place.IsPlainFile()) ||
        (writing && place.Status && place.Status->IsReadOnly())) {
        return errAccessDenied;
    }
    // Emptying a file is as final as erasing it.
    if (mode == TOpenMode::Create && place.Status && place.Ambiguous) {
        return errAccessDenied;
    }

    // O_TRUNC is left out on purpose: emptying has to wait for the lock, or it would wipe a file
    // that somebody else holds.
    const int flags = O_NOFOLLOW | O_NONBLOCK | (writing ? O_RDWR : O_RDONLY) |
                      (mode == TOpenMode::Create ? O_CREAT : 0);
    THostStatus status;
    int error = HostOpen(place.Directory.Get(), place.HostName.c_str(), flags, file);
    // The name may have come to mean something else since it was resolved, so the opened file
    // itself is checked.
    if (error == 0) {
        error = HostStat(file.Get(), "", status);
    }
    if (error == 0 && (!status.IsRegular() || status.Mount != place.Directory.Status.Mount)) {
        error = EACCES;
    }
    if (error == 0) {
        error = HostLock(file.Get(), (writing ? LOCK_EX : LOCK_SH) | LOCK_NB);
    }
    if (error == 0 && mode == TOpenMode::Create && place.Status) {
        error = HostTruncate(file.Get(), 0);
    }
    if (error == 0 && writing) {
        FilesBeingWritten()[file.Get()] = status.Id;
    }
    return DosErrorOf(error);
}

/// Takes a file's descriptor from it, to be closed.
TDescriptor Surrender(int& descriptor) {
    // The entry goes before the descriptor closes, as the next file opened may get the same
    // number. For -1 there is no entry to erase.
    FilesBeingWritten().erase(descriptor);
    return TDescriptor(std::exchange(descriptor, -1));
}

} // namespace

// The entry in FilesBeingWritten stays valid, because a move keeps the descriptor's number.
TFile::TFile(TFile&& other) noexcept
    : Descriptor(std::exchange(other.Descriptor, -1)), Drive(other.Drive) {}

TFile& TFile::operator=(TFile&& other) noexcept {
    // Taken first, so that a file assigned to itself stays open: Surrender then finds only -1.
    const int taken = std::exchange(other.Descriptor, -1);
    Surrender(Descriptor);
    Descriptor = taken;
    Drive = other.Drive;
    return *this;
}

TFile::~TFile() {
    // An error from this close is lost; only Close reports it.
    Surrender(Descriptor);
}

int TFile::Open(std::string_view path, TOpenMode mode) {
    Close();
    ForgetFinishedSearch();
    Drive = DriveOf(path);
    return WithRetries(Drive, mode == TOpenMode::Create ? TAccess::Write : TAccess::Read, [&] {
        TDescriptor file;
        const int error = OpenAndLock(path, mode, file);
        Descriptor = error == errNone ? file.Release() : -1;
        return error;
    });
}

int TFile::Close() {
    if (!IsOpen()) {
        return errNone;
    }
    return FinalWriteError(Drive, HostClose(Surrender(Descriptor)));
}

int TFile::Read(std::int64_t position, std::span<Byte> buffer, std::size_t& count) {
    count = 0;
    return WithRetries(Drive, TAccess::Read, [&] {
        // With 70 bytes left and a buffer of 100, the first pass adds 70 and the second gets 0,
        // which ends the loop. `count` lives outside the attempt, so a retry goes on behind the
        // bytes already read.
        for (std::size_t part = 1; part > 0 && count < buffer.size(); count += part) {
            if (const int error = HostRead(Descriptor, position + static_cast<std::int64_t>(count),
                                           buffer.subspan(count), part)) {
                return DosErrorOf(error);
            }
        }
        return errNone;
    });
}

int TFile::Write(std::int64_t position, std::span<const Byte> bytes) {
    return WithRetries(Drive, TAccess::Write, [&] {
        const int error = HostWriteAll(Descriptor, position, bytes);
        // On an open file, EBADF means that it was opened only for reading.
        return error == EBADF && IsOpen() ? errAccessDenied : DosErrorOf(error);
    });
}

int TFile::GetSize(std::int64_t& size) {
    THostStatus status;
    const int error = WithRetries(Drive, TAccess::Read,
                                  [&] { return DosErrorOf(HostStat(Descriptor, "", status)); });
    // HostStat fills the status only on success, so a failure gives a size of 0.
    size = status.Size;
    return error;
}

int TFile::Truncate(std::int64_t size) {
    return WithRetries(Drive, TAccess::Write,
                       [&] { return DosErrorOf(HostTruncate(Descriptor, size)); });
}

int TFile::Sync() {
    return FinalWriteError(Drive, HostSync(Descriptor));
}

} // namespace tavrolin
