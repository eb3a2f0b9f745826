#pragma once

#include "platform/base/clock.h"
#include "platform/terminal/console.h"
#include "platform/terminal/report.h"

#include <optional>
#include <string>
#include <vector>

namespace tavrolin {

/// Turns the terminal's bytes into keys and mouse reports, however they are cut up on the way.
/// Whatever it does not know it drops whole. It does no I/O and reads no clock.
class TInputDecoder {
public:
    explicit TInputDecoder(TKeyDialect dialect = TKeyDialect::Xterm) : Dialect(dialect) {}

    /// Takes the bytes that have arrived by `now`, perhaps none, and gives what is complete.
    std::vector<TReport> Feed(std::string_view bytes, TInstant now);

    /// When an unfinished sequence will be taken for what it is so far: an Esc for the key Esc.
    std::optional<TInstant> Deadline() const;

private:
    void Decode(bool timedOut, std::vector<TReport>& reports);

    TKeyDialect Dialect;
    std::string Pending;
    TInstant LastArrival;
};

} // namespace tavrolin
