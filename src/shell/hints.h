#pragma once

#include "platform/base/bytes.h"

#include <string>

namespace tavrolin {

/// The status line's one line about a control or a menu item; empty when there is none.
std::string HintFor(Word context);

} // namespace tavrolin
