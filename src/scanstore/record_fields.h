#pragma once

#include "platform/dos/errors.h"
#include "platform/streams/stream.h"

#include <limits>

namespace tavrolin {

// The runs of fields that the records of a scan file and of the temporary files have in common.

inline constexpr int MaxFilesInDirectory = std::numeric_limits<Word>::max();

/// Where a directory's contents and its next sibling lie in the file; 0 for none.
struct TDirLinks {
    Longint FirstFile = 0;
    Word FileCount = 0;
    Longint FirstChild = 0;
    Longint NextSibling = 0;
};

inline constexpr std::size_t LinksSize = 14;

inline void PutLinks(std::span<Byte> bytes, const TDirLinks& links) {
    PutLongint(bytes, 0, links.FirstFile);
    PutWord(bytes, 4, links.FileCount);
    PutLongint(bytes, 6, links.FirstChild);
    PutLongint(bytes, 10, links.NextSibling);
}

inline void GetLinks(std::span<const Byte> bytes, TDirLinks& links) {
    links.FirstFile = GetLongint(bytes, 0);
    links.FileCount = GetWord(bytes, 4);
    links.FirstChild = GetLongint(bytes, 6);
    links.NextSibling = GetLongint(bytes, 10);
}

/// An entry's details are its attribute, time and size.
inline constexpr std::size_t DetailsSize = 9;

void PutDetails(std::span<Byte> bytes, const auto& entry) {
    bytes[0] = entry.Attr;
    PutLongint(bytes, 1, entry.Time);
    PutLongint(bytes, 5, entry.Size);
}

void GetDetails(std::span<const Byte> bytes, auto& entry) {
    entry.Attr = bytes[0];
    entry.Time = GetLongint(bytes, 1);
    entry.Size = GetLongint(bytes, 5);
}

/// Reads a name of `length` characters into a string that is used again and again. No entry has an
/// empty name, so that is stCorrupt.
inline void ReadName(TStream& stream, std::size_t length, std::string& name) {
    if (length == 0) {
        stream.MarkCorrupt();
    }
    name.clear();
    name.append(AsText(stream.ReadView(length)));
}

/// The position of a stream being written, as a link. A file that has outgrown its links is full.
inline Longint LinkToHere(TStream& stream) {
    if (stream.GetPos() > std::numeric_limits<Longint>::max()) {
        stream.Error(stWriteError, errDiskFull);
    }
    return static_cast<Longint>(stream.GetPos());
}

} // namespace tavrolin
