#pragma once

#include "scanstore/difference_list.h"

#include <memory>
#include <optional>

namespace tavrolin {

inline const std::string ComparisonWildCard = "*.kvu";

/// Lets the user choose a comparison file, and gives its whole path.
std::optional<std::string> SelectComparisonFile();

/// Null, after telling the user why, when the file cannot be loaded. One that has differences goes
/// to the head of the recent list.
std::shared_ptr<TDifferenceList> LoadComparisonFile(const std::string& path);

/// Creates or replaces the file. After a failure the old one is still whole.
[[nodiscard]] bool WriteComparisonFile(const std::string& path, TDifferenceList& list);

/// Tells the user that a list lacks some of the differences: because it was full, or else for want
/// of memory.
void ShowTruncationMessage(bool wasFull);

} // namespace tavrolin
