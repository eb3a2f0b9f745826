#pragma once

#include "platform/streams/stream.h"

#include <functional>

namespace tavrolin {

/// Creates or replaces a file with what `write` puts on the stream. The new contents are written
/// beside the file, synced and renamed, so the name always stands for a whole file: after any
/// failure the old one, with nothing else left behind. A file that could not be created, or that is
/// read-only or held by somebody, is stInitError.
[[nodiscard]] TStreamResult ReplaceFile(std::string_view path,
                                        const std::function<void(TStream&)>& write);

} // namespace tavrolin
