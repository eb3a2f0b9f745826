#pragma once

#include "platform/base/geometry.h"
#include "platform/streams/stream.h"

#include <string>
#include <vector>

namespace tavrolin {

/// A stretch of a topic's text that leads to another topic.
struct TCrossRef {
    Word Offset;
    Word Length;
    Word Reference; ///< the context of that topic
};

/// One page of help. Its text is paragraphs, each ending in "\n", which are wrapped to a width;
/// except that one that begins with a blank stays as it is, and one that begins with a bullet hangs
/// from it. A cross reference is never split.
class THelpTopic {
public:
    /// The references must be in order and inside the text.
    explicit THelpTopic(std::string text, std::vector<TCrossRef> references = {});
    /// References that are not are stCorrupt.
    explicit THelpTopic(TStream& stream);

    void Store(TStream& stream) const;

    /// Lays the text out. The rest describes the latest layout, with lines counted from 0.
    void SetWidth(int width);

    int NumLines() const { return static_cast<int>(Lines.size()); }
    /// Empty beyond the last line.
    std::string GetLine(int line) const;

    int GetNumCrossRefs() const { return static_cast<int>(References.size()); }
    Word CrossRefTarget(int index) const { return References[index].Reference; }
    /// The cells that the reference covers.
    TRect CrossRefArea(int index) const;

private:
    struct TLine {
        std::size_t Start;
        std::size_t End;
        int Indent;
    };

    void Wrap(std::size_t start, std::size_t end, int width, const std::string& unbroken);

    std::string Text;
    std::vector<TCrossRef> References;
    std::vector<TLine> Lines;
};

} // namespace tavrolin
