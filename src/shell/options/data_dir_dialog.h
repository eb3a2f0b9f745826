#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavrolin {

/// True for a directory as the settings hold it: a full path in upper case, which ends in a
/// backslash only when it is a root, and has room for one.
bool IsDataDirName(std::string_view name);

/// Asks for a data directory, starting from `dir`. The answer is such a name of a directory that
/// exists; nothing when the user cancels.
std::optional<std::string> EditDataDirectory(std::string_view dir);

} // namespace tavrolin
