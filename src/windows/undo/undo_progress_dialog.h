#pragma once

#include "scanstore/difference_list.h"

#include <functional>

namespace tavrolin {

/// Shows the Undo Progress dialog and, in it, runs TUndoRun with these options. A run that comes to
/// its end calls `whenFinished` while the list still holds the outcomes.
void RunUndo(TDifferenceList& list, Byte deleteOptions, std::function<void()> whenFinished);

} // namespace tavrolin
