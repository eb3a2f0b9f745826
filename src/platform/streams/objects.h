#pragma once

#include "platform/streams/stream.h"

#include <memory>
#include <utility>

namespace tavrolin {

// A stored object is a type word and then its fields. Its class has a `static constexpr Word
// StreamType`, a `Store(TStream&)` and a constructor from a `TStream&`.

/// The type word that stands for no object.
inline constexpr Word NoObjectType = 0;

template <typename T>
void Put(TStream& stream, T& object) {
    stream.WriteWord(T::StreamType);
    object.Store(stream);
}

/// Reads a type word. True when an object of that type follows; any other type but "no object"
/// fails the stream with stGetError and the type found.
inline bool ExpectType(TStream& stream, Word expected) {
    const Word type = stream.ReadWord();
    if (type != expected && type != NoObjectType) {
        stream.Error(stGetError, type);
    }
    return type == expected;
}

/// Reads an object of type T, whose constructor is also given `arguments`. Null when the stream
/// holds "no object" there, or has failed by the object's end.
template <typename T, typename... Arguments>
std::unique_ptr<T> Get(TStream& stream, Arguments&&... arguments) {
    if (!ExpectType(stream, T::StreamType)) {
        return nullptr;
    }
    auto object = std::make_unique<T>(stream, std::forward<Arguments>(arguments)...);
    return stream.Ok() ? std::move(object) : nullptr;
}

} // namespace tavrolin
