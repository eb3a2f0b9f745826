/*
 * Reads and writes a help file as one body followed by its checksum. The body holds a signature,
 * the counted topics, and counted pairs of a context and an index into Topics. Errors found while
 * parsing gather on the in-memory stream and are passed to the caller's stream at the end.
 */
#include "platform/ui/help_file.h"

#include "platform/streams/memory_stream.h"

namespace tavrolin {
namespace {

constexpr std::string_view Signature = "Tavrolin help 1";
constexpr std::int64_t ChecksumSize = 4;
constexpr std::int64_t LargestFile = 4 << 20;

} // namespace

THelpFile::THelpFile(TStream& stream) {
    const std::int64_t size = stream.GetSize() - ChecksumSize;
    // A size out of range leaves the buffer empty, so nothing large is allocated and the signature
    // cannot match.
    std::vector<Byte> bytes(size > 0 && size <= LargestFile ? size : 0);
    stream.Read(bytes);
    TMemoryStream body(bytes);
    if (stream.ReadLongint() != HelpChecksum(bytes) || body.ReadStr() != Signature) {
        body.MarkCorrupt();
    }
    for (int left = body.ReadWord(); left > 0 && body.Ok(); --left) {
        Topics.emplace_back(body);
    }
    for (int left = body.ReadWord(); left > 0 && body.Ok(); --left) {
        const Word context = body.ReadWord();
        // GetTopic indexes Topics without a check, so an index out of range must be stopped here.
        if (const Word topic = body.ReadWord(); topic < Topics.size()) {
            TopicOfContext[context] = topic;
        } else {
            body.MarkCorrupt();
        }
    }
    if (!body.Ok()) {
        stream.MarkCorrupt();
    }
}

void THelpFile::Store(TStream& stream) const {
    TMemoryStream body;
    body.WriteStr(Signature);
    body.WriteWord(static_cast<Word>(Topics.size()));
    for (const THelpTopic& topic : Topics) {
        topic.Store(body);
    }
    body.WriteWord(static_cast<Word>(TopicOfContext.size()));
    for (const auto& [context, topic] : TopicOfContext) {
        body.WriteWord(context);
        body.WriteWord(topic);
    }
    stream.Write(body.Bytes());
    stream.WriteLongint(HelpChecksum(body.Bytes()));
}

void THelpFile::AddTopic(const std::vector<Word>& contexts, THelpTopic topic) {
    for (const Word context : contexts) {
        // The size before the push is the index that the topic is about to get. A context given
        // again moves to the newer topic.
        TopicOfContext[context] = static_cast<Word>(Topics.size());
    }
    Topics.push_back(std::move(topic));
}

THelpTopic THelpFile::GetTopic(Word context) const {
    const auto found = TopicOfContext.find(context);
    return found != TopicOfContext.end() ? Topics[found->second]
                                         : THelpTopic("\nThe help file has nothing on this.\n");
}

Longint HelpChecksum(std::span<const Byte> bytes) {
    // The bytes 1, 2 give 1 * 31 + 1 = 32, then 32 * 31 + 2 = 994, while 2, 1 give 1024, so order
    // counts. The unsigned sum wraps on overflow.
    std::uint32_t sum = 1;
    for (const Byte byte : bytes) {
        sum = sum * 31 + byte;
    }
    return static_cast<Longint>(sum);
}

} // namespace tavrolin
