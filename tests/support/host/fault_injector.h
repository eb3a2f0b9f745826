#pragma once

#include "platform/dos/host/calls.h"

#include <cerrno>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace tavrolin {

/// Stands between the program and the host for as long as it lives; one at a time. Calls are
/// numbered from 1, from the moment that a rule is made, over all kinds or over the one given.
/// The platform gets by without some calls (Watch, reading the mount table), so a failure of any
/// kind need not fail the operation.
class TFaultInjector {
public:
    using TKind = std::optional<THostCall>;

    TFaultInjector();
    ~TFaultInjector();

    TFaultInjector(const TFaultInjector&) = delete;
    TFaultInjector& operator=(const TFaultInjector&) = delete;

    /// Fails the n-th call, once, with an errno.
    void Fail(int n, int error, TKind kind = {});
    /// Fails the n-th call and every later one.
    void FailFrom(int n, int error, TKind kind = {});
    /// Runs `action` just before the n-th call. The action's own calls are not seen.
    void Before(int n, std::function<void()> action, TKind kind = {});

    /// True once a rule has taken effect.
    bool Fired() const { return HasFired; }
    /// The calls so far, failed ones included.
    int Count(TKind kind = {}) const;
    /// Forgets rules and counts.
    void Reset();

private:
    struct TRule {
        TKind Kind;
        int Remaining;
        bool Lasting;
        int Error;
        std::function<void()> Action;
    };

    int OnCall(THostCall call);

    std::vector<TRule> Rules;
    std::map<THostCall, int> Counts;
    bool HasFired = false;
    bool InAction = false;
};

} // namespace tavrolin
