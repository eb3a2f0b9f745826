#pragma once

#include "platform/dos/errors.h"

#include <string_view>

namespace tavrolin {

// What the program asks about a path before it uses it. None of these shows a message.

/// For a root, true when the drive exists, ready or not.
bool DirectoryExists(std::string_view path);

/// False when the path's directory is missing, or when it or the name holds a character that DOS
/// forbids. The extension is not looked at.
bool ValidFileName(std::string_view path);

/// Opens a file for this program alone and closes it again. errNone: it exists and nobody holds it.
/// errAccessDenied: it is in use, or read-only. Otherwise the DOS error.
[[nodiscard]] int CanOpenFile(std::string_view path);

/// True for the DOS errors that say a file is not there.
bool IsMissingFile(int error);

} // namespace tavrolin
