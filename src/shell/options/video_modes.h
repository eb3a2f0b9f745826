#pragma once

#include "platform/terminal/video.h"

namespace tavrolin {

/// The screen mode at the end of start-up, which the toggle comes back to.
inline Word StartScreenMode = smCO80;

// These change the font and keep the mode number.

void UseFont8x16();
/// A display that lacks this font gets the 8x16 one.
void UseFont8x14();
void UseFont8x8();

/// True while the mode number is another than at start-up.
bool WideModeIsOn();

/// Switches between the start-up mode and the settings' WideMode, and drops the font.
void ToggleWideMode();

/// Makes the toggle available just while the settings have a WideMode. Without one, the screen goes
/// back to the start-up mode.
void FollowWideModeSetting();

} // namespace tavrolin
