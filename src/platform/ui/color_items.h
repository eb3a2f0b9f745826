#pragma once

#include "platform/base/bytes.h"

#include <string>
#include <vector>

namespace tavrolin {

/// An entry of the application's palette, counted from 1, and what the user knows it as.
struct TColorItem {
    std::string Name;
    int Entry;
};

using TColorItems = std::vector<TColorItem>;

struct TColorGroup {
    std::string Name;
    TColorItems Items;
};

/// The five entries of a window's frame and scroll bars, from `first` on, and then `contents`: the
/// names of the entries that follow them.
TColorItems FramedColorItems(int first, const std::vector<std::string>& contents);

// The entries that the platform's own views draw with.

TColorItems DesktopColorItems();
TColorItems MenuColorItems();
TColorItems DialogColorItems();
TColorItems WindowColorItems();

} // namespace tavrolin
