#pragma once

#include "platform/base/bytes.h"

#include <cstdlib>
#include <vector>

namespace tavrolin {

/// What each fuzzer defines: tries one input, which it may change first, as to mend its checksums.
void Fuzz(std::vector<Byte> input);

/// Ends the process, which is how a fuzzer reports a finding.
inline void Require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

} // namespace tavrolin
