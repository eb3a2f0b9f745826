#pragma once

#include "platform/dos/critical_error.h"

namespace tavrolin {

/// Names a critical error on the bottom line of the screen and waits for Enter (retry) or Esc
/// (cancel). It runs no view's code, so it is safe inside any DOS call.
TSysErrorAnswer SystemError(int errorCode, int drive);

} // namespace tavrolin
