#pragma once

#include "platform/ui/help_topic.h"

#include <map>

namespace tavrolin {

/// The topics of a help file, by context.
class THelpFile {
public:
    THelpFile() = default;
    /// Reads the whole file. One that is damaged anywhere fails the stream.
    explicit THelpFile(TStream& stream);

    void Store(TStream& stream) const;

    /// Adds a topic that answers for all of these contexts.
    void AddTopic(const std::vector<Word>& contexts, THelpTopic topic);

    /// A topic that says so for a context that the file lacks.
    THelpTopic GetTopic(Word context) const;

private:
    std::vector<THelpTopic> Topics;
    std::map<Word, Word> TopicOfContext;
};

/// What a help file ends with, for all the bytes before it.
Longint HelpChecksum(std::span<const Byte> bytes);

} // namespace tavrolin
