#pragma once

#include <memory>

#include "engine/objects/Component.h"
#include "scene/interaction/Action.h"
#include "scene/interaction/ActionInfo.h"
#include "scene/interaction/Interactable.h"

namespace bw {

class PlaceAction;

// An activity at a place: nothing beyond the base record.
class PlaceActionInfo final : public ActionInfo {};

// A spot in the scene where a unit stands, sits or looks at something; its own component is the entity
// units act on, and starting is always allowed.
class InteractablePlace final : public Interactable<engine::Component, PlaceActionInfo, PlaceAction> {
public:
    InteractablePlace();
    ~InteractablePlace() override;

    engine::Component* Entity() const override { return const_cast<InteractablePlace*>(this); }

protected:
    bool AllowStartAction() const override { return true; }
    std::unique_ptr<PlaceAction> CreateAction(PlaceActionInfo& activity, IActorView& actor) override;
};

class PlaceAction final : public Action<PlaceActionInfo, InteractablePlace> {
public:
    using Action::Action;
};

}  // namespace bw
