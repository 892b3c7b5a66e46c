/*
 * Finds work for a unit's body and carries it out as coroutines that advance frame by frame. Two
 * queries rank the candidates, and two routines walk the body to the place and then carry an
 * object or wait for a build to finish. Both routines first make their action the body's current
 * one and record how to undo that, so that cancellation, failure and normal completion share one
 * cleanup. Since objects can vanish while a routine is suspended, handles are tested again after a
 * wait.
 */
#include "scene/units/UnitWorkRoutines.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/log/Log.h"
#include "engine/nav/NavAgent.h"
#include "engine/tasks/Await.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/text/TextCase.h"
#include "framework/scene_tools/NavMeshExtensions.h"
#include "logic/units/UnitController.h"
#include "scene/LocationView.h"
#include "scene/interaction/Moveable.h"
#include "scene/modules/ConstructableModule.h"
#include "scene/units/RoutineParts.h"
#include "scene/units/TemporalAction.h"
#include "scene/units/TemporalSpeedChange.h"
#include "scene/units/UndoStack.h"
#include "scene/units/UnitView.h"

namespace bw {

namespace {

using routine_parts::NonZero;
using routine_parts::PositionOf;
using routine_parts::UnitText;

// The weight of one second of remaining build time against one builder.
constexpr float SecondWeight = 0.000244140625f;

// The squared distance sorts in the same order as the true one and saves a square root: offsets of
// 3 and 4 give 25, not 5.
float DistanceSquared(glm::vec3 a, glm::vec3 b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d);
}

// Local +Z is the facing direction, so multiplying the result by a length gives a point that far
// ahead.
glm::vec3 Forward(const engine::Transform& transform) {
    return transform.Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
}

// The invariant culture keeps name matching independent of the machine's language settings.
std::string Lower(std::string_view text) {
    return engine::TextCase::ToLower(text, engine::Culture::Invariant());
}

// Where an activity is acted on: its place, else the interactable's own object.
const engine::SceneObject& PlaceOf(const ActionInfo& info, const engine::Component& interactable) {
    return info.Place() ? *info.Place() : interactable.Object();
}

// Makes the action the body's current one until the work ends or its token is cancelled.
void HoldAction(UnitView& body, UndoStack& undo, std::shared_ptr<IAction> action) {
    // The undo step shares ownership of the temporary action, which therefore lives at least until
    // that step is dropped.
    auto current = std::make_shared<TemporalAction>(body.Action(), body.Object().Life(), std::move(action));
    undo.Push([current] { current->Dispose(); });
}

// Walks to the place; false (and a warning, after the walk's own word on why) when it cannot be reached.
engine::Task<bool> WalkTo(UnitView* body, glm::vec3 place, std::string what,
                          engine::CancellationToken token) {
    // Taken before the walk suspends, so the warning afterwards does not have to read the body.
    const std::string context = UnitText(*body);
    if (!body->Agent()) throw std::runtime_error(context + " has no navigation agent");
    const bool arrived = co_await NavMeshExtensions::GoAsync(*body->Agent(), place, token);
    // Checked before the result is judged, so a cancelled walk ends as a cancellation and is not
    // reported as an unreachable place.
    token.ThrowIfCancellationRequested();
    if (!arrived) engine::Log::Warning("Unit " + context + " did not reach " + what, context);
    co_return arrived;
}

}  // namespace

std::vector<Moveable*> UnitWorkRoutines::Moveables(const UnitView& body, std::string_view match) {
    std::vector<Moveable*> result;
    const LocationView* location = body.GetLocationView();
    if (!location) return result;
    const std::string wanted = Lower(match);
    // Handles whose object is gone are skipped. The result holds raw pointers, so a caller that
    // waits should keep handles instead, as CarryAsync does.
    for (const auto& handle : location->GetMoveables()) {
        Moveable* moveable = handle.Get();
        if (moveable && Lower(moveable->Object().Name()).find(wanted) != std::string::npos)
            result.push_back(moveable);
    }
    const glm::vec3 from = PositionOf(body);
    // Equally distant objects keep the location's order, so the choice between them is repeatable.
    std::ranges::stable_sort(result, {},
                             [from](const Moveable* m) { return DistanceSquared(PositionOf(*m), from); });
    return result;
}

