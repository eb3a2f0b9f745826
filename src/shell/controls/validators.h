#pragma once

#include "platform/base/clock.h"
#include "platform/ui/input_line.h"

#include <optional>

namespace tavrolin {

/// A date that exists, in the country's order and with its separator. A year of one or two digits
/// lies between 1950 and 2049.
std::optional<DateTime> ParseDate(std::string_view text);

/// A time of day with its seconds, and with the country's separator.
std::optional<DateTime> ParseTime(std::string_view text);

/// For a field that its dialog may hide: while it is hidden, any text will do.
class TLinkedValidator : public TValidator {
public:
    explicit TLinkedValidator(const TView& field) : Field(field) {}

    bool IsValid(std::string_view text) const final {
        return !Field.GetState(sfVisible) || Accepts(text);
    }

private:
    virtual bool Accepts(std::string_view text) const = 0;

    const TView& Field;
};

class TDateValidator : public TLinkedValidator {
public:
    using TLinkedValidator::TLinkedValidator;

    bool IsValidInput(std::string& text) const override;
    void Error() const override;

private:
    bool Accepts(std::string_view text) const override { return ParseDate(text).has_value(); }
};

class TTimeValidator : public TLinkedValidator {
public:
    using TLinkedValidator::TLinkedValidator;

    bool IsValidInput(std::string& text) const override;
    void Error() const override;

private:
    bool Accepts(std::string_view text) const override { return ParseTime(text).has_value(); }
};

/// Accepts A to Z, and turns what is typed into upper case.
class TDriveLetterValidator : public TLinkedValidator {
public:
    using TLinkedValidator::TLinkedValidator;

    bool IsValidInput(std::string& text) const override;
    void Error() const override;

private:
    bool Accepts(std::string_view text) const override;
};

/// Accepts an 8.3 name, with or without wildcards, and blanks around it.
class TFileNameValidator : public TValidator {
public:
    bool IsValid(std::string_view text) const override;
    void Error() const override;
};

/// A date field that tidies its text when the focus leaves it: 1/2/3 becomes 01/02/03.
class TFormatInputLine : public TInputLine {
public:
    using TInputLine::TInputLine;

    void SetState(Word state, bool enable) override;
};

} // namespace tavrolin
