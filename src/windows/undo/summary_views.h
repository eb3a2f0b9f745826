#pragma once

#include "platform/ui/view.h"
#include "scanstore/difference_list.h"

#include <memory>

namespace tavrolin {

// What the Undo Additions window says about its comparison. Both views look at their owner's data.

struct TChangeCounts {
    int Deleted = 0;
    int Added = 0;
    int Modified = 0;

    friend bool operator==(const TChangeCounts&, const TChangeCounts&) = default;
};

TChangeCounts CountChanges(const TDifferenceList& list);

/// The three counts in one row; only their captions while all are 0.
class TChangesSummaryView : public TView {
public:
    TChangesSummaryView(const TRect& bounds, const TChangeCounts& counts)
        : TView(bounds), Counts(counts) {}

    void Draw(TCanvas& canvas) const override;

private:
    const TChangeCounts& Counts;
};

/// A row for each of the two scans; only their captions while there is no list.
class TComparedScansView : public TView {
public:
    TComparedScansView(const TRect& bounds, const std::shared_ptr<TDifferenceList>& list)
        : TView(bounds), List(list) {}

    void Draw(TCanvas& canvas) const override;

private:
    const std::shared_ptr<TDifferenceList>& List;
};

} // namespace tavrolin
