#pragma once

#include "platform/ui/help_file.h"
#include "platform/ui/window.h"

namespace tavrolin {

inline constexpr Word ContentsTopic = 0;

/// The modal window in which the topics of a help file are read and followed.
class THelpWindow : public TWindow {
public:
    THelpWindow(THelpFile file, Word context);

    TPalette GetPalette() const override { return PaletteRun<156, 8>; }
    void HandleEvent(TEvent& event) override;
};

} // namespace tavrolin
