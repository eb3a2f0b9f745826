#include "platform/ui/outline.h"

namespace tavrolin {
namespace {

constexpr int LevelWidth = 3;

/// The column in which nodes of a level branch off: below the first letter of their parent.
int BranchColumn(int level) {
    return GraphWidth(level - 1);
}

} // namespace

int GraphWidth(int level) {
    return level * LevelWidth + 1;
}

std::string GraphBelow(const TOutlineNode& node, const TGraphChars& chars) {
    std::string graph(GraphWidth(node.Level), ' ');
    for (const TOutlineNode* above = &node; above->Parent != nullptr; above = above->Parent) {
        if (!above->Last) {
            graph[BranchColumn(above->Level)] = chars.Bar;
        }
    }
    return graph + (node.Expanded ? chars.Bar : ' ');
}

std::string CreateGraph(const TOutlineNode& node, const TGraphChars& chars) {
    std::string graph;
    if (node.Parent != nullptr) {
        graph = GraphBelow(*node.Parent, chars);
        graph.back() = node.Last ? chars.LastBranch : chars.Branch;
        graph += chars.Dash;
    }
    return graph + (node.HidesChildren() ? '+' : chars.Dash);
}

} // namespace tavrolin
