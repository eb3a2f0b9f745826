#pragma once

#include <string>
#include <string_view>

namespace tavrolin {

/// The text for a DOS, network, CD-ROM or program error; empty for a code that has none. A few
/// texts name the drive (here 0 = A, as critical errors count) or the file.
std::string DosErrorText(int code, int drive, std::string_view fileName);

} // namespace tavrolin
