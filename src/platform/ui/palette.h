#pragma once

#include "platform/terminal/video.h"

#include <array>
#include <span>

namespace tavrolin {

/// Maps a view's colour entries, counted from 1, to entries of its owner. An empty palette passes
/// them through. The application's palette ends the chain: its entries are colours.
using TPalette = std::span<const Byte>;

/// A palette of `Count` entries that stand for the owner's, from `First` on.
template <Byte First, std::size_t Count>
inline constexpr auto PaletteRun = [] {
    std::array<Byte, Count> entries{};
    for (std::size_t i = 0; i < Count; ++i) {
        entries[i] = static_cast<Byte>(First + i);
    }
    return entries;
}();

/// A palette of just these entries of the owner's.
template <Byte... Entries>
inline constexpr std::array<Byte, sizeof...(Entries)> PaletteOf = {Entries...};

using TAppPalette = std::array<TAttr, 163>;

/// The application's colours as they come, for each kind of display.
std::array<TAppPalette, 3> DefaultPalettes();

/// The entries of a window's palette, with which a dialog's begins too.
enum TWindowColor : Byte {
    clFramePassive = 1,
    clFrameActive,
    clFrameIcons,
    clScrollPage,
    clScrollIcons,
};

/// The rest of a dialog's palette.
enum TDialogColor : Byte {
    clStaticText = 6,
    clLabel,
    clLabelSelected,
    clLabelShortcut,
    clButton,
    clButtonDefault,
    clButtonSelected,
    clButtonDisabled,
    clButtonShortcut,
    clButtonShadow,
    clCluster,
    clClusterSelected,
    clClusterShortcut,
    clInput,
    clInputSelected,
    clInputArrows,
    clHistoryArrow,
    clHistorySides,
    clHistoryScrollPage,
    clHistoryScrollIcons,
    clList,
    clListFocused,
    clListSelected,
    clListDivider,
    clInfoPane,
    clClusterDisabled,
};

/// The first entries of the application's palette. The status line shares the menus'.
enum TAppColor : Byte {
    clDesktop = 1,
    clMenu,
    clMenuDisabled,
    clMenuShortcut,
    clMenuSelected,
    clMenuSelectedDisabled,
    clMenuSelectedShortcut,
};

/// True on a monochrome display, where marks around an item do what colours cannot.
inline bool ShowMarkers = false;

} // namespace tavrolin
