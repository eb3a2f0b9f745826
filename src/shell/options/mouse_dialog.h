#pragma once

namespace tavrolin {

// The double-click intervals that the user can choose from, in timer ticks.
inline constexpr int ShortestDoubleDelay = 3;
inline constexpr int LongestDoubleDelay = 18;

/// Lets the user change the double-click interval and the order of the buttons.
void EditMouseOptions();

} // namespace tavrolin
