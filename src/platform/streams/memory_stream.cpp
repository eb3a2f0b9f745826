/*
 * Keeps the whole stream in one block that is also the window, with Origin left at 0, so positions
 * serve as offsets. MakeRoom enlarges the block through Reserve, which takes and returns memory by
 * way of the one Source given at construction.
 */
#include "platform/streams/memory_stream.h"

#include "platform/dos/errors.h"

#include <cstdlib>
#include <new>

namespace tavrolin {

constinit const TMemoryStream::TMemorySource TMemoryStream::Heap{
    [](std::size_t size) { return ::operator new(size, std::nothrow); },
    [](void* block) { ::operator delete(block); }};

// The allowance counts only what goes through operator new.
constinit const TMemoryStream::TMemorySource TEmsStream::Expanded{
    [](std::size_t size) { return std::malloc(size); }, [](void* block) { std::free(block); }};

TMemoryStream::TMemoryStream(std::int64_t capacity, const TMemorySource& source) : Source(source) {
    if (capacity > 0 && !Reserve(static_cast<std::size_t>(capacity))) {
        Error(stInitError, errNotEnoughMemory);
    }
}

TMemoryStream::TMemoryStream(std::span<const Byte> contents) : TMemoryStream(std::ssize(contents)) {
    // WriteAt puts the position back, which leaves the stream at its start.
    WriteAt(0, contents);
}

TMemoryStream::~TMemoryStream() {
    Source.Release(Window.data());
}

bool TMemoryStream::Reserve(std::size_t capacity) {
    auto* block = static_cast<Byte*>(Source.Allocate(capacity));
    if (block == nullptr) {
        return false;
    }
    // The old block is released only after the copy; when allocation fails it stays in use
    // untouched.
    std::ranges::copy(Bytes(), block);
    Source.Release(Window.data());
    Window = {block, capacity};
    return true;
}

void TMemoryStream::MakeRoom(std::size_t count) {
    const auto position = static_cast<std::size_t>(GetPos());
    const std::size_t needed = position + count;
    // Doubling keeps copies rare: a full block of 1000 bytes that needs 1010 becomes 2000.
    if (needed > Window.size() && !Reserve(std::max(needed, 2 * Window.size()))) {
        Error(stWriteError, errNotEnoughMemory);
    } else if (position > Filled) {
        // A seek past the end leaves a gap of uninitialised memory, which has to read as zeros.
        std::ranges::fill(Window.subspan(Filled, position - Filled), 0);
        Filled = position;
    }
}

void TMemoryStream::CutOff() {
    // Asking for 0 bytes extends the stream with zeros when the position is behind the end.
    MakeRoom(0);
    if (Ok()) {
        Filled = static_cast<std::size_t>(GetPos());
    }
}

} // namespace tavrolin
