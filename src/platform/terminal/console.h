#pragma once

#include "platform/base/clock.h"
#include "platform/base/geometry.h"

#include <string>
#include <string_view>

namespace tavrolin {

enum class TColorDepth {
    None,
    Sixteen, ///< the terminal's own, as its theme has them
    Palette, ///< the fixed entries of the 256-colour palette
};

/// Terminals agree on their keys, but for what rxvt sends for Shift with a function key.
enum class TKeyDialect { Xterm, Rxvt };

struct TTerminalType {
    TColorDepth Colors = TColorDepth::Palette;
    TKeyDialect Keys = TKeyDialect::Xterm;
};

/// What has come from the terminal since it was last asked.
struct TArrival {
    std::string Bytes;
    bool Disturbed = false; ///< it was resized, or used by others while the program was stopped
    bool Gone = false;
};

/// The byte pipe to the terminal: all that this layer needs of the host. Tests put in their own.
class TConsole {
public:
    virtual ~TConsole() = default;

    /// False when input or output is not a terminal.
    virtual bool IsTerminal() = 0;
    virtual TTerminalType Type() = 0;

    /// Columns and rows, at least one of each.
    virtual TPoint Size() = 0;

    /// In raw mode keys arrive at once, without echo, and none of them sends a signal.
    virtual void SetRaw(bool raw) = 0;

    /// Tells what to send should a signal end or stop the program, and what when it goes on.
    virtual void SetRescue(std::string_view leave, std::string_view enter) = 0;

    virtual void Write(std::string_view bytes) = 0;

    /// Never waits. Cheap enough for an inner loop, at the price of being a moment late.
    virtual TArrival Poll() = 0;

    /// Sleeps until something arrives or until `deadline`. May give up early.
    virtual TArrival Wait(TInstant deadline) = 0;

    /// Throws away what was typed and not yet read.
    virtual void DiscardInput() = 0;
};

/// The console in use: standard input and output, unless another was set.
TConsole& Console();

/// Makes `console` the one in use, null the host's, and puts the whole layer back as it is when
/// the program starts.
void SetConsole(TConsole* console);

} // namespace tavrolin
