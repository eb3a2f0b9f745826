#pragma once

namespace tavrolin {

inline constexpr int HighestWideMode = 99;

/// Lets the user enter the number of the 132-column mode, which is taken only after it has been
/// tried on the screen.
void Setup132ColumnMode();

} // namespace tavrolin
