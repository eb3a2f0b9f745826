#pragma once

#include "windows/rebuild/rebuild_run.h"

namespace tavrolin {

/// Shows the progress dialog, runs TRebuildRun in it and offers to save the result. When the
/// catalogue cannot be opened again after that, it is left null and cmQuit is posted.
void RunRebuild(const TRebuildOptions& options);

} // namespace tavrolin
