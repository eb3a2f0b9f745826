#pragma once

namespace tavrolin {

/// Opens the topic of the menu item, window or dialog that the user is in.
void ShowContextHelp();

void ShowHelpContents();

/// True while help is being opened or shown.
inline bool HelpActive = false;

} // namespace tavrolin
