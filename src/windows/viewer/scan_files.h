#pragma once

#include "scanstore/resortable_collection.h"
#include "scanstore/scan_records.h"
#include "windows/viewer/view_options.h"

namespace tavrolin {

/// The files of one directory, in a viewer's order.
class TScanFileCollection : public TTruncating<TResortableCollection<TScanFileRec>> {
public:
    explicit TScanFileCollection(const TViewOptionsRec& options);

private:
    int Compare(const TScanFileRec& a, const TScanFileRec& b) const override;
};

/// A file as the list and the printouts show it.
std::string FormatFileLine(const TScanFileRec& file, const TViewOptionsRec& options);

/// The columns that such a line takes.
int FileLineWidth(const TViewOptionsRec& options);

} // namespace tavrolin
