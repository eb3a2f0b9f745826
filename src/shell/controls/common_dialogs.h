#pragma once

#include "platform/ui/view.h"

#include <optional>
#include <string>

namespace tavrolin {

/// Asks for one line of at most `limit` characters, in a box one column and one row smaller than
/// the size given. Nothing when it is cancelled.
std::optional<std::string> InputBoxSized(int width, int height, std::string title,
                                         std::string label, int limit);

/// Asks whether an existing file may be replaced.
bool ConfirmOverwrite(std::string_view fileName);

/// Moves a new window one step down and right from `reference`, which may be null; or to the
/// desktop's corner when less than half of its width or of its height would show there.
void PlaceNearView(TView& window, const TView* reference);

/// Brings the window that answers this broadcast to the front. False when there is none.
bool SelectOpenWindow(Word findCommand);

} // namespace tavrolin
