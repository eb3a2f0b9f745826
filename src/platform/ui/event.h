#pragma once

#include "platform/base/geometry.h"
#include "platform/terminal/keys.h"

#include <cstdint>
#include <typeinfo>

namespace tavrolin {

class TView;

// Event classes; a view's EventMask is a sum of them.
inline constexpr Word evNothing = 0x0000;
inline constexpr Word evMouseDown = 0x0001;
inline constexpr Word evMouseUp = 0x0002;
inline constexpr Word evMouseMove = 0x0004;
inline constexpr Word evMouseAuto = 0x0008;
inline constexpr Word evKeyDown = 0x0010;
inline constexpr Word evMouseWheel = 0x0020;
inline constexpr Word evCommand = 0x0100;
inline constexpr Word evBroadcast = 0x0200;
/// Time for one step of background work. A view with more to do calls KeepIdling.
inline constexpr Word evIdle = 0x0400;

inline constexpr Word evMouse = evMouseDown | evMouseUp | evMouseMove | evMouseAuto | evMouseWheel;

/// What goes with a command or a broadcast: a view, a number, or a look at some value.
class TEventInfo {
public:
    TEventInfo() = default;
    TEventInfo(TView* view) : View(view) {}

    static TEventInfo OfNumber(std::int64_t number) {
        TEventInfo info;
        info.Number = number;
        return info;
    }

    /// The value is not copied: it must outlive the event.
    template <typename T>
    static TEventInfo Of(const T& value) {
        TEventInfo info;
        info.Value = &value;
        info.Type = &typeid(T);
        return info;
    }

    /// The value given to Of. Throws when that was not a T.
    template <typename T>
    const T& As() const {
        if (Type == nullptr || *Type != typeid(T)) {
            throw std::bad_cast();
        }
        return *static_cast<const T*>(Value);
    }

    TView* View = nullptr;
    std::int64_t Number = 0;

private:
    const void* Value = nullptr;
    const std::type_info* Type = nullptr;
};

struct TEvent {
    Word What = evNothing;

    Word Command = 0;
    TEventInfo Info = {};

    KeyCode Key = kbNoKey;

    TPoint Where = {}; ///< on the screen
    Byte Buttons = 0;
    bool Double = false;
    int WheelSteps = 0;

    /// The view that the event was posted to; null when it goes wherever the focus is.
    TView* Target = nullptr;

    bool IsKey(KeyCode key) const { return What == evKeyDown && Key == key; }
    bool IsCommand(Word command) const { return What == evCommand && Command == command; }
    bool IsBroadcast(Word command) const { return What == evBroadcast && Command == command; }

    /// True for that broadcast from that view.
    bool IsBroadcast(Word command, const TView* sender) const {
        return IsBroadcast(command) && sender != nullptr && Info.View == sender;
    }
};

} // namespace tavrolin
