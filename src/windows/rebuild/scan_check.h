#pragma once

#include "scanstore/scan_reader.h"

#include <optional>

namespace tavrolin {

enum class TScanVerdict {
    Good,
    Corrupt,    ///< was read, and failed a check
    Unreadable, ///< could not be opened or read, so it may well be good
};

/// Examines one scan file, which it holds open for as long as it lives.
class TScanCheck {
public:
    /// Checks the header. A `detailed` check leaves every record for Continue to read.
    TScanCheck(std::string_view path, bool detailed);

    TScanCheck(const TScanCheck&) = delete;
    TScanCheck& operator=(const TScanCheck&) = delete;

    bool HasMore() const { return Walk.has_value(); }
    /// Reads a moment's worth of records.
    void Continue();

    /// Final once there is no more to do.
    TScanVerdict Verdict() const;
    const TScanHeaderRec& Header() const { return Reader.Header; }

private:
    TScanReader Reader;
    std::optional<TScanWalker> Walk;
};

} // namespace tavrolin
