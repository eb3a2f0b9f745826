/*
 * Holds the one set of commands that are enabled, full at the start, and lets each change to it go
 * through SetCommands, which marks the screen stale just when the set really differs.
 */
#include "platform/ui/commands.h"

#include "platform/ui/canvas.h"

namespace tavrolin {
namespace {

TCommandSet Enabled = TCommandSet::All();

} // namespace

TCommandSet::TCommandSet(std::initializer_list<Word> commands) {
    // The bitset throws std::out_of_range for a command above 255, although Has answers true for
    // the same number.
    for (const Word command : commands) {
        Members.set(command);
    }
}

TCommandSet TCommandSet::All() {
    TCommandSet all;
    all.Members.set();
    return all;
}

TCommandSet& TCommandSet::operator+=(const TCommandSet& other) {
    Members |= other.Members;
    return *this;
}

TCommandSet& TCommandSet::operator-=(const TCommandSet& other) {
    Members &= ~other.Members;
    return *this;
}

TCommandSet GetCommands() {
    return Enabled;
}

void SetCommands(const TCommandSet& commands) {
    if (commands != Enabled) {
        Enabled = commands;
        ScreenStale = true;
    }
}

bool CommandEnabled(Word command) {
    return Enabled.Has(command);
}

void EnableCommands(const TCommandSet& commands, bool enable) {
    SetCommands(enable ? Enabled + commands : Enabled - commands);
}

void DisableCommands(const TCommandSet& commands) {
    EnableCommands(commands, false);
}

} // namespace tavrolin
