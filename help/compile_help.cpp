// compile_help OUTPUT INPUT...
//
// Makes the help file from the manual's text files. Inputs that end in ".h" are read for the names
// of help contexts. The manual's syntax is described in docs/formats.md.

#include "platform/base/code_page.h"
#include "platform/base/text.h"
#include "platform/streams/memory_stream.h"
#include "platform/ui/help_file.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <sstream>

namespace tavrolin {
namespace {

/// From here on a context is a topic. Below it there is room for the topics that no view has.
constexpr Word FirstTopicContext = 0x8000;
// Names that no header defines are numbered upward from here, in the order of the manual.
constexpr Word FirstFreeContext = 2;

/// These show the contents, and the rest only mark a range.
const std::set<std::string> WithoutTopic = {"hcMessageBox", "hcInputBox",  "hcWindowFirst",
                                            "hcWindowLast", "hcHelpFirst", "hcHelpLast"};

// One "@" line and the text below it. Several names make the same topic answer to several
// contexts. The place is kept for complaints that only arise in Compile.
struct TSourceTopic {
    std::string Place; ///< "file:line"
    std::vector<std::string> Names;
    std::string Text;
};

// Read gathers headers and text, and Compile resolves the names. All inputs must be read before
// Compile, but a header may come after the text that uses its contexts.
class TManual {
public:
    // Topics carry over from one input to the next, so text ahead of the first "@" of a file
    // continues the last topic of the file before.
    void Read(const std::string& path) {
        std::ifstream file(path);
        Require(file.is_open(), path, "cannot be read");
        int number = 0;
        for (std::string line; std::getline(file, line);) {
            if (path.ends_with(".h")) {
                ReadContext(line);
            } else {
                ReadText(FromUtf8(line), path + ":" + std::to_string(++number));
            }
        }
    }

    // Works in two passes: every name has its number before any text is linked, so a reference may
    // point to a later topic.
    THelpFile Compile() {
        Word nextFree = FirstFreeContext;
        for (const TSourceTopic& topic : Topics) {
            for (const std::string& name : topic.Names) {
                // Only a name without a header constant uses up a number. If hcX is 0x8001 in a
                // header, the names a, hcX, b get 2, 0x8001 and 3.
                const Word context = Contexts.contains(name) ? Contexts[name] : nextFree++;
                Require(Named.emplace(name, context).second, topic.Place,
                        name + " is defined twice");
            }
        }
        for (const auto& [name, context] : Contexts) {
            Require(context < FirstTopicContext || Named.contains(name) ||
                        WithoutTopic.contains(name),
                    "help", "there is no topic for " + name);
        }
        THelpFile file;
        for (const TSourceTopic& topic : Topics) {
            std::vector<Word> contexts;
            for (const std::string& name : topic.Names) {
                contexts.push_back(Named[name]);
            }
            file.AddTopic(contexts, Link(topic));
        }
        return file;
    }

private:
    static void Require(bool holds, const std::string& place, const std::string& complaint) {
        if (!holds) {
            throw std::runtime_error(place + ": " + complaint);
        }
    }

    static std::vector<std::string> Words(const std::string& line) {
        std::istringstream words(line);
        return {std::istream_iterator<std::string>(words), {}};
    }

    /// inline constexpr Word hcName = 123;
    void ReadContext(const std::string& line) {
        // In the line above, word 3 is the name and word 5 is "123;". std::stoi stops at the
        // semicolon, and base 0 lets it read 0x8000 as well as decimal.
        if (const auto words = Words(line); words.size() >= 6 && words[3].starts_with("hc")) {
            Contexts[words[3]] = static_cast<Word>(std::stoi(words[5], nullptr, 0));
        }
    }

    // Builds up the last topic line by line: its first line becomes an underlined heading, prose
    // lines are joined into paragraphs, and indented lines keep their breaks.
    void ReadText(const std::string& line, const std::string& place) {
        if (line.starts_with('@')) {
            // InParagraph needs no reset here, because the first text line of a topic leaves it
            // false.
            Topics.push_back({place, Words(line.substr(1))});
            return;
        }
        Require(!Topics.empty(), place, "text before the first topic");
        std::string& text = Topics.back().Text;
        const bool prose = !line.empty() && !line.starts_with(' ') && !line.starts_with("- ");
        if (text.empty()) {
            text = line + "\n" + std::string(line.size(), Glyph(U'─')) + "\n";
        } else if (prose && InParagraph) {
            // The newline that ended the previous line becomes a space: "one" and then "two" give
            // "one two\n". A prose line after a "- " item is joined to that item in the same way.
            text.back() = ' ';
            text += line + "\n";
        } else {
            text += (line.starts_with("- ") ? "•"_cp + line.substr(1) : line) + "\n";
        }
        // The test for the underline keeps the first line of the body from being joined to the
        // heading.
        InParagraph = !line.empty() && !line.starts_with(' ') && !text.ends_with("─\n"_cp);
    }

    /// Turns each {words:topic} into a cross reference.
    THelpTopic Link(const TSourceTopic& topic) {
        // Leaves a single newline at the end: for "abc\n\n" the last other character is at 2, so 4
        // characters stay. For an empty text npos + 2 wraps to 1, which substr accepts.
        std::string text = topic.Text.substr(0, topic.Text.find_last_not_of('\n') + 2);
        std::vector<TCrossRef> references;
        for (auto open = text.find('{'); open != std::string::npos; open = text.find('{', open)) {
            const auto close = text.find('}', open);
            // The last colon before the brace divides the two parts, so the words may contain
            // colons themselves. Requiring it beyond open + 1 rejects empty words and a colon that
            // stands before the brace.
            const auto colon = text.rfind(':', close);
            Require(close != std::string::npos && colon != std::string::npos && colon > open + 1,
                    topic.Place, "a reference is not of the form {words:topic}");
            const std::string words = text.substr(open + 1, colon - open - 1);
            const std::string target = text.substr(colon + 1, close - colon - 1);
            Require(Named.contains(target), topic.Place, "there is no topic " + target);
            // "See {keys:hcKeys}." becomes "See keys." with a reference at offset 4, length 4.
            // Going from left to right, later replacements do not move the offsets already noted.
            text.replace(open, close + 1 - open, words);
            references.push_back(
                {static_cast<Word>(open), static_cast<Word>(words.size()), Named[target]});
        }
        // Offsets and lengths were narrowed to Word above. They lie within the final text, so this
        // limit ensures that none was cut.
        Require(text.size() <= 0xFFFF, topic.Place, "the topic is too long");
        return THelpTopic(std::move(text), std::move(references));
    }

    std::map<std::string, Word> Contexts; ///< the program's
    // Filled by the first pass of Compile; Link looks its targets up here.
    std::map<std::string, Word> Named;    ///< the manual's
    std::vector<TSourceTopic> Topics;
    bool InParagraph = false;
};

} // namespace
} // namespace tavrolin

int main(int argc, char** argv) try {
    using namespace tavrolin;

    TManual manual;
    for (int input = 2; input < argc; ++input) {
        manual.Read(argv[input]);
    }
    TMemoryStream bytes;
    manual.Compile().Store(bytes);
    // Opened only after Compile has succeeded, so an error in the manual leaves an earlier output
    // file untouched.
    std::ofstream output(argv[1], std::ios::binary);
    // Flushing before the test lets a failed write show in the exit code.
    return (output << AsText(bytes.Bytes())).flush() ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
