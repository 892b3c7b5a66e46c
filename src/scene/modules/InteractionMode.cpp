/*
 * Decides whether the actions on a module's slots add up to progress and whether somebody there
 * waits for a partner. Both functions keep no state and look only at the slots passed in, whose
 * order matters to the two serving modes. Progress asks for active slots while waiting asks for
 * taken ones, so an action that is not active yet already counts as company.
 */
#include "scene/modules/InteractionMode.h"

#include <algorithm>

namespace bw {

namespace {

// An action that is active is also running.
bool ActiveOn(const InteractionModeRules::Slot& slot) {
    return slot.taken && slot.active;
}

}  // namespace

std::optional<bool> InteractionModeRules::IsProgressing(InteractionMode mode, std::span<const Slot> slots) {
    switch (mode) {
        case InteractionMode::Collective:
            return static_cast<size_t>(std::ranges::count_if(slots, ActiveOn)) == slots.size();
        case InteractionMode::Solo:
            return std::ranges::any_of(slots, ActiveOn);
        case InteractionMode::FirstServesOther:
            return !slots.empty() && ActiveOn(slots[0]) && std::ranges::any_of(slots.subspan(1), ActiveOn);
        case InteractionMode::OddServesEven:
            // Steps over whole pairs: with five slots it checks (0, 1) and (2, 3), and slot 4,
            // having no partner, never counts.
            for (size_t i = 0; i + 1 < slots.size(); i += 2) {
                if (ActiveOn(slots[i]) && ActiveOn(slots[i + 1])) return true;
            }
            return false;
    }
    return std::nullopt;
}

std::optional<bool> InteractionModeRules::IsWaitingCompanion(InteractionMode mode,
                                                             std::span<const Slot> slots) {
    const auto running =
        static_cast<size_t>(std::ranges::count_if(slots, [](const Slot& slot) { return slot.taken; }));
    switch (mode) {
        case InteractionMode::Collective:
            return running > 0 && running < slots.size();
        case InteractionMode::Solo:
            return false;
        case InteractionMode::FirstServesOther:
            if (slots.empty()) return false;
            // A server alone waits, and so do the others without a server: slots 0 and 2 taken
            // give false, slot 2 alone gives true.
            if (slots[0].taken) return running == 1;
            return running > 0;
        case InteractionMode::OddServesEven:
            for (size_t i = 0; i + 1 < slots.size(); i += 2) {
                if (slots[i].taken != slots[i + 1].taken) return true;
            }
            return false;
    }
    return std::nullopt;
}

}  // namespace bw
