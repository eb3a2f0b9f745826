#pragma once

#include "platform/base/bytes.h"
#include "platform/base/geometry.h"

#include <string_view>

namespace tavrolin {

// The kind of a message box, which gives its title.
inline constexpr Word mfWarning = 0;
inline constexpr Word mfError = 1;
inline constexpr Word mfInformation = 2;
inline constexpr Word mfConfirmation = 3;

// Its buttons. The first of them has the focus.
inline constexpr Word mfYesButton = 0x0100;
inline constexpr Word mfNoButton = 0x0200;
inline constexpr Word mfOKButton = 0x0400;
inline constexpr Word mfCancelButton = 0x0800;

/// Shows a text, laid out as a static text and never read as a format, in a centred box of that
/// size. Gives the command of the button pressed, or cmCancel for Esc. It is shown however short
/// memory is.
Word MessageBoxRect(TPoint size, std::string_view text, Word options);

/// The same, in a box of the standard size.
Word MessageBox(std::string_view text, Word options);

} // namespace tavrolin
