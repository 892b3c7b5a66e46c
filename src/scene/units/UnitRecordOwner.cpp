/*
 * Both lookups go through a dynamic cast from an interface to a concrete class, so a missing
 * interactable or an actor of another kind gives the fallback answer, not an error.
 */
#include "scene/units/UnitRecordOwner.h"

#include "engine/di/Container.h"
#include "engine/objects/Component.h"
#include "logic/profiles/ProfilesController.h"
#include "logic/units/UnitController.h"
#include "scene/interaction/IInteractable.h"
#include "scene/units/UnitView.h"

namespace bw {

std::string UnitRecordOwner::Name(engine::Container& container) {
    auto* component = dynamic_cast<engine::Component*>(container.TryResolve<IInteractable>());
    return component && component->HasObject() ? component->Object().Name() : std::string("scene");
}

bool UnitRecordOwner::HasTrait(const ProfilesController& profiles, IActorView& actor, const TraitId* trait) {
    auto* body = dynamic_cast<UnitView*>(&actor);
    ProfileController* profile = nullptr;
    // The tests run left to right, so the unit is dereferenced only once body and unit are known
    // to exist.
    return trait && body && body->Unit() && profiles.TryGet(*body->Unit(), profile) && profile &&
           profile->HasTrait(trait);
}

}  // namespace bw