std::vector<ConstructableModule*> UnitWorkRoutines::Constructables(const UnitView& body) {
    const LocationView* location = body.GetLocationView();
    if (!location) return {};
    std::vector<ConstructableModule*> result = location->GetInteractableModules<ConstructableModule>();
    // The lowest sum comes first: one builder with 2048 s left gives 1.5 and goes ahead of two
    // builders with none left, at 2.0. No builders with 8192 s left also gives 2.0, so a long
    // build can outweigh a builder.
    std::ranges::stable_sort(result, {}, [](const ConstructableModule* module) {
        return static_cast<float>(module->ConstructorsCount()) +
               module->UpgradeDurationRemain() * SecondWeight;
    });
    return result;
}

engine::Task<> UnitWorkRoutines::CarryAsync(UnitView* body, std::shared_ptr<MoveableAction> move, bool back,
                                            engine::CancellationToken token) {
    // A token cancelled beforehand ends the work with no action set, no event raised and nothing
    // logged.
    if (token.IsCancellationRequested()) co_return;
    const std::string context = UnitText(*body);
    const std::string bodyText = body->ToString();
    const engine::LifetimeRef life = body->Object().Life();
    Moveable* moveable = move->Interactable();
    const engine::Handle<Moveable> owner(moveable);
    // Declared outside the try block so that the undo steps cover the whole routine; the early
    // returns below need no cleanup of their own.
    CancelUndo undo(token);
    try {
        HoldAction(*body, undo.Steps(), move);
        engine::Log::Info(
            "Unit " + context + " move " + (owner.Get() ? owner.Get()->Object().Name() : "none"), context);
        body->OnMoveStart.Raise(moveable);
        // A listener of OnMoveStart may have cancelled the work, so this is checked before the
        // object is used.
        token.ThrowIfCancellationRequested();
        if (!owner.Get()) throw std::runtime_error("the movable object is gone");
        const std::string name = moveable->Object().Name();
        const MoveableActionInfo& info = move->Info();
        const float threshold = info.threshold;
        const float speed = info.speed;
        // `back` swaps only the destination; the body still walks first to the action's place.
        const engine::Handle<engine::SceneObject> target = back ? info.from : info.to;
        const engine::Handle<engine::SceneObject> object = info.object;
        const glm::vec3 place = PlaceOf(info, *moveable).GetTransform().Position();
        const bool atObject = co_await WalkTo(body, place, name, token);
        if (!atObject) co_return;
        // The walk may have taken many frames, so all three handles are tested again before the
        // carry begins.
        if (!owner.Get() || !target.Get() || !object.Get())
            throw std::runtime_error(move->ToString() + " has no object or end to carry it to");
        move->IsActive().SetValue(true);
        undo.Steps().Push([move] { move->IsActive().SetValue(false); });
        // Measured from the place, not from where the body stopped: an object 1.5 from the place
        // is carried 1.5 ahead of the unit.
        const float offset = glm::distance(place, object->GetTransform().Position());
        // Marks the stack above the held action and the active flag, so the later unwind takes
        // back only the speed change.
        const size_t carrying = undo.Steps().Depth();
        if (speed > NonZero) TemporalSpeedChange::Push(*body, undo.Steps(), speed);
        engine::NavAgent* agent = body->Agent() ? body->Agent()->Agent() : nullptr;
        if (!agent) throw std::runtime_error(context + " lost its navigation agent");
        if (!agent->SetDestination(target->GetTransform().Position()))
            throw std::runtime_error(target->Name() + " is off the navigation mesh");
        // While a path is pending the remaining distance is not consulted, so the carry cannot end
        // on a figure from before the path was ready.
        while (agent->PathPending() || agent->RemainingDistance() > threshold) {
            // An end that no path reaches ends the carry where it is, never by waiting for a time.
            if (!agent->PathPending() && agent->PathStatus() != engine::NavPathStatus::Complete) {
                engine::Log::Warning("Unit " + context + " cannot carry " + name + " to " + target->Name(),
                                     context);
                co_return;
            }
            co_await engine::NextFrame(token);
            token.ThrowIfCancellationRequested();
            // Life is tested before the body is touched again, and the agent is fetched anew each
            // frame because it may have been replaced or removed.
            if (!life.IsAlive()) co_return;
            agent = body->Agent() ? body->Agent()->Agent() : nullptr;
            if (!agent) throw std::runtime_error(context + " lost its navigation agent");
            if (!owner.Get() || !target.Get() || !object.Get()) throw std::runtime_error(name + " is gone");
            const engine::Transform& unit = body->Object().GetTransform();
            // With the unit at (2, 0, 3) facing +Z and an offset of 1.5, the object goes to (2, 0,
            // 4.5).
            object->GetTransform().SetPosition(unit.Position() + Forward(unit) * offset);
            object->GetTransform().SetRotation(unit.Rotation());
        }
        // The loop stops within the threshold, so the object is set exactly on the target here.
        object->GetTransform().SetPosition(target->GetTransform().Position());
        object->GetTransform().SetRotation(target->GetTransform().Rotation());
        // The speed change ends before the step back, which is made at the body's usual speed.
        undo.Steps().Unwind(carrying);
        // The carrier steps back from what it put down.
        agent->SetDestination(object->GetTransform().Position() - Forward(object->GetTransform()) * offset);
        // Cleared before OnMoveFinish so that its listeners find the action inactive. The event is
        // raised only for a completed carry.
        move->IsActive().SetValue(false);
        body->OnMoveFinish.Raise(moveable);
    } catch (const engine::OperationCanceled&) {
    } catch (...) {
        engine::Log::Error("Exception occured while '" + bodyText + "' moving '" + move->ToString() + "'",
                           context);
        engine::Log::Exception(std::current_exception(), context);
    }
}

