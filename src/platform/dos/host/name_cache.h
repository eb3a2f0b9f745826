#pragma once

#include "platform/dos/host/calls.h"
#include "platform/dos/host/name_index.h"

namespace tavrolin {

/// Takes in the changes that the host has reported. Comes before the look-ups of each path.
void CatchUpOnNames();

/// Finds a DOS name in an open directory whose status has just been taken. Returns 0
/// or an errno. The answer is that of reading the directory now, though it is seldom read: names,
/// and only names, are remembered for as long as the host vouches for them.
int LookUpName(int directory, const THostStatus& status, const TDosName& name, TNameMatch& match);

void ForgetNames();

} // namespace tavrolin
