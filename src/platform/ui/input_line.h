#pragma once

#include "platform/ui/validator.h"
#include "platform/ui/view.h"

#include <memory>
#include <string>

namespace tavrolin {

/// One line of editable text, with a selection that typing replaces.
class TInputLine : public TView {
public:
    TInputLine(const TRect& bounds, int maxLength, std::unique_ptr<TValidator> validator = nullptr);

    std::unique_ptr<TValidator> Validator;

    const std::string& GetData() const { return Data; }
    /// Takes as much of the text as the line may hold, and selects it.
    void SetData(std::string_view text);

    void Draw(TCanvas& canvas) const override;
    void SetState(Word state, bool enable) override;
    void HandleEvent(TEvent& event) override;
    /// Asks the validator, unless the command is cmCancel; a refusal brings the focus here.
    bool Valid(Word command) override;

private:
    int Room() const { return std::max(Size.X - 2, 1); }
    void SelectAll();
    void MoveCursor(int position, bool extend);
    void Replace(int from, int to, std::string_view text);
    bool HandleKey(KeyCode key);
    void TrackMouse(TEvent& event);

    std::string Data;
    int MaxLen;
    int Cursor = 0;
    int Anchor = 0; ///< the other end of the selection
    int FirstShown = 0;
    bool Overwrite = false;
};

} // namespace tavrolin
