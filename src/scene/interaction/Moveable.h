#pragma once

#include <memory>
#include <optional>

#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "scene/interaction/Action.h"
#include "scene/interaction/ActionInfo.h"
#include "scene/interaction/Interactable.h"

namespace bw {

class MoveableAction;

// Carrying `object` between two end nodes: the actor's walking speed while it carries (at most 2^-12
// keeps the actor's own) and the remaining walking distance at which the object is put onto the end.
class MoveableActionInfo final : public ActionInfo {
public:
    engine::Handle<engine::SceneObject> object;
    engine::Handle<engine::SceneObject> from;
    engine::Handle<engine::SceneObject> to;
    float speed = 0;
    float threshold = 0;

    void Fields(engine::FieldVisitor& v);
};

// Something a unit pushes from one end node to the other, a box or a trolley; its own component is the
// entity units act on, and starting is always allowed. Its objects' positions are its state.
class Moveable final : public Interactable<engine::Component, MoveableActionInfo, MoveableAction> {
public:
    // Closer than 1e-5: the same point.
    static constexpr float SamePointSquared = 9.99999944e-11f;

    Moveable();
    ~Moveable() override;

    engine::Component* Entity() const override { return const_cast<Moveable*>(this); }

    // Every activity's object stands at its `to` node.
    bool IsDelivered() const;
    // A carry towards `from` (`back`) or `to` on the first free activity, in array order, that admits the
    // actor, whose two ends are active and whose object is not at that end yet.
    bool TryStartAction(IActorView& actor, bool back, std::shared_ptr<MoveableAction>& action);
    using Interactable::TryStartAction;

protected:
    bool AllowStartAction() const override { return true; }
    bool Offers(const MoveableActionInfo& activity, IActorView& actor) const override;
    std::unique_ptr<MoveableAction> CreateAction(MoveableActionInfo& activity, IActorView& actor) override;

private:
    // The way a directed start asks for, while it asks.
    std::optional<bool> asked;
};

class MoveableAction final : public Action<MoveableActionInfo, Moveable> {
public:
    using Action::Action;
};

}  // namespace bw
