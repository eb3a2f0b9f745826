#include "fuzz/fuzzer.h"
#include "platform/streams/memory_stream.h"
#include "platform/ui/help_file.h"

namespace tavrolin {

/// The input is a help file without its checksum. What is accepted can be laid out at any width.
void Fuzz(std::vector<Byte> input) {
    TMemoryStream stream;
    stream.Write(input);
    stream.WriteLongint(HelpChecksum(input));
    stream.Seek(0);
    const THelpFile file(stream);
    for (Word context = 0; context < 4 && stream.Ok(); ++context) {
        THelpTopic topic = file.GetTopic(context);
        for (const int width : {-2, 1, 12, 56}) {
            topic.SetWidth(width);
            for (int index = 0; index < topic.GetNumCrossRefs(); ++index) {
                const TRect area = topic.CrossRefArea(index);
                Require(area.Left >= 0 && area.Right <= std::ssize(topic.GetLine(area.Top)));
            }
        }
    }
}

} // namespace tavrolin
