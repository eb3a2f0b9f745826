/*
 * Translates host errors to DOS errors and decides which failures are put to the critical-error
 * handler. After a failed attempt WithRetries calls ShouldRetry, which either asks for another
 * attempt or settles the error that the call returns.
 */
#include "platform/dos/host/failure.h"

#include <cerrno>

namespace tavrolin {

int DosErrorOf(int hostError) {
    switch (hostError) {
    case 0:
        return errNone;
    case ENOENT:
        return errFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
        return errPathNotFound;
    case EMFILE:
    case ENFILE:
        return errTooManyOpenFiles;
    case EBADF:
        return errInvalidHandle;
    case ENOMEM:
        return errNotEnoughMemory;
    case EXDEV:
        return errNotSameDevice;
    case EROFS:
        return errWriteProtected;
    case ENOMEDIUM:
    case ENODEV:
    case ENXIO:
    case ESTALE:
    case ENOTCONN:
    case ETIMEDOUT:
    case ECONNABORTED:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENETUNREACH:
        return errDriveNotReady;
    case EIO:
    case EREMOTEIO:
    case EUCLEAN:
    case EBADMSG:
        return errReadFault;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return errDiskFull;
    default:
        return errAccessDenied;
    }
}

int FinalWriteError(int drive, int hostError) {
    const int error = DosErrorOf(hostError);
    if (error != errNone) {
        FailedDrive = drive;
    }
    return error == errReadFault ? errWriteFault : error;
}

bool ShouldRetry(int drive, TAccess access, int& error) {
    // DosErrorOf cannot tell a read from a write, so the access decides here.
    if (error == errReadFault && access == TAccess::Write) {
        error = errWriteFault;
    }
    // Errors outside this range fail the call at once, without asking the handler.
    if (error < errWriteProtected || error > errReadFault) {
        return false;
    }
    FailedDrive = drive;
    // The handler's codes count from errWriteProtected as 0. Its answer replaces the error, and
    // errNone means another attempt.
    error = RaiseCriticalError(error - errWriteProtected, drive, access);
    return error == errNone;
}

} // namespace tavrolin
