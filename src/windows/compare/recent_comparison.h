#pragma once

#include "shell/controls/recent_list.h"

namespace tavrolin {

/// A comparison file that was loaded.
class TRecentComparison : public TRecentItem {
public:
    static constexpr Word StreamType = 121;

    explicit TRecentComparison(std::string_view path);
    /// Reads what follows the type word.
    explicit TRecentComparison(TStream& stream) : Dir(stream.ReadStr()), Name(stream.ReadStr()) {}

    std::string GetText(int maxLength) const override;
    bool Equals(const TRecentItem& other) const override;
    bool Open() const override;
    void Store(TStream& stream) const override;

private:
    std::string Dir; ///< with its last backslash
    std::string Name;
};

} // namespace tavrolin
