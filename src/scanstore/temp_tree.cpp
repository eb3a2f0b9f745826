/*
 * Reads the tree in a builder's temporary files, from memory copies where these can be made and
 * from the builder's own streams otherwise. Data and Names refer to whichever was chosen, so the
 * reading code is the same for both. Finish has to come last: it brings changes and errors back to
 * the builder's streams.
 */
#include "scanstore/temp_tree.h"

#include "platform/base/memory.h"
#include "platform/streams/memory_stream.h"

namespace tavrolin {

std::unique_ptr<TStream> StageStream(TStream& stream, Byte flags) {
    const std::int64_t size = stream.GetSize();
    std::unique_ptr<TStream> copy;
    if ((flags & StageOnHeap) != 0 && CanAllocate(size)) {
        copy = std::make_unique<TMemoryStream>(size);
    }
    // Expanded memory is also tried when a heap stream was made but has failed.
    if ((flags & StageInEms) != 0 && !(copy && copy->Ok())) {
        copy = std::make_unique<TEmsStream>(size);
    }
    // A copy that could not be completed is dropped, and the null makes the constructor use the
    // original stream.
    return copy && CopyStream(stream, *copy) ? std::move(copy) : nullptr;
}

bool CopyStream(TStream& from, TStream& to) {
    from.Seek(0);
    to.Seek(0);
    for (auto left = from.GetSize(); left > 0 && from.Ok() && to.Ok();) {
        const auto count = std::min(static_cast<std::size_t>(left), TStream::MaxView);
        to.Write(from.ReadView(count));
        left -= static_cast<std::int64_t>(count);
    }
    // Cuts off what a longer earlier content of the target would leave behind the copied bytes.
    to.Truncate();
    return from.Ok() && to.Ok();
}

// The data file has the first claim on the heap.
TTempTree::TTempTree(TScanBuilder& builder)
    : Builder(builder),
      DataCopy(StageStream(builder.DataStream, StageOnHeap | StageInEms)),
      NamesCopy(StageStream(builder.NameStream, StageOnHeap)),
      Data(DataCopy ? *DataCopy : builder.DataStream),
      Names(NamesCopy ? *NamesCopy : builder.NameStream),
      BytesUnread(Data.GetSize()) {}

template <typename TRecord>
void TTempTree::Read(std::int64_t position, TNamedRec<TRecord>& named) {
    named.Pos = static_cast<Longint>(position);
    Data.Seek(position);
    ReadTempRec(Data, named.Rec);
    // Each record read is charged against the size of the data file. Links that run in a circle
    // read the same bytes again and again, so the balance falls below 0 and the stream is marked
    // corrupt, which turns Ok false and ends the loops that test it.
    BytesUnread -= Data.GetPos() - position;
    if (BytesUnread < 0) {
        Data.MarkCorrupt();
    }
    Names.Seek(named.Rec.NamePos);
    ReadName(Names, Names.ReadByte(), named.Name);
}

TNamedDir TTempTree::ReadRoot() {
    TNamedDir root;
    Read(Builder.Header.RootPos, root);
    return root;
}

void TTempTree::ReadFiles(const TDirLinks& dir, std::vector<TNamedFile>& files) {
    files.resize(dir.FileCount);
    // A directory's files lie side by side without links: the third is at FirstFile + 2 *
    // TempFileRecSize.
    std::int64_t position = dir.FirstFile;
    for (TNamedFile& file : files) {
        Read(position, file);
        position += std::int64_t{TempFileRecSize};
    }
}

std::vector<TNamedDir> TTempTree::ReadSubdirs(const TDirLinks& dir) {
    std::vector<TNamedDir> subdirs;
    // The step reads NextSibling from the record just added, so Ok is tested before that link is
    // followed. A link of 0 ends the chain.
    for (Longint next = dir.FirstChild; next != 0 && Ok(); next = subdirs.back().Rec.NextSibling) {
        Read(next, subdirs.emplace_back());
    }
    return subdirs;
}

bool TTempTree::Finish() {
    // Without a copy, Write has already changed the builder's stream itself. After an error the
    // copy is not brought back, so a half-finished pass does not replace the builder's data.
    if (Changed && DataCopy && Ok()) {
        CopyStream(*DataCopy, Builder.DataStream);
    }
    Builder.DataStream.Flush();
    Builder.DataStream.Error(Data.Status, Data.ErrorInfo);
    Builder.NameStream.Error(Names.Status, Names.ErrorInfo);
    return Builder.StreamsOk();
}

} // namespace tavrolin
