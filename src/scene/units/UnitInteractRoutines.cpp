/*
 * Runs a body through an interaction as a coroutine: set the current action, raise the start
 * event, walk to the place, perform, raise the finish event. An interaction with a path performs
 * by walking it, and each stop on the way may start an interaction of its own, so the two routines
 * call each other on one shared undo stack. Each notes the stack's depth on entry and unwinds back
 * to it, which leaves the caller's steps alone. The cart routine follows a similar course on a
 * stack of its own and ends by changing the unit's params.
 */
#include "scene/units/UnitInteractRoutines.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "data/params/IParam.h"
#include "engine/log/Log.h"
#include "engine/objects/World.h"
#include "engine/tasks/Await.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/text/Culture.h"
#include "foundation/ReactiveValue.h"
#include "framework/scene_tools/NavMeshExtensions.h"
#include "logic/schedule/ScheduleController.h"
#include "logic/supplies/CartController.h"
#include "logic/units/UnitController.h"
#include "scene/interaction/ActionExtensions.h"
#include "scene/interaction/ActionPath.h"
#include "scene/interaction/InteractableCart.h"
#include "scene/interaction/InteractablePlace.h"
#include "scene/units/InteractableUnit.h"
#include "scene/units/RoutineParts.h"
#include "scene/units/TemporalAction.h"
#include "scene/units/TemporalSpeedChange.h"
#include "scene/units/UndoStack.h"
#include "scene/units/UnitView.h"

