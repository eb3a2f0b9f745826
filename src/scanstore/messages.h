#pragma once

#include "platform/ui/message_box.h"

#include <optional>
#include <string_view>

namespace tavrolin {

/// A critical error: its code (0 to 15) and its drive (0 = A, 255 for none).
struct TSysError {
    int Code;
    int Drive;
};

/// The latest critical error that has not been reported yet.
inline std::optional<TSysError> LastSysError;

/// A centred message box, one column and one row smaller than the size given.
Word MessageBoxSized(int width, int height, std::string_view text, Word options);

/// Shows the text of an error code, and clears every pending error so that none is reported twice.
void ShowErrorDialog(int code, std::string_view fileName);

} // namespace tavrolin
