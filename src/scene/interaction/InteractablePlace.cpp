/*
 * Builds the action for one activity at a place, binding activity, place and actor together.
 */
#include "scene/interaction/InteractablePlace.h"

namespace bw {

InteractablePlace::InteractablePlace() = default;
InteractablePlace::~InteractablePlace() = default;

std::unique_ptr<PlaceAction> InteractablePlace::CreateAction(PlaceActionInfo& activity, IActorView& actor) {
    return std::make_unique<PlaceAction>(activity, *this, actor);
}

}  // namespace bw
