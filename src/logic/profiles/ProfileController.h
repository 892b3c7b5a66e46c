#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "data/profiles/ProfileInfo.h"
#include "foundation/Event.h"
#include "logic/profiles/TraitControllers.h"

namespace bw {

// One unit's profile and its current traits, which it owns: a trait removed from the set ends with it.
class ProfileController {
public:
    // Each trait is held with the scope that made it, which ends when the trait leaves the set.
    using Traits = std::vector<std::shared_ptr<ITraitController>>;
    // Makes the controller of a trait id for this profile; none when it cannot be made.
    using TraitFactory = std::function<std::shared_ptr<ITraitController>(const TraitId*, ProfileController&)>;

    ProfileController(const ProfileInfo& info, TraitFactory getTrait)
        : info(info), getTrait(std::move(getTrait)) {}
    ProfileController(const ProfileController&) = delete;
    ProfileController& operator=(const ProfileController&) = delete;

    const ProfileInfo& Info() const { return info; }
    const Traits& CurrentTraits() const { return traits; }
    // Raised after every change of the set, with the profile whose CurrentTraits changed.
    Event<const ProfileController&> OnTraitsChanged;

    bool HasTrait(const TraitId* trait) const;
    // One controller per id (repeats included); ids that get no controller are left out.
    void AddTraits(const std::vector<const TraitId*>& traitIds);
    // Removes (and ends) every current trait the predicate picks.
    void RemoveTraits(const std::function<bool(const ITraitController&)>& pick);

private:
    const ProfileInfo& info;
    TraitFactory getTrait;
    Traits traits;
};

}  // namespace bw
