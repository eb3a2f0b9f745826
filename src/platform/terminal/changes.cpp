/*
 * Remembers which terminal changes are in force and how to undo them, and hands the console
 * matching rescue strings whenever that set alters.
 */
#include "platform/terminal/console.h"
#include "platform/terminal/internal.h"

#include <map>

namespace tavrolin {
namespace {

struct TSequences {
    std::string Apply;
    std::string Undo;
};

std::map<TChange, TSequences> Changes;

void UpdateRescue() {
    std::string leave;
    std::string enter;
    for (const auto& [kind, sequences] : Changes) {
        // Undoing runs backwards: kinds A and B, in map order, are entered as A, B and left as B,
        // A.
        leave.insert(0, sequences.Undo);
        enter += sequences.Apply;
    }
    Console().SetRescue(leave, enter);
}

} // namespace

void Change(TChange kind, std::string apply, std::string undo) {
    Changes[kind] = {std::move(apply), std::move(undo)};
    // Set before the sequence is written, and in Revert after the undo, so a signal in between
    // still finds the undo.
    UpdateRescue();
    Console().Write(Changes[kind].Apply);
}

void Revert(TChange kind) {
    if (const auto change = Changes.extract(kind)) {
        Console().Write(change.mapped().Undo);
        UpdateRescue();
    }
}

bool InForce(TChange kind) {
    return Changes.contains(kind);
}

void ResetChanges() {
    Changes.clear();
}

} // namespace tavrolin
