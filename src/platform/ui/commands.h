#pragma once

#include "platform/base/bytes.h"

#include <bitset>
#include <initializer_list>

namespace tavrolin {

// The platform's commands.
inline constexpr Word cmNone = 0;
inline constexpr Word cmQuit = 1;
inline constexpr Word cmMenu = 3;
inline constexpr Word cmClose = 4;
inline constexpr Word cmZoom = 5;
inline constexpr Word cmResize = 6;
inline constexpr Word cmNext = 7;
inline constexpr Word cmPrev = 8;
inline constexpr Word cmOK = 10;
inline constexpr Word cmCancel = 11;
inline constexpr Word cmYes = 12;
inline constexpr Word cmNo = 13;
inline constexpr Word cmTile = 25;
inline constexpr Word cmCascade = 26;

/// What a view is asked to be valid for before the focus leaves it.
inline constexpr Word cmReleasedFocus = 51;

// The platform's broadcasts. Info.View is the sender.
inline constexpr Word cmDefault = 14;
inline constexpr Word cmScrollBarChanged = 53;
inline constexpr Word cmScrollBarClicked = 54;
inline constexpr Word cmListItemSelected = 56;

// The platform's help contexts.
inline constexpr Word hcNoContext = 0;
inline constexpr Word hcDragging = 1;
inline constexpr Word hcOkButton = 100;
inline constexpr Word hcCancelButton = 101;
inline constexpr Word hcYesButton = 102;
inline constexpr Word hcNoButton = 103;
inline constexpr Word hcFileNameInput = 110;
inline constexpr Word hcFileList = 111;
inline constexpr Word hcOpenButton = 112;
inline constexpr Word hcColorGroups = 130;
inline constexpr Word hcColorItems = 131;
inline constexpr Word hcColorForeground = 132;
inline constexpr Word hcColorBackground = 133;
inline constexpr Word hcColorMono = 134;
inline constexpr Word hcFileDialog = 0xFF80;
inline constexpr Word hcColorDialog = 0xFF81;
inline constexpr Word hcMessageBox = 0xFF90;
inline constexpr Word hcInputBox = 0xFF91;

/// Some of the commands 0 to 255. Higher commands cannot be disabled.
class TCommandSet {
public:
    TCommandSet() = default;
    TCommandSet(std::initializer_list<Word> commands);

    static TCommandSet All();

    bool Has(Word command) const { return command >= Members.size() || Members[command]; }

    TCommandSet& operator+=(const TCommandSet& other);
    TCommandSet& operator-=(const TCommandSet& other);
    friend TCommandSet operator+(TCommandSet a, const TCommandSet& b) { return a += b; }
    friend TCommandSet operator-(TCommandSet a, const TCommandSet& b) { return a -= b; }
    friend bool operator==(const TCommandSet&, const TCommandSet&) = default;

private:
    std::bitset<256> Members;
};

// The application's command set. Buttons, menus and the status line always show it as it is.

TCommandSet GetCommands();
void SetCommands(const TCommandSet& commands);
bool CommandEnabled(Word command);
void EnableCommands(const TCommandSet& commands, bool enable = true);
void DisableCommands(const TCommandSet& commands);

/// Puts the command set back as it is now when the scope, or the dialog that holds it, ends.
class [[nodiscard]] TSavedCommands {
public:
    TSavedCommands() = default;
    /// Until then, only `replacement` is enabled.
    explicit TSavedCommands(const TCommandSet& replacement) { SetCommands(replacement); }
    ~TSavedCommands() { SetCommands(Saved); }

    TSavedCommands(const TSavedCommands&) = delete;
    TSavedCommands& operator=(const TSavedCommands&) = delete;

private:
    TCommandSet Saved = GetCommands();
};

} // namespace tavrolin
