#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace bw {

// How the actions on a module's activities combine into progress.
enum class InteractionMode : int32_t {
    // Every activity has an active action.
    Collective = 0,
    // Any running action is active.
    Solo = 1,
    // The first activity's actor serves the others, one by one.
    FirstServesOther = 2,
    // Activities pair by position, (0, 1), (2, 3)…: the first of a pair serves the second.
    OddServesEven = 3,
};

// The rules of the modes over the activities' states, in activity order. A mode outside the enumeration
// has no rule (nullopt).
class InteractionModeRules {
public:
    struct Slot {
        bool taken = false;
        bool active = false;  // the action on it is active
    };

    static std::optional<bool> IsProgressing(InteractionMode mode, std::span<const Slot> slots);
    static std::optional<bool> IsWaitingCompanion(InteractionMode mode, std::span<const Slot> slots);
};

}  // namespace bw
