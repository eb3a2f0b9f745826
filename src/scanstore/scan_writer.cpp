/*
 * Turns the directory tree in a builder's temporary files into one scan file. The walk goes depth
 * first over an explicit stack of levels, one for each directory whose children are being written.
 * A directory goes out as its record, then its files, then the subtrees of its children. Links
 * point forward to places not yet known, so records are written early and patched once the
 * position they need has been reached.
 */
#include "scanstore/scan_writer.h"

#include "scanstore/record_stack.h"
#include "scanstore/scan_records.h"
#include "scanstore/temp_tree.h"

namespace tavrolin {
namespace {

template <typename TRecord>
TScanFileRec EntryOf(TNamedRec<TRecord>&& named) {
    return {named.Rec.Attr, named.Rec.Time, named.Rec.Size, std::move(named.Name)};
}

class TTreeWriter {
public:
    TTreeWriter(TTempTree& tree, TStream& output) : Tree(tree), Output(output) {}

    void WriteDirTree() {
        Levels.push({{Tree.ReadRoot()}});
        while (!Levels.empty() && Tree.Ok() && Output.Ok()) {
            TLevel& level = Levels.top();
            if (level.Written == level.Dirs.size()) {
                Levels.pop();
                continue;
            }
            // Copied before WriteNextDir, which moves the entry out and steps Written on to the
            // next one.
            const TDirLinks contents = level.Dirs[level.Written].Rec;
            WriteNextDir(level);
            Levels.push({Tree.ReadSubdirs(contents)});
        }
    }

private:
    /// The sub-directories of one directory, and the one of them that was written last.
    struct TLevel {
        std::vector<TNamedDir> Dirs;
        std::size_t Written = 0;
        TScanDirRec Last;
        Longint LastPos = 0;
    };

    void WriteNextDir(TLevel& level) {
        const Longint position = LinkToHere(Output);
        // Everything below the previous sibling has been written by now, so this is the first
        // moment its NextSibling can be known. With siblings A and B, A's record, files and whole
        // subtree come first, and then A is patched with B's position.
        if (level.Written > 0) {
            level.Last.NextSibling = position;
            PatchDirRec(Output, level.LastPos, level.Last);
        }
        level.Last = WriteDir(std::move(level.Dirs[level.Written++]), position);
        level.LastPos = position;
    }

    /// Writes the record and the files, and returns the record.
    TScanDirRec WriteDir(TNamedDir&& source, Longint position) {
        const TDirLinks contents = source.Rec;
        TScanDirRec dir{EntryOf(std::move(source))};
        // This first copy holds the record's place in the file, so that the files can follow it.
        // The counts and links set below reach the file through PatchDirRec.
        WriteDirRec(Output, dir);

        dir.FileCount = contents.FileCount;
        dir.FirstFile = contents.FileCount != 0 ? LinkToHere(Output) : 0;
        Tree.ReadFiles(contents, Files);
        for (TNamedFile& file : Files) {
            WriteFileRec(Output, EntryOf(std::move(file)));
        }
        const Longint filesEnd = LinkToHere(Output);
        // WriteDirTree pushes the sub-directories next and writes the first of them straight after
        // these files, so the end of the files is where that child will start. 0 stands for no
        // child.
        dir.FirstChild = contents.FirstChild != 0 ? filesEnd : 0;
        PatchDirRec(Output, position, dir);
        return dir;
    }

    TTempTree& Tree;
    TStream& Output;
    TRecordStack<TLevel> Levels;
    std::vector<TNamedFile> Files;
};

} // namespace

TScanWriteResult WriteScanFile(std::string_view fileName, TScanBuilder& builder) {
    TBufStream output(fileName, stCreate);
    // The header has to be in the builder before the tree is read, since ReadRoot starts from its
    // RootPos.
    builder.Header = CheckScanHeader(builder.DataStream);
    output.Write(EncodeScanHeader(builder.Header));

    TTempTree tree(builder);
    TTreeWriter(tree, output).WriteDirTree();
    const bool sourceOk = tree.Finish();
    output.Sync();
    output.Close();
    // Output is asked after Sync and Close, so a failure in either of them counts too.
    return {sourceOk && output.Ok(), output.Result()};
}

} // namespace tavrolin
