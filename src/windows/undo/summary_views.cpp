/*
 * Tallies a comparison's differences and draws two small panels, one with the counts and one with
 * the two scans. The views keep references to the owner's data and read it at each draw, so a
 * change shows at the next redraw and the data must exist whenever they draw.
 */
#include "windows/undo/summary_views.h"

#include "platform/base/text.h"
#include "scanstore/format.h"

namespace tavrolin {
namespace {

void DrawField(TCanvas& canvas, const TView& view, TPoint at, std::string_view caption,
               std::string_view value) {
    canvas.WriteStr(at, caption, view.GetColor(clStaticText));
    canvas.WriteStr(at + TPoint{Length(caption), 0}, value, view.GetColor(clLabelSelected));
}

} // namespace

TChangeCounts CountChanges(const TDifferenceList& list) {
    TChangeCounts counts;
    for (const TDifference& item : list) {
        // Added and deleted are compared as whole values, the changes as bits: an item with a new
        // date and a new size counts once as modified.
        if (item.Change.Kind == dfAdded) {
            ++counts.Added;
        } else if (item.Change.Kind == dfDeleted) {
            ++counts.Deleted;
        } else if ((item.Change.Kind & (dfDateTime | dfSize | dfAttr)) != 0) {
            ++counts.Modified;
        }
    }
    return counts;
}

void TChangesSummaryView::Draw(TCanvas& canvas) const {
    const auto text = [&](int count) {
        return Counts == TChangeCounts{} ? "" : FormatNumber(count);
    };
    // DrawField writes no further than its texts reach, so the row is blanked first to leave
    // nothing of a longer number.
    canvas.Fill(GetExtent(), ' ', GetColor(clStaticText));
    DrawField(canvas, *this, {0, 0}, "Deleted: ", text(Counts.Deleted));
    DrawField(canvas, *this, {20, 0}, "Added: ", text(Counts.Added));
    DrawField(canvas, *this, {40, 0}, "Modified: ", text(Counts.Modified));
}

void TComparedScansView::Draw(TCanvas& canvas) const {
    canvas.Fill(GetExtent(), ' ', GetColor(clStaticText));
    DrawField(canvas, *this, {0, 0}, "First Scan  : ", List ? CatalogueEntryText(List->First) : "");
    DrawField(canvas, *this, {0, 1},
              "Second Scan : ", List ? CatalogueEntryText(List->Second) : "");
}

} // namespace tavrolin
