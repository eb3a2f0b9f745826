#pragma once

#include "platform/base/bytes.h"

#include <optional>

namespace tavrolin {

/// Lets the user pick one of the drives that exist (1 = A).
std::optional<int> SelectDrive();

/// Lets the user pick a drive type.
std::optional<Byte> SelectDiskType();

} // namespace tavrolin
