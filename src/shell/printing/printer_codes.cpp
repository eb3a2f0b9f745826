/*
 * Turns the text of a printer code, typed or preset, into the bytes that go to the printer.
 * CodeEntries cuts a list into entries for the parser and the validator alike, so both agree on
 * where an entry starts and ends. The validator is strict about each entry, while the parser
 * reports nothing and makes one byte of whatever it is given.
 */
#include "shell/printing/printer_codes.h"

#include "platform/base/text.h"
#include "scanstore/messages.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace tavrolin {
namespace {

struct TCodeRow {
    const char* Label;
    const char* Epson;
    const char* HpLaser;
};

// The rows must stay in the order of TPrinterCode: CodeLabel uses the code as an index, and
// PresetCodes copies a column row by row.
constexpr TCodeRow CodeTable[PrinterCodeCount] = {
    {"Reset (1)", "27,64,27,84", "#1b,#45"},
    {"Reset (2)", "", ""},
    {"Reset (3)", "", ""},
    {"Before printing", "", ""},
    {"After printing", "", ""},
    {"Form Feed", "12", "12"},
    {"10 CPI", "", "#1b,#28,#73,#31,#30,#48"},
    {"12 CPI", "", "#1b,#28,#73,#31,#32,#48"},
    {"Condensed on", "15", "#1b,#26,#6b,#32,#53"},
    {"Condensed off", "18", "#1b,#26,#6b,#30,#53"},
    {"Expanded on", "27,87,1", ""},
    {"Expanded off", "27,87,0", ""},
    {"Bold on", "27,69", "#1b,#28,#73,#33,#42"},
    {"Bold off", "27,70", "#1b,#28,#73,#30,#42"},
    {"Underline on", "27,45,1", "#1b,#26,#64,#44"},
    {"Underline off", "27,45,0", "#1b,#26,#64,#40"},
    {"Italic on", "27,52", "#1b,#28,#73,#31,#53"},
    {"Italic off", "27,53", "#1b,#28,#73,#30,#53"},
};

// Enough for "255", "#1b" and a quoted character with both its quotes.
constexpr int LongestEntry = 3;
constexpr int Decimal = 10;
constexpr int Hexadecimal = 16;

bool IsQuote(char c) {
    return c == '\'' || c == '"';
}

/// Takes an entry, and the comma behind it, off the front of a list.
std::string NextCodeEntry(std::string& list) {
    list = Trim(list);
    // A quoted comma must not be cut at its own comma: "',',65" gives "','" and leaves "65".
    const bool quotedComma = list.starts_with("','") || list.starts_with("\",\"");
    // Without a comma, find returns npos, and npos + 1 would wrap to 0, erase nothing and keep
    // CodeEntries looping. The size as upper limit prevents that.
    const std::size_t end = quotedComma ? LongestEntry : std::min(list.find(','), list.size());
    std::string entry = Trim(list.substr(0, end));
    list.erase(0, end + 1);
    return entry;
}

std::vector<std::string> CodeEntries(std::string_view text) {
    std::vector<std::string> entries;
    std::string rest(text);
    // "27,,65" therefore yields just 27, both when printing and when validating.
    for (auto entry = NextCodeEntry(rest); !entry.empty(); entry = NextCodeEntry(rest)) {
        entries.push_back(entry);
    }
    return entries;
}

std::optional<int> ParseDigits(std::string_view digits, int base) {
    unsigned value = 0;
    const char* last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(digits.data(), last, value, base);
    // The whole text must be used up, so "12x" is no number; an empty text fails as well.
    if (error != std::errc{} || end != last) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

/// An optional sign, then decimal digits or "$" and hexadecimal ones.
std::optional<int> ParseWholeNumber(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    const auto value = text.starts_with('$') ? ParseDigits(text.substr(1), Hexadecimal)
                                             : ParseDigits(text, Decimal);
    return value && negative ? -*value : value;
}

// The entry must not be empty, which CodeEntries guarantees.
int EntryValue(const std::string& entry) {
    if (IsQuote(entry[0])) {
        return entry[1];
    }
    if (entry[0] != '#') {
        return ParseWholeNumber(Copy(entry, 0, LongestEntry)).value_or(0);
    }
    int value = 0;
    for (const char digit : UpperCase(Copy(entry, 1, LongestEntry - 1))) {
        // Upper case is needed for the letter arithmetic: "1b" gives 1, then 1 * 16 + 11 = 27.
        value = value * Hexadecimal + (digit > '9' ? digit - 'A' + Decimal : digit - '0');
    }
    return value;
}

bool IsValidEntry(const std::string& entry) {
    if (Length(entry) > LongestEntry) {
        return false;
    }
    if (IsQuote(entry[0])) {
        return Length(entry) == LongestEntry && entry.back() == entry[0];
    }
    // A lone "#" fails for want of digits, and "-1" parses but falls below the range.
    const auto value =
        entry[0] == '#' ? ParseDigits(entry.substr(1), Hexadecimal) : ParseWholeNumber(entry);
    return value && *value >= 0 && *value <= UINT8_MAX;
}

} // namespace

TPrinterCodes PresetCodes(TPreset preset) {
    TPrinterCodes codes;
    if (preset != TPreset::None) {
        std::ranges::transform(CodeTable, codes.begin(),
                               preset == TPreset::Epson ? &TCodeRow::Epson : &TCodeRow::HpLaser);
    }
    return codes;
}

std::string CodeLabel(int code) {
    return CodeTable[code].Label;
}

std::string ParsePrinterCodes(std::string_view text) {
    std::string bytes;
    for (const std::string& entry : CodeEntries(text)) {
        bytes += static_cast<char>(EntryValue(entry));
    }
    return bytes;
}

bool TPrinterCodeValidator::IsValid(std::string_view text) const {
    // An empty text has no entries and so passes, which lets a printer go without a code.
    return std::ranges::all_of(CodeEntries(text), IsValidEntry);
}

void TPrinterCodeValidator::Error() const {
    MessageBoxSized(58, 12,
                    "\3Invalid printer code(s)\r\r"
                    "Codes must be decimal (0..255), hex preceded by #, or a character in single "
                    "or double quotes. Entries must be separated by commas.",
                    mfError | mfOKButton);
}

} // namespace tavrolin
