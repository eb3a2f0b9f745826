#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavrolin {

/// A directory as the settings hold it: a full path in upper case, which ends in a backslash only
/// when it is a root.
std::string DataDirName(std::string_view text);

/// True when such a name has room for a backslash behind it.
bool DataDirFits(std::string_view name);

/// Asks for a data directory, starting from `dir`. The answer is the DataDirName of a directory
/// that exists and fits; nothing when the user cancels.
std::optional<std::string> EditDataDirectory(std::string_view dir);

} // namespace tavrolin
