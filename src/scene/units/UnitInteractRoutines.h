#pragma once

#include <memory>
#include <string>

#include "engine/objects/Handle.h"

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "scene/units/MoveSpeed.h"

namespace bw {

class ActionPath;
class IAction;
class IActionWithProgress;
class InteractableCart;
class InteractableCartAction;
class UndoStack;
class UnitView;

// How a body performs an interaction: at its activity's place for the activity's time, or along its path,
// acting on the places at the path's stops; and how it takes an item from a cart. Everything it changes on
// the body goes on the undo stack of the behaviour it runs in, so a cancellation undoes the inner changes
// before the outer ones.
class UnitInteractRoutines {
public:
    // The way along the path's stops at its track speed (none keeps the body's speed), acting on each stop's
    // place that starts an action for the body; `action` becomes the body's current one again after each.
    // With `until` the way ends at the first stop reached once that action is complete.
    static engine::Task<> WalkPathAsync(UnitView* body, ActionPath* path, std::shared_ptr<IAction> action,
                                        const IActionWithProgress* until, MoveSpeed speed, bool urgent,
                                        UndoStack* undo, engine::CancellationToken token);
    // The interaction behaviour: walks to the activity's place, is active while it performs and raises the
    // body's start and finish events of a place. Cancellation ends it silently; an error is logged and ends
    // only this interaction.
    static engine::Task<> InteractAsync(UnitView* body, std::shared_ptr<IAction> interaction, MoveSpeed speed,
                                        UndoStack* undo, engine::CancellationToken token);
    // The interaction as a behaviour of its own, whose changes are undone the moment it is cancelled.
    static engine::Task<> RunAsync(UnitView* body, std::shared_ptr<IAction> interaction, MoveSpeed speed,
                                   engine::CancellationToken token);
    // The cart behaviour: raises the cart's start event, walks to the activity's place, performs there for
    // the activity's time, then applies the effects of one item of the cart (of the alternative cart when
    // the cart is empty by then) to the unit's params and raises the finish event. Cancellation applies
    // nothing and raises no finish event; the cart action is disposed however it ends.
    static engine::Task<> InteractWithCartAsync(UnitView* body,
                                                std::shared_ptr<InteractableCartAction> cartAction,
                                                engine::Handle<InteractableCart> alternative, MoveSpeed speed,
                                                engine::CancellationToken token);
    // Whether the name contains the match in any letter case (culture-invariant); an empty match is
    // contained in every name.
    static bool NameContains(const std::string& name, const std::string& match);
};

}  // namespace bw
