#pragma once

#include "platform/base/code_page.h"

#include <memory>
#include <string>
#include <vector>

namespace tavrolin {

/// One row of an outline. Its maker gives HasChildren; the viewer keeps the rest.
struct TOutlineNode {
    virtual ~TOutlineNode() = default;

    bool HasChildren = false;

    const TOutlineNode* Parent = nullptr;
    int Level = 0;         ///< 0 for the root
    bool Last = true;      ///< among its siblings
    bool Expanded = false; ///< its children are the rows that follow

    bool HidesChildren() const { return HasChildren && !Expanded; }
};

using TOutlineNodes = std::vector<std::unique_ptr<TOutlineNode>>;

/// What the lines between the rows are made of.
struct TGraphChars {
    char Bar;
    char Branch;
    char LastBranch;
    char Dash;
};

inline constexpr TGraphChars BoxGraphChars = {Glyph(U'│'), Glyph(U'├'), Glyph(U'└'), Glyph(U'─')};

/// The columns that CreateGraph takes for a row of that level.
int GraphWidth(int level);

/// What stands before a node's text. It ends in "+" while children are hidden, else in a dash; the
/// root has nothing but that.
std::string CreateGraph(const TOutlineNode& node, const TGraphChars& chars);

/// The bars that pass between a node's row and the next row, for lines that are put between them.
std::string GraphBelow(const TOutlineNode& node, const TGraphChars& chars);

} // namespace tavrolin
