#pragma once

#include "platform/base/bytes.h"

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

/// Bytes with a position. The first failure sticks: from then on reads deliver zeros and writes,
/// seeks and truncations do nothing, so a caller tests once, after a run of operations.
class TStream {
public:
    virtual ~TStream() = default;

    TStreamStatus Status = stOk;
    int ErrorInfo = 0; ///< the DOS error behind Status, where there is one

    bool Ok() const { return Status == stOk; }
    /// Records a failure, unless there is one already.
    void Error(TStreamStatus status, int info);
    /// Records that what was read failed a check, unless reading it had failed.
    void MarkCorrupt() { Error(stCorrupt, errCorruptFile); }
    /// Forgets the failure, and any bytes that could not be written.
    void Reset();

    void Read(std::span<Byte> bytes);
    Byte ReadByte();
    Word ReadWord();
    Longint ReadLongint();
    /// A length byte and that many characters.
    std::string ReadStr();

    void Write(std::span<const Byte> bytes);
    void WriteByte(Byte value);
    void WriteWord(Word value);
    void WriteLongint(Longint value);
    /// A length byte and the first 255 characters.
    void WriteStr(std::string_view text);

    std::int64_t GetPos() const;
    /// -1 after a failure.
    std::int64_t GetSize();
    void Seek(std::int64_t position);
    /// Cuts the stream off at its position.
    void Truncate();
    /// Hands buffered bytes to the file.
    void Flush();
};

} // namespace tavrolin
