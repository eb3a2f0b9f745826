#pragma once

#include "platform/dos/file.h"
#include "platform/streams/stream.h"

#include <memory>

namespace tavrolin {

/// A file behind a buffer. A write may fail as late as Flush, Sync or Close, so test after those.
class TBufStream final : public TStream {
public:
    static constexpr std::size_t DefaultBufferSize = std::size_t{64} << 10;

    /// A file that cannot be opened is stInitError, with the DOS error.
    TBufStream(std::string_view path, TOpenMode mode, std::size_t bufferSize = DefaultBufferSize);
    /// Closes the file, with nobody to tell of a failure.
    ~TBufStream() override;

    /// Flushes, and returns once the contents are on the disk.
    void Sync();
    /// Flushes and lets go of the file; a failed stream lets go too.
    void Close();

private:
    void Fetch(std::size_t count) override;
    void MakeRoom(std::size_t count) override;
    void WriteOutside(std::int64_t position, std::span<const Byte> bytes) override;
    void WriteBack() override;
    std::int64_t Size() override;
    void CutOff() override;

    /// Fails the stream when there is a DOS error.
    void Check(TStreamStatus status, int dosError);
    void EmptyWindow();

    TFile File;
    std::unique_ptr<Byte[]> Buffer;
};

} // namespace tavrolin
