#pragma once

// What the files of this layer tell one another. Nothing outside it includes this.

#include "platform/base/geometry.h"

#include <optional>
#include <string>

namespace tavrolin {

/// The things that the program changes about the terminal.
enum class TChange { Screen, Size, Reports, Motion };

/// Sends `apply` and records `undo` for Revert, or for a signal. It takes the place of an earlier
/// change of the same kind.
void Change(TChange kind, std::string apply, std::string undo);

/// Undoes a change if it is in force.
void Revert(TChange kind);

bool InForce(TChange kind);

/// Gives ScreenBuffer the size that the terminal now allows, and forgets what the terminal shows.
void FollowTerminal();

/// Notes where the terminal saw the mouse. True when the software pointer must be drawn anew.
bool MouseSeenAt(TPoint where);

/// The cell that the software pointer inverts, while it is drawn.
std::optional<TPoint> PointerCell();

/// Has the terminal report moves without a button just while the software pointer needs them.
void UpdateMotionReports();

void ResetChanges();
void ResetVideo();
void ResetInput();
void ResetMouse();

} // namespace tavrolin
