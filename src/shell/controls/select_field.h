#pragma once

#include "platform/ui/input_line.h"

namespace tavrolin {

/// An input line that only shows a choice. It never takes the focus; a click sends its owner the
/// command that opens the picker.
class TSelectField : public TInputLine {
public:
    TSelectField(const TRect& bounds, int maxLength, Word command);

    void HandleEvent(TEvent& event) override;

private:
    Word Command;
};

} // namespace tavrolin
