/*
 * Puts a scan's tree in name order by rewriting records in the places they already occupy, one
 * directory at a time. Sorting a directory's sub-directories pushes each of them on a stack, from
 * which the main loop takes its next directory, so deep trees need no recursion. The loops stop
 * once the tree has failed, and Finish gives the final answer.
 */
#include "scanstore/scan_sort.h"

#include "scanstore/record_stack.h"
#include "scanstore/temp_tree.h"

#include <algorithm>

namespace tavrolin {
namespace {

/// Stands in for a record while sorting, and settles most comparisons without looking at a name.
struct TSortKey {
    std::uint64_t NameStart;
    std::size_t Index;
};

// Packs the first eight bytes with the first one highest, so that comparing numbers compares
// names. Short names are filled up with zeros: "AB" gives 0x4142000000000000, which is below "ABC"
// with 0x4142430000000000.
std::uint64_t NameStart(std::string_view name) {
    std::uint64_t start = 0;
    for (std::size_t i = 0; i < sizeof start; ++i) {
        start = start << 8 | (i < name.size() ? static_cast<Byte>(name[i]) : 0U);
    }
    return start;
}

class TTreeSort {
public:
    explicit TTreeSort(TTempTree& tree) : Tree(tree) {}

    void SortTree() {
        Unsorted.push(Tree.ReadRoot().Rec);
        while (!Unsorted.empty() && Tree.Ok()) {
            const TDirLinks dir = Unsorted.top();
            Unsorted.pop();
            SortDirFiles(dir);
            SortSubdirs(dir);
        }
    }

private:
    /// Leaves in Order which record belongs in each place.
    template <typename TRecord>
    void FindOrder(const std::vector<TNamedRec<TRecord>>& records) {
        Order.clear();
        for (const auto& record : records) {
            Order.push_back({NameStart(record.Name), Order.size()});
        }
        std::ranges::sort(Order, [&](const TSortKey& a, const TSortKey& b) {
            // Names that agree in their first eight bytes are told apart by the full comparison.
            return a.NameStart != b.NameStart ? a.NameStart < b.NameStart
                                              : records[a.Index].Name < records[b.Index].Name;
        });
    }

    void SortDirFiles(const TDirLinks& dir) {
        Tree.ReadFiles(dir, Files);
        FindOrder(Files);
        for (std::size_t place = 0; place < Files.size() && Tree.Ok(); ++place) {
            // All records are in memory, so overwriting a place loses nothing: B, A on file
            // becomes A, B. Files already in place cost no write.
            if (Order[place].Index != place) {
                Tree.Write(Files[place].Pos, Files[Order[place].Index].Rec);
            }
        }
    }

    // The chain stays as it is; each directory moves to another place in it, with its contents.
    void SortSubdirs(const TDirLinks& dir) {
        const std::vector<TNamedDir> subdirs = Tree.ReadSubdirs(dir);
        FindOrder(subdirs);
        for (std::size_t place = 0; place < subdirs.size() && Tree.Ok(); ++place) {
            TTempDirRec subdir = subdirs[Order[place].Index].Rec;
            // The sibling link belongs to the place, not to the directory that moves there;
            // keeping the directory's own link would break the chain.
            subdir.NextSibling = subdirs[place].Rec.NextSibling;
            Tree.Write(subdirs[place].Pos, subdir);
            Unsorted.push(subdir);
        }
    }

    TTempTree& Tree;
    TRecordStack<TDirLinks> Unsorted;
    std::vector<TNamedFile> Files;
    std::vector<TSortKey> Order;
};

} // namespace

bool SortScan(TScanBuilder& builder) {
    TTempTree tree(builder);
    TTreeSort(tree).SortTree();
    return tree.Finish();
}

} // namespace tavrolin
