#pragma once

#include <optional>
#include <string>

namespace tavrolin {

/// Lets the user type a directory or find one in a tree, which opens at `start`, or at the list of
/// drives when that is no directory. The answer is the text as it was typed, and names a directory
/// that exists. The current directory stays as it is.
std::optional<std::string> BrowseForDirectory(const std::string& start);

/// Says that a directory lies too deep to be the data directory.
void ShowPathTooLong();

} // namespace tavrolin
