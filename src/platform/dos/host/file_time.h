#pragma once

#include "platform/base/bytes.h"

#include <cstdint>

namespace tavrolin {

/// A host file time, in seconds since 1970, as a packed time of the local zone.
Longint PackFileTime(std::int64_t seconds);

/// Makes PackFileTime take notice of the zone that is set now.
void ReloadTimeZone();

} // namespace tavrolin
