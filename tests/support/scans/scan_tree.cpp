/*
 * Turns a flat description of a tree into the bytes of a scan file, and such a file back into a
 * description. ScanFileOf sorts the entries into nested nodes with Add, then Write lays the nodes
 * out depth first behind room kept for the header, which goes in last because its counts are known
 * only then. The maps sort by name, so entries with distinct paths give the same bytes in whatever
 * order they are listed.
 */
#include "support/scans/scan_tree.h"

#include "platform/streams/memory_stream.h"

#include <map>

namespace tavrolin {
namespace {

struct TNode {
    TScanDirRec Dir{{.Attr = faDirectory}};
    std::map<std::string, TScanFileRec> Files;
    std::map<std::string, std::unique_ptr<TNode>> Subdirs;
};

void Add(TNode& root, const TTreeEntry& entry) {
    TNode* node = &root;
    std::string_view rest = entry.Path;
    for (auto end = rest.find('\\'); end != rest.npos; end = rest.find('\\')) {
        const std::string name(rest.substr(0, end));
        auto& subdir = node->Subdirs[name];
        if (!subdir) {
            subdir = std::make_unique<TNode>(TScanDirRec{{.Attr = faDirectory, .Name = name}});
        }
        node = subdir.get();
        rest.remove_prefix(end + 1);
    }
    const std::string name(rest);
    // "EMPTY\\" leaves no name after its last backslash, so its fields go to the directory itself.
    // "DOS\\EDIT.COM" leaves "EDIT.COM", a file of the node DOS.
    TScanFileRec& record = name.empty() ? node->Dir : node->Files[name] = {faArchive, 0, 0, name};
    record.Attr = entry.Attr != 0 ? entry.Attr : record.Attr;
    record.Time = entry.Time;
    record.Size = entry.Size;
}

// The directory's record is written twice: first to hold its place, then patched when its links
// are known. NextSibling can be taken only after the whole subtree is out, since the next sibling
// starts there.
void Write(TStream& stream, TNode& node, bool last, TScanHeaderRec& header) {
    const Longint position = LinkToHere(stream);
    TScanDirRec& dir = node.Dir;
    WriteDirRec(stream, dir);
    dir.FileCount = static_cast<Word>(node.Files.size());
    dir.FirstFile = node.Files.empty() ? 0 : LinkToHere(stream);
    for (const auto& [name, file] : node.Files) {
        WriteFileRec(stream, file);
        ++header.FileCount;
    }
    dir.FirstChild = node.Subdirs.empty() ? 0 : LinkToHere(stream);
    for (const auto& [name, subdir] : node.Subdirs) {
        Write(stream, *subdir, name == node.Subdirs.rbegin()->first, header);
        ++header.DirCount;
    }
    dir.NextSibling = last ? 0 : LinkToHere(stream);
    PatchDirRec(stream, position, dir);
}

} // namespace

std::string ScanFileOf(const TTree& tree, TScanHeaderRec header) {
    TNode root{RootDirRec(header.Drive)};
    for (const TTreeEntry& entry : tree) {
        Add(root, entry);
    }
    // Write adds to these, so counts passed in by the caller must not remain.
    header.FileCount = 0;
    header.DirCount = 0;
    TMemoryStream stream;
    stream.Seek(ScanHeaderSize);
    Write(stream, root, true, header);
    header.UpdateChecksum();
    stream.WriteAt(0, EncodeScanHeader(header));
    return std::string(AsText(stream.Bytes()));
}

TScanReader ReaderOf(std::string_view scanFile) {
    return TScanReader(std::make_unique<TMemoryStream>(AsBytes(scanFile)));
}

TTree TreeOf(TScanReader& reader) {
    TTree tree;
    reader.GotoRoot();
    // One more than the root's path, to cut off the backslash that follows it too.
    const std::size_t rootLength = reader.Path.size() + 1;
    for (TScanWalker walk = reader.Walk(); walk.Next();) {
        const TScanFileRec& entry = walk.Entry();
        if (walk.Depth() > 0) {
            const std::string path = walk.Path().substr(rootLength) + entry.Name;
            tree.push_back(
                {walk.AtDirectory() ? path + '\\' : path, entry.Size, entry.Time, entry.Attr});
        }
    }
    return tree;
}

} // namespace tavrolin
