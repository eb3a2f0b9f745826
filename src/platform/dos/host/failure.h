#pragma once

#include "platform/dos/critical_error.h"
#include "platform/dos/errors.h"

namespace tavrolin {

/// The DOS error for an errno, 0 included. Every I/O error comes out as errReadFault.
int DosErrorOf(int hostError);

/// The DOS error for a failed sync or close, or errNone. Nobody is asked: the host has dropped the
/// data by then, so a retry would only seem to work.
int FinalWriteError(int drive, int hostError);

/// Deals with a failed attempt. True to try again; otherwise `error` is what the call fails with.
bool ShouldRetry(int drive, TAccess access, int& error);

/// Runs `attempt`, which returns a DOS error, for as long as the critical-error handler asks.
template <typename Attempt>
int WithRetries(int drive, TAccess access, Attempt attempt) {
    int error = attempt();
    while (error != errNone && ShouldRetry(drive, access, error)) {
        error = attempt();
    }
    return error;
}

} // namespace tavrolin
