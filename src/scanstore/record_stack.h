#pragma once

#include <stack>
#include <vector>

namespace tavrolin {

/// Where a walk remembers how to go on. It lives on the heap, so no depth of tree overflows the
/// machine's stack, and the walk can pause between any two steps.
template <typename TRecord>
using TRecordStack = std::stack<TRecord, std::vector<TRecord>>;

} // namespace tavrolin
