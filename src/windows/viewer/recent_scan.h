#pragma once

#include "scanstore/scan_header.h"
#include "shell/controls/recent_list.h"

namespace tavrolin {

/// A scan that was viewed, known by its catalogue record.
class TRecentScan : public TRecentItem {
public:
    static constexpr Word StreamType = 120;

    explicit TRecentScan(TScanHeaderRec record) : Header(std::move(record)) {}
    /// Reads what follows the type word.
    explicit TRecentScan(TStream& stream);

    std::string GetText(int maxLength) const override;
    bool Equals(const TRecentItem& other) const override;
    bool Open() const override;
    void Store(TStream& stream) const override;

private:
    TScanHeaderRec Header;
};

} // namespace tavrolin
