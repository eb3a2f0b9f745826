#pragma once

#include "platform/streams/stream.h"

namespace tavrolin {

/// Bytes on the heap. Running out of memory is a failure of the stream, with errNotEnoughMemory.
class TMemoryStream : public TStream {
public:
    /// Empty, with room set aside for `capacity` bytes; it grows beyond that as needed.
    explicit TMemoryStream(std::int64_t capacity = 0) : TMemoryStream(capacity, Heap) {}
    /// Holds a copy of the bytes, and stands at their start.
    explicit TMemoryStream(std::span<const Byte> contents);
    ~TMemoryStream() override;

    /// All of the stream, until it is next written to.
    std::span<const Byte> Bytes() const { return Window.first(Filled); }

protected:
    struct TMemorySource {
        void* (*Allocate)(std::size_t size); ///< null when there is none
        void (*Release)(void* block);
    };

    TMemoryStream(std::int64_t capacity, const TMemorySource& source);

private:
    static const TMemorySource Heap;

    void MakeRoom(std::size_t count) override;
    std::int64_t Size() override { return static_cast<std::int64_t>(Filled); }
    void CutOff() override;

    bool Reserve(std::size_t capacity);

    const TMemorySource& Source;
};

/// Bytes in expanded memory, which does not count against the heap allowance.
class TEmsStream final : public TMemoryStream {
public:
    explicit TEmsStream(std::int64_t capacity = 0) : TMemoryStream(capacity, Expanded) {}

private:
    static const TMemorySource Expanded;
};

} // namespace tavrolin
