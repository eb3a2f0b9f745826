#pragma once

#include "platform/base/bytes.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tavrolin {

enum TStreamStatus {
    stOk = 0,
    stError = -1,     ///< seeking, truncating or closing failed
    stInitError = -2, ///< the stream could not be opened
    stReadError = -3, ///< a read failed, or ran past the end
    stWriteError = -4,
    stGetError = -5, ///< an object of another type than the one expected
    stCorrupt = -10, ///< what was read failed a check
};

/// The ErrorInfo that goes with stCorrupt.
inline constexpr int errCorruptFile = 200;

/// The most characters that a length byte can announce.
inline constexpr std::size_t MaxStoredString = 255;

/// How a stream fared; it can be kept after the stream is gone.
struct TStreamResult {
    TStreamStatus Status = stOk;
    int ErrorInfo = 0; ///< the DOS error behind Status, where there is one

    bool Ok() const { return Status == stOk; }

    friend bool operator==(const TStreamResult&, const TStreamResult&) = default;
};

/// Bytes with a position. The first failure sticks: from then on reads deliver zeros and writes,
/// seeks and truncations do nothing, so a caller tests once, after a run of operations.
class TStream : public TStreamResult {
public:
    TStream(const TStream&) = delete;
    TStream& operator=(const TStream&) = delete;
    virtual ~TStream() = default;

    TStreamResult Result() const { return {Status, ErrorInfo}; }
    /// Records a failure, unless there is one already.
    void Error(TStreamStatus status, int info);
    /// Records that what was read failed a check, unless reading it had failed.
    void MarkCorrupt() { Error(stCorrupt, errCorruptFile); }
    /// Forgets the failure, and any bytes that could not be written.
    void Reset();

    static constexpr std::size_t MaxView = 1024;
    /// Reads up to MaxView bytes without copying them. They last until the stream is used again.
    std::span<const Byte> ReadView(std::size_t count) {
        return Ok() && Holds(Position, count) ? Take(count) : FetchAndTake(count);
    }

    void Read(std::span<Byte> bytes);
    Byte ReadByte() { return ReadView(1)[0]; }
    Word ReadWord() { return GetWord(ReadView(2), 0); }
    Longint ReadLongint() { return GetLongint(ReadView(4), 0); }
    /// A length byte and that many characters.
    std::string ReadStr();

    void Write(std::span<const Byte> bytes) {
        if (Ok() && HasRoom(bytes.size())) {
            Place(bytes);
        } else {
            MakeRoomAndPlace(bytes);
        }
    }

    void WriteByte(Byte value) { Write({&value, 1}); }
    void WriteWord(Word value);
    void WriteLongint(Longint value);
    /// A length byte and the first 255 characters.
    void WriteStr(std::string_view text);
    /// Changes bytes written earlier, and leaves the position and the buffer where they are.
    void WriteAt(std::int64_t position, std::span<const Byte> bytes);

    std::int64_t GetPos() const { return Position; }
    /// -1 after a failure.
    std::int64_t GetSize();
    /// Costs nothing. A position before the start is a failure; one behind the end is not.
    void Seek(std::int64_t position) {
        if (position < 0) {
            Error(stError, 0);
        } else if (Ok()) {
            Position = position;
        }
    }
    /// Cuts the stream off at its position.
    void Truncate();
    /// Hands buffered bytes to the file.
    void Flush();

protected:
    TStream() = default;

    // A descendant keeps a window on its bytes, and is called only when that does not suffice and
    // the stream has not failed.
    std::span<Byte> Window;
    std::int64_t Origin = 0; ///< the position of the window's first byte
    std::size_t Filled = 0;  ///< how much of the window is the stream's
    std::size_t ChangedFrom = SIZE_MAX;
    std::size_t ChangedTo = 0;

    /// Brings `count` bytes from the position on into the window, if there are so many.
    virtual void Fetch(std::size_t /*count*/) {}
    /// Lets the window take `count` bytes at the position, or fails the stream.
    virtual void MakeRoom(std::size_t count) = 0;
    /// Writes bytes that lie, at least in part, outside the window.
    virtual void WriteOutside(std::int64_t position, std::span<const Byte> bytes);
    virtual void WriteBack() {}
    virtual std::int64_t Size() = 0;
    virtual void CutOff() = 0;

private:
    /// Huge for a position before the window.
    std::size_t OffsetOf(std::int64_t position) const {
        return static_cast<std::size_t>(position - Origin);
    }

    bool Holds(std::int64_t position, std::size_t count) const {
        return OffsetOf(position) <= Filled && count <= Filled - OffsetOf(position);
    }

    bool HasRoom(std::size_t count) const {
        return OffsetOf(Position) <= Filled && count <= Window.size() - OffsetOf(Position);
    }

    std::span<const Byte> Take(std::size_t count) {
        const auto bytes = Window.subspan(OffsetOf(Position), count);
        Position += std::ssize(bytes);
        return bytes;
    }

    void Place(std::span<const Byte> bytes) {
        const std::size_t offset = OffsetOf(Position);
        std::copy(bytes.begin(), bytes.end(), Window.data() + offset);
        Position += std::ssize(bytes);
        ChangedFrom = std::min(ChangedFrom, offset);
        ChangedTo = std::max(ChangedTo, offset + bytes.size());
        Filled = std::max(Filled, offset + bytes.size());
    }

    std::span<const Byte> FetchAndTake(std::size_t count);
    void MakeRoomAndPlace(std::span<const Byte> bytes);
    void SeekAndWrite(std::int64_t position, std::span<const Byte> bytes);

    std::int64_t Position = 0;
};

} // namespace tavrolin
