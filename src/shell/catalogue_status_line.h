#pragma once

#include "platform/ui/status_line.h"

namespace tavrolin {

/// The program's status line. A click on it is announced with cmStatusLineClicked.
class TCatalogueStatusLine : public TStatusLine {
public:
    explicit TCatalogueStatusLine(const TRect& bounds);

    std::string Hint(Word context) const override;
    void HandleEvent(TEvent& event) override;
};

} // namespace tavrolin
