#pragma once

namespace tavrolin {

class TView;

/// Lets `view` handle the next event, if one is waiting, in the middle of long work. True when the
/// event was cmCancel, cmClose or cmStopScan. Of the commands only the first two reach the view.
/// With no view it is false.
bool PollStop(TView* view);

} // namespace tavrolin
