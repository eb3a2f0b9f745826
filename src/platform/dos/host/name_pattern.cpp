/*
 * Spreads patterns and names alike over eleven fixed places, eight for the stem and three for the
 * extension, so that matching is a comparison place by place. Parse notes when every place is "?",
 * which lets Fits skip that work.
 */
#include "platform/dos/host/name_pattern.h"

#include "platform/base/text.h"

#include <algorithm>

namespace tavrolin {
namespace {

void FillField(std::span<char> field, std::string_view piece) {
    const std::size_t star = piece.find('*');
    std::ranges::fill(field, star == std::string_view::npos ? ' ' : '?');
    std::ranges::transform(piece.substr(0, std::min(star, field.size())), field.begin(), UpCase);
}

} // namespace

std::optional<TNamePattern> TNamePattern::Parse(std::string_view text) {
    const auto allowed = [](char c) {
        return IsNameCharacter(c) || c == '*' || c == '?' || c == '.';
    };
    if (!std::ranges::all_of(text, allowed)) {
        return std::nullopt;
    }
    TNamePattern pattern;
    pattern.Fields = FieldsOf(text);
    pattern.FitsAll = std::ranges::all_of(pattern.Fields, [](char c) { return c == '?'; });
    return pattern;
}

TNamePattern::TFields TNamePattern::FieldsOf(std::string_view text) {
    // The dots of these two entries are their stem, not a separator.
    const std::size_t dot = text == "." || text == ".." ? std::string_view::npos : text.find('.');
    TFields fields;
    FillField(std::span(fields).first(MaxStem), text.substr(0, dot));
    FillField(std::span(fields).last(MaxExtension),
              dot == std::string_view::npos ? "" : text.substr(dot + 1));
    return fields;
}

bool TNamePattern::FitsFields(std::string_view name) const {
    return std::ranges::equal(Fields, FieldsOf(name),
                              [](char wanted, char c) { return wanted == '?' || wanted == c; });
}

} // namespace tavrolin
