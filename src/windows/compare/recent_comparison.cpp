/*
 * Keeps a comparison file as a directory and a name, and joins the two again to show or load it.
 */
#include "windows/compare/recent_comparison.h"

#include "platform/dos/path.h"
#include "platform/ui/application.h"
#include "scanstore/file_names.h"
#include "windows/compare/comparison_file.h"
#include "windows/compare/comparison_window.h"

namespace tavrolin {

// Dir is declared before Name, so its length is known when Name is cut: "C:\SCANS\A.CMP" gives the
// nine characters "C:\SCANS\" and then "A.CMP".
TRecentComparison::TRecentComparison(std::string_view path)
    : Dir(FSplit(path).Dir), Name(path.substr(Dir.size())) {}

// The reading constructor expects the two strings in this order, after the type word.
void TRecentComparison::Store(TStream& stream) const {
    stream.WriteWord(StreamType);
    stream.WriteStr(Dir);
    stream.WriteStr(Name);
}

std::string TRecentComparison::GetText(int maxLength) const {
    return ShortenPath(Dir + Name, maxLength);
}

bool TRecentComparison::Equals(const TRecentItem& other) const {
    // An item of another kind gives null here and counts as different.
    const auto* comparison = dynamic_cast<const TRecentComparison*>(&other);
    return comparison != nullptr && comparison->Dir == Dir && comparison->Name == Name;
}

bool TRecentComparison::Open() const {
    const auto list = LoadComparisonFile(Dir + Name);
    if (list != nullptr) {
        InsertWindow(std::make_unique<TComparisonWindow>(Dir + Name, list));
    }
    return list != nullptr;
}

} // namespace tavrolin
