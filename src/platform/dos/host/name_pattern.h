#pragma once

#include "platform/dos/host/names.h"

#include <optional>
#include <string_view>

namespace tavrolin {

/// A DOS wildcard. Stem and extension are matched apart, each filled up with blanks: "?" fits any
/// character or a missing one, and "*" stands for "?" to the end of its piece.
class TNamePattern {
public:
    /// Nothing when the text holds a character that is neither a wildcard nor part of a name.
    static std::optional<TNamePattern> Parse(std::string_view text);

    bool Fits(std::string_view name) const { return FitsAll || FitsFields(name); }

private:
    using TFields = std::array<char, MaxStem + MaxExtension>;

    static TFields FieldsOf(std::string_view text);
    bool FitsFields(std::string_view name) const;

    TFields Fields = {};
    bool FitsAll = false;
};

} // namespace tavrolin
