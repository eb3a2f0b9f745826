#pragma once

#include "platform/ui/static_text.h"

namespace tavrolin {

/// A static text or a label whose text changes while it is shown.
template <typename TextView>
class TChangeable : public TextView {
public:
    using TextView::TextView;

    void SetText(std::string text) {
        this->Text = std::move(text);
        this->DrawView();
    }
};

using TVarText = TChangeable<TStaticText>;
using TVarLabel = TChangeable<TLabel>;

} // namespace tavrolin
