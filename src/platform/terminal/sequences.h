#pragma once

// What whole characters and sequences mean. Finding their ends is the decoder's work.

#include "platform/terminal/console.h"
#include "platform/terminal/report.h"

#include <optional>
#include <string_view>

namespace tavrolin {

/// The key that types a character, control characters included.
std::optional<TReport> CharacterReport(char32_t character, Byte shiftState);

/// The meaning of a sequence, given without its Esc: "[1;5A" or "OP". `shiftState` is added to
/// the modifiers that a key's sequence names. Nothing for what the program has no use for.
std::optional<TReport> SequenceReport(std::string_view sequence, Byte shiftState,
                                      TKeyDialect dialect);

} // namespace tavrolin
