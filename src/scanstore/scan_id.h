#pragma once

#include <cstdint>

namespace tavrolin {

/// Stands for one scan of one catalogue, however that is sorted and whatever else leaves it. No
/// other scan ever gets the same value while the program runs, not even in another catalogue.
enum class TScanId : std::uint32_t {};

} // namespace tavrolin
