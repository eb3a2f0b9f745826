/*
 * Handles what the window alone cannot serve, and keeps the first failure. Reads turn to Fetch and
 * writes to MakeRoom or WriteOutside, the hooks that descendants override. The status is tested
 * again after Fetch and MakeRoom, since either may fail the stream.
 */
#include "platform/streams/stream.h"

#include <array>

namespace tavrolin {

void TStream::Error(TStreamStatus status, int info) {
    if (Ok()) {
        Status = status;
        ErrorInfo = info;
    }
}

void TStream::Reset() {
    Status = stOk;
    ErrorInfo = 0;
}

std::span<const Byte> TStream::FetchAndTake(std::size_t count) {
    // Stands in for the bytes of a failed read, so `count` must not exceed MaxView.
    static constexpr std::array<Byte, MaxView> Zeros{};
    if (Ok() && count > 0) {
        Fetch(count);
        if (Ok() && Holds(Position, count)) {
            return Take(count);
        }
        Error(stReadError, 0);
    }
    // A count of 0 also ends here, without a failure, when the position is outside the window.
    return std::span(Zeros).first(count);
}

void TStream::Read(std::span<Byte> bytes) {
    // A request for 2500 bytes is met in pieces of 1024, 1024 and 452.
    for (auto rest = bytes; !rest.empty() && Ok();) {
        const auto piece = ReadView(std::min(rest.size(), MaxView));
        std::ranges::copy(piece, rest.begin());
        rest = rest.subspan(piece.size());
    }
    // A failure halfway also clears the pieces already copied.
    if (!Ok()) {
        std::ranges::fill(bytes, 0);
    }
}

std::string TStream::ReadStr() {
    // The longest string, 255 characters, fits in one view. If the length byte cannot be read it
    // counts as 0.
    const std::string_view text = AsText(ReadView(ReadByte()));
    return Ok() ? std::string(text) : std::string();
}

void TStream::MakeRoomAndPlace(std::span<const Byte> bytes) {
    while (!bytes.empty() && Ok()) {
        const auto piece = bytes.first(std::min(bytes.size(), MaxView));
        // Room is not tested again after MakeRoom, which must either provide it or fail the
        // stream.
        if (!HasRoom(piece.size())) {
            MakeRoom(piece.size());
        }
        if (Ok()) {
            Place(piece);
        }
        bytes = bytes.subspan(piece.size());
    }
}

void TStream::WriteWord(Word value) {
    std::array<Byte, sizeof value> bytes;
    PutWord(bytes, 0, value);
    Write(bytes);
}

void TStream::WriteLongint(Longint value) {
    std::array<Byte, sizeof value> bytes;
    PutLongint(bytes, 0, value);
    Write(bytes);
}

void TStream::WriteStr(std::string_view text) {
    text = text.substr(0, MaxStoredString);
    WriteByte(static_cast<Byte>(text.size()));
    Write(AsBytes(text));
}

void TStream::WriteAt(std::int64_t position, std::span<const Byte> bytes) {
    // Bytes inside the window are changed there, without a call to the descendant.
    if (Holds(position, bytes.size())) {
        SeekAndWrite(position, bytes);
    } else if (Ok()) {
        WriteOutside(position, bytes);
    }
}

void TStream::WriteOutside(std::int64_t position, std::span<const Byte> bytes) {
    SeekAndWrite(position, bytes);
}

void TStream::SeekAndWrite(std::int64_t position, std::span<const Byte> bytes) {
    const std::int64_t before = Position;
    Seek(position);
    Write(bytes);
    // Set directly, so the position returns even when the seek or the write failed.
    Position = before;
}

std::int64_t TStream::GetSize() {
    // Size may itself fail the stream, hence the second test.
    const std::int64_t size = Ok() ? Size() : 0;
    return Ok() ? size : -1;
}

void TStream::Truncate() {
    Flush();
    if (Ok()) {
        CutOff();
    }
}

void TStream::Flush() {
    if (Ok()) {
        WriteBack();
    }
}

} // namespace tavrolin