namespace bw {

namespace {

using routine_parts::UnitText;

// Accepts null, so log lines can name an interactable whatever state it is in; one without an
// entity or object reads "none".
std::string NameOf(const IInteractable* interactable) {
    const engine::Component* entity = interactable ? interactable->Entity() : nullptr;
    return entity && entity->HasObject() ? entity->Object().Name() : std::string("none");
}

// The body faces the camera, which looks into the floor's depth (+z) from above it.
constexpr glm::vec3 TowardsCamera{0.0f, 0.0f, -1.0f};

// Seconds of an interaction performed in place: a unit activity's forced game time in real time, else the
// actor clip's length, else one.
double PerformSeconds(const IAction& interaction) {
    const auto* unitActivity = dynamic_cast<const UnitActionInfo*>(&interaction.Info());
    const auto* target = dynamic_cast<const InteractableUnit*>(interaction.Interactable());
    // The forced time needs the schedule of the target unit for its conversion; if either is
    // lacking, the clip's length decides instead.
    if (unitActivity && unitActivity->HasForcedDuration() && target && target->Schedule())
        return target->Schedule()->ToRealSeconds(unitActivity->ForcedDurationSeconds());
    std::shared_ptr<engine::AnimationClip> clip;
    const IAnimationResolver* winner = nullptr;
    if (ActionExtensions::TryGetActor(interaction, clip, winner) && clip) return clip->length;
    return 1.0f;
}

}  // namespace

// The body and the undo stack must outlive the walk. Exceptions pass through without unwinding
// here, so the caller has to unwind, as InteractAsync does after its catch blocks.
engine::Task<> UnitInteractRoutines::WalkPathAsync(UnitView* body, ActionPath* path,
                                                   std::shared_ptr<IAction> action,
                                                   const IActionWithProgress* until, MoveSpeed speed,
                                                   bool urgent, UndoStack* undo,
                                                   engine::CancellationToken token) {
    // The path can be destroyed during any of the waits below, so the loop asks the handle again
    // on each turn and ends when it is gone.
    const engine::Handle<ActionPath> way(path);
    const size_t depth = undo->Depth();
    TemporalSpeedChange::Push(*body, *undo, path->TrackSpeed());
    const std::string context = UnitText(*body);
    for (size_t i = 0; way.Get() && i < way.Get()->Waypoints().size(); ++i) {
        // A copy, because a reference into the path's list might not survive the waits.
        const ActionPath::Waypoint waypoint = way.Get()->Waypoints()[i];
        // Checked before each walk and not during it: if the action completes on the way to the
        // second stop, that stop is still visited and acted on, and the third is not.
        if (until && ActionExtensions::IsComplete(*until)) break;
        if (!body->Agent()) throw std::runtime_error(context + " has no navigation agent");
        // A stop the body cannot reach is passed by; the walk has said why.
        co_await NavMeshExtensions::GoAsync(*body->Agent(), waypoint.position, token, urgent);
        // On cancellation the stack may already have been unwound by RunAsync's callback, so
        // nothing more may be started or changed from here.
        token.ThrowIfCancellationRequested();
        InteractablePlace* place = waypoint.interactable.Get();
        std::shared_ptr<PlaceAction> stop;
        // A stop with no place, or whose place starts no action for this body, is merely a point
        // to walk through.
        if (!place || !place->TryStartAction(*body, Picking::Fast, stop)) continue;
        co_await InteractAsync(body, std::move(stop), speed, undo, token);
        // InteractAsync swallows its cancellation and returns normally, so the token is the only
        // sign of it here.
        token.ThrowIfCancellationRequested();
        body->Action().SetValue(action);
    }
    // Removes just what this walk added: with two steps on the stack at entry, those two remain.
    undo->Unwind(depth);
}

// Cancellation and errors both end in a normal return, so a caller cannot tell from the await
// whether the interaction succeeded and has to check the token itself. Because it unwinds only to
// its entry depth, it can run nested inside a path.
engine::Task<> UnitInteractRoutines::InteractAsync(UnitView* body, std::shared_ptr<IAction> interaction,
                                                   MoveSpeed speed, UndoStack* undo,
                                                   engine::CancellationToken token) {
    if (token.IsCancellationRequested()) co_return;
    // Both texts are made before the first wait, so that the error log does not have to ask the
    // body, which may be gone by then.
    const std::string context = UnitText(*body);
    const std::string bodyText = body->ToString();
    const engine::LifetimeRef life = body->Object().Life();
    const size_t depth = undo->Depth();
    auto current = std::make_shared<TemporalAction>(body->Action(), life, interaction);
    // The step shares ownership of the temporal action, which keeps it alive until the step has
    // run.
    undo->Push([current] { current->Dispose(); });
    IInteractable* interactable = interaction->Interactable();
    auto* place = dynamic_cast<InteractablePlace*>(interactable);
    auto* unit = dynamic_cast<InteractableUnit*>(interactable);
    engine::Log::Info("Unit " + context + " interact with " + NameOf(interactable), context);
    try {
        if (place) {
            body->OnInteractPlaceStart.Raise(place);
        } else if (unit) {
            body->OnInteractUnitStart.Raise(unit);
        } else {
            engine::Log::Warning("Interacting with '" + NameOf(interactable) + "' without start event",
                                 context);
        }
        // A listener of the start event may have cancelled the behaviour, in which case the walk
        // must not begin.
        token.ThrowIfCancellationRequested();
        const engine::Handle<engine::SceneObject> at = interaction->Info().place;
        if (at.Get()) {
            if (!body->Agent()) throw std::runtime_error(context + " has no navigation agent");
            // Marks the stack so that the walking speed can be taken back on arrival while the
            // current action stays in force.
            const size_t walking = undo->Depth();
            TemporalSpeedChange::Push(*body, *undo, speed);
            const bool arrived = co_await NavMeshExtensions::GoAsync(
                *body->Agent(), at.Get()->GetTransform().Position(), token);
            token.ThrowIfCancellationRequested();
            undo->Unwind(walking);
            // A unit does not act where it could not go; the walk has said why.
            if (!arrived) {
                engine::Log::Warning("Unit " + context + " did not reach " + NameOf(interactable) +
                                         ", so it does not interact with it",
                                     context);
                // This return skips the unwinding at the end of the routine, so it is done here.
                undo->Unwind(depth);
                co_return;
            }
        }
        const size_t inactive = undo->Depth();
        interaction->IsActive().SetValue(true);
        // Being inactive again is an undo step, so a cancellation in mid-performance switches the
        // interaction off as well.
        undo->Push([interaction] { interaction->IsActive().SetValue(false); });
        if (ActionPath* path = interaction->Info().Path()) {
            // Here the path sets how long the performance lasts, not the clock; no other action
            // can end it early.
            co_await WalkPathAsync(body, path, interaction, nullptr, speed, false, undo, token);
            token.ThrowIfCancellationRequested();
        } else {
            const engine::Time& time = body->GetWorld().Loop().GetTime();
            // The length is worked out once and counted down by frame time. One second at 0.4 a
            // frame goes 1.0, 0.6, 0.2, -0.2, which makes three passes; a length of zero or less
            // makes none.
            for (double remaining = PerformSeconds(*interaction); remaining > 0; remaining -= time.Delta()) {
                // Looked up every frame: if the place is absent or has been destroyed meanwhile,
                // the body performs where it stands.
                if (const engine::SceneObject* stand = at.Get()) {
                    body->UpdateInteractionPlace(*stand);
                } else {
                    body->UpdateInteractionPlace(body->Object().GetTransform().Position(),
                                                 glm::quatLookAtLH(TowardsCamera, glm::vec3(0, 1, 0)));
                }
                co_await engine::NextFrame(token);
                token.ThrowIfCancellationRequested();
            }
        }
        // Comes before the finish event, so listeners find the interaction inactive but still the
        // body's current action.
        undo->Unwind(inactive);
        if (place) {
            body->OnInteractPlaceFinish.Raise(place);
        } else if (unit) {
            body->OnInteractUnitFinish.Raise(unit);
        } else {
            engine::Log::Warning("Interacting with '" + NameOf(interactable) + "' without finish event",
                                 context);
        }
    } catch (const engine::OperationCanceled&) {
    } catch (...) {
        engine::Log::Error("Exception occured while '" + bodyText + "' interact with '" +
                               NameOf(interactable) + "' via 'Action[" + interaction->Info().ToString() +
                               "]'",
                           context);
        engine::Log::Exception(std::current_exception(), context);
    }
    // Reached after success, cancellation and error alike; on success only the current action is
    // left to take back.
    undo->Unwind(depth);
}

// Supplies the undo stack that InteractAsync and everything nested in it share, which is why one
// callback can undo all their changes at once, down to depth zero.
engine::Task<> UnitInteractRoutines::RunAsync(UnitView* body, std::shared_ptr<IAction> interaction,
                                              MoveSpeed speed, engine::CancellationToken token) {
    // The behaviour's own changes, undone at once when it is cancelled.
    UndoStack undo;
    // Declared after the stack and therefore destroyed before it, since the callback refers to the
    // stack.
    const engine::Subscription onCancel = token.Register([&undo] { undo.Unwind(0); });
    co_await InteractAsync(body, std::move(interaction), speed, &undo, token);
}

// Needs both a place and an agent, and treats the lack of either as an error to log. Neither
// cancellation nor errors reach the caller.
engine::Task<> UnitInteractRoutines::InteractWithCartAsync(UnitView* body,
                                                           std::shared_ptr<InteractableCartAction> cartAction,
                                                           engine::Handle<InteractableCart> alternative,
                                                           MoveSpeed speed, engine::CancellationToken token) {
    if (token.IsCancellationRequested()) co_return;
    const std::string context = UnitText(*body);
    const std::string bodyText = body->ToString();
    const engine::LifetimeRef life = body->Object().Life();
    // The cart may disappear during the walk or the performance, so it is asked for again at each
    // use and the finish event can carry null.
    const engine::Handle<InteractableCart> cart(cartAction->Interactable());
    UndoStack undo;
    const engine::Subscription onCancel = token.Register([&undo] { undo.Unwind(0); });
    // The cart action is the current one until the behaviour ends; it is disposed last, however it ends.
    auto current = std::make_shared<TemporalAction>(body->Action(), life, cartAction);
    undo.Push([current] { current->Dispose(); });
    try {
        const engine::Handle<engine::SceneObject> at = cartAction->Info().place;
        body->OnInteractCartStart.Raise(cart.Get());
        token.ThrowIfCancellationRequested();
        if (!at.Get()) throw std::runtime_error(cartAction->Info().ToString() + " has no place to take from");
        if (!body->Agent()) throw std::runtime_error(context + " has no navigation agent");
        const size_t walking = undo.Depth();
        TemporalSpeedChange::Push(*body, undo, speed);
        const bool arrived =
            co_await NavMeshExtensions::GoAsync(*body->Agent(), at.Get()->GetTransform().Position(), token);
        token.ThrowIfCancellationRequested();
        undo.Unwind(walking);
        if (!arrived) {
            engine::Log::Warning(
                "Unit " + context + " did not reach " + NameOf(cart.Get()) + ", so it takes nothing from it",
                context);
            co_return;
        }
        const size_t inactive = undo.Depth();
        cartAction->IsActive().SetValue(true);
        undo.Push([cartAction] { cartAction->IsActive().SetValue(false); });
        const engine::Time& time = body->GetWorld().Loop().GetTime();
        for (double remaining = cartAction->Info().Duration(); remaining > 0; remaining -= time.Delta()) {
            // Unlike an ordinary interaction, this one does not go on without its place: losing it
            // is an error, and no effects are applied.
            const engine::SceneObject* stand = at.Get();
            if (!stand) throw std::runtime_error(cartAction->Info().ToString() + " lost its place");
            body->UpdateInteractionPlace(*stand);
            co_await engine::NextFrame(token);
            token.ThrowIfCancellationRequested();
        }
        undo.Unwind(inactive);
        // Whether the cart is empty counts now, after the unit has performed.
        InteractableCart* source = cart.Get();
        // The alternative steps in when the cart is gone, has no controller or is empty. It may
        // itself be null, and then there are no effects.
        if (!source || !source->Cart() || source->Cart()->IsEmpty()) source = alternative.Get();
        const std::vector<ParamEffect> effects =
            source ? source->GetInteractionEffects() : std::vector<ParamEffect>();
        if (UnitController* unit = body->Unit()) {
            // Effects add to the present value: a param at 40 with an effect of -15 is set to 25.
            // Params the unit does not have are skipped.
            for (const ParamEffect& effect : effects) {
                IParam* param = nullptr;
                if (unit->TryGetParam(effect.ParamId(), param) && param)
                    param->SetValue(param->Value() + effect.Value());
            }
        }
        body->OnInteractCartFinish.Raise(cart.Get());
    } catch (const engine::OperationCanceled&) {
    } catch (...) {
        engine::Log::Error("Exception occured while '" + bodyText + "' interact 'Action[" +
                               cartAction->Info().ToString() + "]'",
                           context);
        engine::Log::Exception(std::current_exception(), context);
    }
}

// Lowers both strings before searching, so "Red Chair" contains "CHAIR".
bool UnitInteractRoutines::NameContains(const std::string& name, const std::string& match) {
    const engine::Culture& invariant = engine::Culture::Invariant();
    return invariant.ToLower(name).find(invariant.ToLower(match)) != std::string::npos;
}

}  // namespace bw
