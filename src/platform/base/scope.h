#pragma once

#include <type_traits>
#include <utility>

namespace tavrolin {

/// Runs an action when the scope ends, however it ends. The action must not throw.
template <typename Action>
class [[nodiscard]] TScopeExit {
public:
    explicit TScopeExit(Action action) : AtExit(std::move(action)) {}
    ~TScopeExit() { AtExit(); }

    TScopeExit(const TScopeExit&) = delete;
    TScopeExit& operator=(const TScopeExit&) = delete;

private:
    Action AtExit;
};

/// Gives a variable a value for the rest of the scope, and then its old one back.
template <typename T>
auto ScopedValue(T& variable, std::type_identity_t<T> value) {
    return TScopeExit([&variable, old = std::exchange(variable, std::move(value))]() mutable {
        variable = std::move(old);
    });
}

} // namespace tavrolin
