/*
 * Puts a hook in front of the host calls that counts those made outside of actions and answers
 * with an errno, or with 0 to let the call proceed. Every rule counts down by itself over the
 * calls of its kind, and when several failures fall on one call, the rule made last gives the
 * error.
 */
#include "support/host/fault_injector.h"

#include "platform/base/scope.h"

namespace tavrolin {

TFaultInjector::TFaultInjector() {
    HostCallHook = [this](THostCall call) { return InAction ? 0 : OnCall(call); };
}

TFaultInjector::~TFaultInjector() {
    HostCallHook = nullptr;
}

void TFaultInjector::Fail(int n, int error, TKind kind) {
    Rules.push_back({kind, n, false, error});
}

void TFaultInjector::FailFrom(int n, int error, TKind kind) {
    Rules.push_back({kind, n, true, error});
}

void TFaultInjector::Before(int n, std::function<void()> action, TKind kind) {
    Rules.push_back({kind, n, false, 0, std::move(action)});
}

int TFaultInjector::Count(TKind kind) const {
    int total = 0;
    for (const auto& [call, count] : Counts) {
        total += kind.value_or(call) == call ? count : 0;
    }
    return total;
}

void TFaultInjector::Reset() {
    Rules.clear();
    Counts.clear();
    HasFired = false;
}

int TFaultInjector::OnCall(THostCall call) {
    ++Counts[call];
    int error = 0;
    // Collected here and run after the loop, since an action may add rules or call Reset, which
    // would upset a walk over Rules.
    std::vector<std::function<void()>> actions;
    for (TRule& rule : Rules) {
        if (rule.Kind.value_or(call) != call) {
            continue;
        }
        --rule.Remaining;
        // With n = 3 Remaining goes 2, 1, 0 and the rule fires on the third call; below 0 only
        // lasting rules still fire.
        if (rule.Remaining == 0 || (rule.Remaining < 0 && rule.Lasting)) {
            HasFired = true;
            if (rule.Action) {
                actions.push_back(rule.Action);
            } else {
                error = rule.Error;
            }
        }
    }
    const auto inAction = ScopedValue(InAction, true);
    for (const auto& action : actions) {
        action();
    }
    return error;
}

} // namespace tavrolin
