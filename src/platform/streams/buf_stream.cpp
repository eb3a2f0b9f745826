/*
 * Serves a stream from a file through one window that begins at Origin. Fetch refills it for
 * reads, while writes gather in it until WriteBack sends the changed range to the file. Whoever
 * moves the window calls WriteBack before EmptyWindow, which forgets changes without saving them.
 */
#include "platform/streams/buf_stream.h"

namespace tavrolin {
namespace {

constexpr std::size_t SmallestRead = 2 * TStream::MaxView;

} // namespace

TBufStream::TBufStream(std::string_view path, TOpenMode mode, std::size_t bufferSize) {
    Check(stInitError, File.Open(path, mode));
    // The clamp in Fetch needs a window of at least SmallestRead.
    bufferSize = std::max(bufferSize, SmallestRead);
    Buffer = std::make_unique_for_overwrite<Byte[]>(bufferSize);
    Window = {Buffer.get(), bufferSize};
}

TBufStream::~TBufStream() {
    Close();
}

void TBufStream::Sync() {
    Flush();
    if (Ok()) {
        Check(stWriteError, File.Sync());
    }
}

void TBufStream::Close() {
    Flush();
    EmptyWindow();
    if (File.IsOpen()) {
        Check(stError, File.Close());
    }
}

// Reads grow while the reader goes forwards and are small after a jump, so that hopping about in a
// large file does not copy a whole buffer for each record.
void TBufStream::Fetch(std::size_t /*count*/) {
    // With 2048 bytes filled, a position 3000 past Origin is within 2048 + 2048, so 4096 bytes are
    // asked for if the window is that large. A step back or a longer jump asks for 2048.
    const std::int64_t advance = GetPos() - Origin;
    const bool onwards = advance >= 0 && static_cast<std::size_t>(advance) <= Filled + SmallestRead;
    const std::size_t wanted = std::clamp(onwards ? 2 * Filled : 0, SmallestRead, Window.size());
    WriteBack();
    EmptyWindow();
    if (Ok()) {
        std::size_t count = 0;
        Check(stReadError, File.Read(Origin, Window.first(wanted), count));
        Filled = Ok() ? count : 0;
    }
}

void TBufStream::MakeRoom(std::size_t /*count*/) {
    WriteBack();
    EmptyWindow();
}

void TBufStream::WriteOutside(std::int64_t position, std::span<const Byte> bytes) {
    // Bytes wholly before the window go straight to the file and leave the buffer alone; others
    // take the usual path and may move the window.
    if (position >= 0 && position + std::ssize(bytes) <= Origin) {
        Check(stWriteError, File.Write(position, bytes));
    } else {
        TStream::WriteOutside(position, bytes);
    }
}

void TBufStream::WriteBack() {
    if (ChangedFrom < ChangedTo) {
        const auto changed = Window.subspan(ChangedFrom, ChangedTo - ChangedFrom);
        Check(stWriteError, File.Write(Origin + static_cast<std::int64_t>(ChangedFrom), changed));
    }
    ChangedFrom = SIZE_MAX;
    ChangedTo = 0;
    // After a failed write the window no longer matches the file, so its bytes are dropped and a
    // later Reset cannot bring them back.
    if (!Ok()) {
        Filled = 0;
    }
}

std::int64_t TBufStream::Size() {
    std::int64_t size = 0;
    Check(stError, File.GetSize(size));
    // Unwritten bytes may reach past the end of the file.
    return Filled == 0 ? size : std::max(size, Origin + static_cast<std::int64_t>(Filled));
}

void TBufStream::CutOff() {
    // Truncate has flushed already, so nothing unsaved is lost here.
    EmptyWindow();
    Check(stError, File.Truncate(GetPos()));
}

void TBufStream::Check(TStreamStatus status, int dosError) {
    if (dosError != errNone) {
        Error(status, dosError);
    }
}

void TBufStream::EmptyWindow() {
    Origin = GetPos();
    Filled = 0;
    ChangedFrom = SIZE_MAX;
    ChangedTo = 0;
}

} // namespace tavrolin