engine::Task<> UnitWorkRoutines::BuildAsync(UnitView* body, std::shared_ptr<Construction> construction,
                                            engine::CancellationToken token) {
    if (token.IsCancellationRequested()) co_return;
    const std::string context = UnitText(*body);
    const std::string bodyText = body->ToString();
    ConstructableModule* module = construction->Interactable();
    const std::string moduleText =
        module && module->HasObject() ? module->Object().Name() : std::string("none");
    CancelUndo undo(token);
    try {
        HoldAction(*body, undo.Steps(), construction);
        if (!module) throw std::runtime_error("the constructable module is gone");
        // The handle takes a mutable pointer, hence the cast; the routine only reads through it.
        const engine::Handle<engine::SceneObject> place(
            const_cast<engine::SceneObject*>(&PlaceOf(construction->Info(), *module)));
        const bool atSlot = co_await WalkTo(body, place.Get()->GetTransform().Position(), moduleText, token);
        if (!atSlot) co_return;
        construction->IsActive().SetValue(true);
        // The routine watches the progress and does not advance it. There is no time limit: at
        // 0.99 it waits another frame, at 1 it ends.
        while (construction->Progress().Value() < 1) {
            // If the place disappears, only this update is skipped and the wait goes on.
            if (const engine::SceneObject* at = place.Get()) body->UpdateInteractionPlace(*at);
            co_await engine::NextFrame(token);
            token.ThrowIfCancellationRequested();
        }
        construction->IsActive().SetValue(false);
    } catch (const engine::OperationCanceled&) {
    } catch (...) {
        // Uses texts captured at the start, so logging does not depend on the body or module still
        // existing.
        engine::Log::Error("Exception occured while '" + bodyText + "' construct '" + moduleText + "'",
                           context);
        engine::Log::Exception(std::current_exception(), context);
    }
}

}  // namespace bw
