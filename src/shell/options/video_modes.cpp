/*
 * Combines a mode number in the low byte of ScreenMode with font bits above it. Fonts change under
 * a kept mode, and the toggle sets a bare mode.
 */
#include "shell/options/video_modes.h"

#include "platform/terminal/mouse.h"
#include "platform/ui/application.h"
#include "scanstore/settings.h"
#include "shell/controls/commands.h"

namespace tavrolin {
namespace {

constexpr Word smFont8x16 = 0;

void UseFont(Word font) {
    Application->SetScreenMode(LowByte(ScreenMode) | font);
}

} // namespace

void UseFont8x16() {
    UseFont(smFont8x16);
}

void UseFont8x14() {
    UseFont(IsVga() ? smFont8x14 : smFont8x16);
}

void UseFont8x8() {
    UseFont(smFont8x8);
}

bool WideModeIsOn() {
    return LowByte(ScreenMode) != LowByte(StartScreenMode);
}

void ToggleWideMode() {
    // Evaluated before the switch; the test below sees the mode that resulted.
    Application->SetScreenMode(LowByte(WideModeIsOn() ? StartScreenMode : Settings.WideMode));
    if (WideModeIsOn()) {
        SoftMouseCursorOn();
    } else {
        SoftMouseCursorOff();
    }
    ShowMouse();
}

void FollowWideModeSetting() {
    EnableCommands({cmToggleWideMode}, Settings.WideMode != 0);
    // Wide mode is on here, so the toggle takes its StartScreenMode branch and never uses the zero
    // setting.
    if (Settings.WideMode == 0 && WideModeIsOn()) {
        ToggleWideMode();
    }
}

} // namespace tavrolin
