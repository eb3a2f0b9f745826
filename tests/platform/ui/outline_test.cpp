/*
 * Checks the outline viewer on trees that are made up as they are opened. TRegularTree creates the
 * root at once and the children of a node when the viewer asks for them, taking their number from
 * the node's level. Show puts such a tree in the dialog and runs it, and the tests then compare
 * row counts, the focus and the drawn lines.
 */
#include "platform/ui/ui_test.h"

#include "platform/ui/outline_viewer.h"

namespace tavrolin {
namespace {

/// Every node of a level has the same number of children, and is named for its place among them.
class TRegularTree : public TOutlineViewer {
public:
    TRegularTree(const TRect& bounds, TScrollBar& horizontal, TScrollBar& vertical,
                 std::vector<int> childrenByLevel)
        : TOutlineViewer(bounds, horizontal, vertical), Children(std::move(childrenByLevel)) {
        // NewNode reads Children, so the root can be made only after that member is initialised.
        SetRoot(NewNode(0, 0));
    }

    std::string GetText(const TOutlineNode& node) const override {
        return "n" + std::to_string(static_cast<const TNode&>(node).Number);
    }

private:
    struct TNode : TOutlineNode {
        int Number = 0;
    };

    std::unique_ptr<TNode> NewNode(int level, int number) const {
        auto node = std::make_unique<TNode>();
        node->Number = number;
        // With {2, 2}, levels 0 and 1 have children and level 2 is leaves. This also keeps
        // ReadChildren within Children, as long as it is asked only about nodes that have
        // children.
        node->HasChildren = level < std::ssize(Children);
        return node;
    }

    TOutlineNodes ReadChildren(const TOutlineNode& node) override {
        TOutlineNodes nodes;
        for (int number = 0; number < Children[node.Level]; ++number) {
            nodes.push_back(NewNode(node.Level + 1, number));
        }
        return nodes;
    }

    void ReadFailed() override { ADD_FAILURE(); }

    std::vector<int> Children;
};

class Outline : public TUiTest {
protected:
    TRegularTree& Show(std::vector<int> childrenByLevel) {
        auto& tree = Dialog.Add<TRegularTree>({1, 1, 11, 7}, Dialog.Add<TScrollBar>({1, 7, 11, 8}),
                                              Dialog.Add<TScrollBar>({11, 1, 12, 7}),
                                              std::move(childrenByLevel));
        Execute(Dialog);
        // MakeLocal turns the screen's origin into minus the tree's own, hence the subtraction. It
        // is done after Execute, when the dialog has its place on the screen.
        Corner = TPoint{} - tree.MakeLocal({});
        return tree;
    }

    std::vector<std::string> Rows() const { return Screen().Rows(TRect::At(Corner, {10, 6})); }

    TPoint Corner;
};

TEST_F(Outline, KeysAndClicksExpandAndCollapseOneSubtree) {
    const auto& tree = Show({2, 2});
    App.Type("+").Press(kbDown).Type("*");
    EXPECT_THAT(Rows(), ElementsAre("─n0       ", //
                                    " ├──n0    ", //
                                    " │  ├──n0 ", //
                                    " │  └──n1 ", //
                                    " └─+n1    ", //
                                    "          "));
    App.Click(Corner + TPoint{3, 4}).Press(kbCtrlPgDn);
    EXPECT_EQ(Rows().back(), "    └──n1 ");
    App.Type("+");
    EXPECT_EQ(tree.Count(), 7) << "a leaf has nothing to show";

    App.Press(kbCtrlPgUp).Click(Corner + TPoint{4, 1});
    EXPECT_EQ(tree.Count(), 7) << "a click on the text only focuses";
    App.DoubleClick(Corner + TPoint{4, 1});
    EXPECT_EQ(Rows()[1], " ├─+n0    ");
    App.Press(kbLeft).Type("-+");
    EXPECT_EQ(tree.Count(), 3) << "collapsing forgets what was expanded below";
}

TEST_F(Outline, TakesAnyWidth) {
    const auto& tree = Show({50'000});
    App.Type("*").Press(kbCtrlPgDn).Press(kbPgUp);
    // The last row is 50,000 and the view has six rows, so a page up lands on its top row without
    // scrolling.
    EXPECT_EQ(tree.FocusedRow(), 49'995);
    EXPECT_EQ(Rows().back(), " └──n49999");
    App.Press(kbCtrlPgUp).Type("-");
    EXPECT_EQ(tree.Count(), 1);
}

TEST_F(Outline, TakesAnyDepthAndKeepsItsLines) {
    std::vector<int> children(2000, 1);
    children[100] = 2;
    const auto& tree = Show(children);
    App.Type("*");
    // Levels 0 to 100 give 101 nodes, then two chains run from level 101 to 2000. Row 2000 is the
    // end of the first chain. The graph takes one column and three more per level, so the bar at 1
    // + 3 * 100 = 301 belongs to the one ancestor with a sibling below.
    ASSERT_EQ(tree.Count(), 101 + 2 * 1900);
    EXPECT_EQ(CreateGraph(tree.GetNode(2000), {'|', '|', '\\', '-'}),
              std::string(301, ' ') + '|' + std::string(5696, ' ') + "\\--");
}

} // namespace
} // namespace tavrolin
