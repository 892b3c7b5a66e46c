#pragma once

#include <string>

namespace bw {

namespace engine {
class Container;
}

class IActorView;
class ProfilesController;
class TraitId;

// What the unit filters and resolvers of an activity share: the name of the object their activity
// belongs to (for their log lines) and the trait test of an actor.
class UnitRecordOwner {
public:
    // The object of the interactable whose activity scope `container` is; "scene" outside of one.
    static std::string Name(engine::Container& container);
    // The actor is a unit body whose unit's profile holds `trait` now; false for no trait, an actor that
    // is no body, or a unit without a profile (staff).
    static bool HasTrait(const ProfilesController& profiles, IActorView& actor, const TraitId* trait);
};

}  // namespace bw
