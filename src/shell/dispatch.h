#pragma once

#include "platform/base/bytes.h"

namespace tavrolin {

/// Carries out a command of the menus that no window took. False when it is none of them.
bool Dispatch(Word command);

} // namespace tavrolin
