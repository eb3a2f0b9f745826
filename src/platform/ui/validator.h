#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavrolin {

/// Decides what an input line may hold.
class TValidator {
public:
    virtual ~TValidator() = default;

    /// Asked after each edit, which is undone on false. It may change the text.
    virtual bool IsValidInput(std::string& /*text*/) const { return true; }
    /// Whether the finished text will do.
    virtual bool IsValid(std::string_view text) const = 0;
    /// Tells the user what is wanted.
    virtual void Error() const = 0;
};

/// Accepts the whole numbers from Min to Max, neither of them negative.
class TRangeValidator : public TValidator {
public:
    TRangeValidator(int min, int max) : Min(min), Max(max) {}

    bool IsValidInput(std::string& text) const override;
    bool IsValid(std::string_view text) const override;
    void Error() const override;

protected:
    std::string ErrorText() const;

private:
    int Min;
    int Max;
};

/// The value of a text that is a decimal number and nothing else.
std::optional<int> ParseNumber(std::string_view text);

} // namespace tavrolin
