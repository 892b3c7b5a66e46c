#include "logic/profiles/ProfileController.h"

#include <algorithm>

namespace bw {

bool ProfileController::HasTrait(const TraitId* trait) const {
    return std::ranges::any_of(traits, [trait](const auto& controller) {
        return controller->Info() && controller->Info()->Id() == trait;
    });
}

void ProfileController::AddTraits(const std::vector<const TraitId*>& traitIds) {
    for (const TraitId* id : traitIds) {
        if (auto controller = getTrait(id, *this)) traits.push_back(std::move(controller));
    }
    OnTraitsChanged.Raise(*this);
}

void ProfileController::RemoveTraits(const std::function<bool(const ITraitController&)>& pick) {
    // The picked traits leave the set before they end, so that the set is whole whenever one of them runs.
    Traits removed;
    for (auto& controller : traits) {
        if (pick(*controller)) removed.push_back(std::move(controller));
    }
    std::erase(traits, nullptr);
    OnTraitsChanged.Raise(*this);
}

}  // namespace bw
