/*
 * Moves bodies over the navigation mesh: to a point given in another object's space, after another
 * body, or leading one to a target. An escort combines the other two: the leader follows the led
 * body, and the first time it is near, the led body starts its own walk to the target. From then
 * on nearness sets both bodies' speeds, and the escort ends when the led body's walk has arrived.
 * Bodies and targets can vanish during any wait, so they are held by handles and looked up again
 * afterwards.
 */
#include "scene/units/UnitMoveRoutines.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/log/Log.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/SceneNavigation.h"
#include "engine/tasks/Await.h"
#include "framework/scene_tools/NavMeshExtensions.h"
#include "logic/units/UnitController.h"
#include "scene/LocationView.h"
#include "scene/ModuleView.h"
#include "scene/units/RoutineParts.h"
#include "scene/units/TemporalSpeedChange.h"
#include "scene/units/UndoStack.h"
#include "scene/units/UnitView.h"

namespace bw {

namespace {

using routine_parts::NonZero;
using routine_parts::PositionOf;
using routine_parts::UnitText;

// The fourth component of 1 makes the space's position count: with the space at (10, 0, 0),
// unrotated and unscaled, local (1, 0, 2) becomes (11, 0, 2).
glm::vec3 ToWorld(const engine::SceneObject& space, glm::vec3 local) {
    return glm::vec3(space.GetTransform().LocalToWorld() * glm::vec4(local, 1.0f));
}

// Null when the body has no agent component or that component has no agent yet, so callers check
// one result for both.
engine::NavAgent* CrowdAgent(const UnitView& body) {
    return body.Agent() ? body.Agent()->Agent() : nullptr;
}

// Puts the body, and its agent with it, at a point.
void PlaceAt(UnitView& body, glm::vec3 point) {
    body.Object().GetTransform().SetPosition(point);
    if (engine::NavAgent* agent = CrowdAgent(body)) agent->Warp(point);
}

// What an escort shares with the following it starts, which outlives the escort's own routine.
struct Escort {
    engine::Handle<UnitView> leader;
    engine::Handle<UnitView> led;
    engine::Handle<engine::SceneObject> space;
    glm::vec3 local{0.0f};
    MoveSpeed speed = MoveSpeed::Unchanged;
    // The led body's walk to the target, started the first time the leader is near.
    std::optional<engine::Task<bool>> ledWalk;

    // The result is read only from a walk that has finished without an exception; one that ended
    // short of the target does not count as arrived.
    bool LedArrived() { return ledWalk && ledWalk->IsDone() && !ledWalk->IsFaulted() && ledWalk->Result(); }

    // Called by the following only when nearness changes. Either body may be gone by then, so each
    // is checked separately.
    void OnNear(bool near) {
        UnitView* own = leader.Get();
        UnitView* other = led.Get();
        if (own) own->IsFollowing().SetValue(near);
        if (other) other->IsFollowed().SetValue(near);
        // The led body stands and waits until its leader has caught up.
        if (!near) {
            if (own) own->SetMoveSpeed(MoveSpeed::Run);
            if (other) other->SetMoveSpeed(MoveSpeed::Stay);
            return;
        }
        if (own) own->SetMoveSpeed(speed);
        if (other) other->SetMoveSpeed(speed);
        // The walk is started once; coming near again later only restores the speeds, and the walk
        // under way goes on.
        if (ledWalk || !other) return;
        ledWalk.emplace(other->GoAsync(space.Get(), local, speed));
    }
};

}  // namespace

// Gives an empty list when the body has no location or the location has no such module. Views
// being destroyed are left out.
std::vector<ModuleView*> UnitMoveRoutines::Nearest(const UnitView& body, const ModuleId* moduleId) {
    std::vector<ModuleView*> result;
    const std::vector<ModuleView*>* views = nullptr;
    const LocationView* location = body.GetLocationView();
    if (!location || !location->TryGet(moduleId, views)) return result;
    for (ModuleView* view : *views) {
        if (!view->IsDestroying()) result.push_back(view);
    }
    const glm::vec3 from = PositionOf(body);
    std::ranges::stable_sort(result, {}, [from](const ModuleView* view) {
        const glm::vec3 d = PositionOf(*view) - from;
        // The squared distance gives the same order without a root: 3 and 4 compare as 9 and 16.
        return glm::dot(d, d);
    });
    return result;
}

// Returns true only after arrival; a missing target, a missing agent or an unfinished way gives
// false, while cancellation throws. The speed change lasts no longer than the walk.
engine::Task<bool> UnitMoveRoutines::WalkAsync(UnitView* body, engine::Handle<engine::SceneObject> space,
                                               glm::vec3 local, MoveSpeed speed,
                                               engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    engine::SceneObject* target = space.Get();
    if (!target) co_return false;
    const std::string context = UnitText(*body);
    // Copied now because the warning after the walk may have to name a target that no longer
    // exists.
    const std::string targetName = target->Name();
    CancelUndo undo(token);
    TemporalSpeedChange::Push(*body, undo.Steps(), speed);
    body->OnGoStart.Raise(target);
    // Listeners of the start event may cancel the walk.
    token.ThrowIfCancellationRequested();
    if (!body->Agent()) {
        engine::Log::Warning(
            "Unit " + context + " has no navigation agent, so it does not go to " + targetName, context);
        co_return false;
    }
    const bool arrived = co_await NavMeshExtensions::GoAsync(*body->Agent(), ToWorld(*target, local), token);
    token.ThrowIfCancellationRequested();
    // The pointer from before the wait may be stale, so the handle is asked again.
    target = space.Get();
    // The walk has said why it did not arrive.
    if (!arrived || !target) {
        engine::Log::Warning("Unit " + context + " did not reach " + targetName, context);
        co_return false;
    }
    // The point is worked out afresh, so if the target moved during the walk the body ends at its
    // present position.
    PlaceAt(*body, ToWorld(*target, local));
    body->OnGoFinish.Raise(target);
    co_return true;
}

// Goes on until cancelled or until either body or its agent is gone, which ends it without an
// exception. The destination is renewed at each step, so a moving body is tracked.
engine::Task<> UnitMoveRoutines::FollowAsync(UnitView* body, engine::Handle<UnitView> followed,
                                             NearCallback onNear, engine::CancellationToken token) {
    const engine::Handle<UnitView> self(body);
    bool wasNear = false;
    while (!token.IsCancellationRequested()) {
        UnitView* own = self.Get();
        UnitView* other = followed.Get();
        engine::NavAgent* ownAgent = own ? CrowdAgent(*own) : nullptr;
        engine::NavAgent* otherAgent = other ? CrowdAgent(*other) : nullptr;
        if (!ownAgent || !otherAgent) break;
        // A body off the mesh (not spawned) is waited for rather than sent anywhere.
        if (!ownAgent->IsOnNavMesh() || !otherAgent->IsOnNavMesh()) {
            co_await engine::NextFrame(token);
            continue;
        }
        // The distance to keep between the two centres: radii of 0.5 each and a stopping distance
        // of 0.2 give 1.2.
        const float reach = otherAgent->Radius() + ownAgent->Radius() + ownAgent->StoppingDistance();
        const glm::vec3 from = PositionOf(*own);
        const glm::vec3 to = PositionOf(*other);
        const float distance = glm::distance(from, to);
        // Near is entered closer than it is left, so a follower at the edge does not flicker.
        if (wasNear && distance > reach * FarShare) {
            // The state is stored before the callback runs, and the callback hears only of
            // changes; a follower that starts far away gets no initial call.
            wasNear = false;
            if (onNear) onNear(false);
        } else if (!wasNear && distance < reach * NearShare) {
            wasNear = true;
            if (onNear) onNear(true);
        }
        token.ThrowIfCancellationRequested();
        glm::vec3 destination = from;
        // Aims at the point on the line between them that lies the reach short of the other body:
        // from 0 to 6 with a reach of 1.2 gives 4.8. When the two nearly coincide the division is
        // avoided and the body stays put.
        if (distance > NonZero) destination = to - (to - from) * (reach / distance);
        // Cast from the followed body outwards, so if the mesh ends between it and the
        // destination, the follower aims at the near side of that edge.
        const engine::NavRaycastHit hit =
            engine::SceneNavigation::Of(own->Object()).Query().Raycast(to, destination);
        if (hit.hit) destination = hit.position;
        engine::Task<bool> step = NavMeshExtensions::GoAsync(*own->Agent(), destination, token, true);
        // Lets at least one frame pass per turn, since a step that is done at once would otherwise
        // keep the loop spinning.
        co_await engine::NextFrame(token);
        co_await step;
    }
}

// Returns at once if the led body or the target is already gone.
engine::Task<> UnitMoveRoutines::EscortAsync(UnitView* body, engine::Handle<UnitView> led,
                                             engine::Handle<engine::SceneObject> space, glm::vec3 local,
                                             MoveSpeed speed, engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    UnitView* ledBody = led.Get();
    if (!ledBody || !space.Get()) co_return;
    CancelUndo undo(token);
    const float ledSpeed = ledBody->AgentSpeed();
    // The following changes the led body's speed directly, so its value is saved beforehand and
    // put back if the body still exists.
    undo.Steps().Push([led, ledSpeed] {
        if (UnitView* other = led.Get()) other->SetAgentSpeed(ledSpeed);
    });
    TemporalSpeedChange::Push(*body, undo.Steps(), MoveSpeed::Run);
    auto escort = std::make_shared<Escort>(Escort{body, led, space, local, speed, std::nullopt});
    // The following does not report the initial far state, so the flags are set here.
    body->IsFollowing().SetValue(false);
    ledBody->IsFollowed().SetValue(false);
    // Not awaited, so the leader keeps following after the escort has finished, until the token is
    // cancelled or a body is gone.
    FollowAsync(
        body, led, [escort](bool near) { escort->OnNear(near); }, token)
        .Forget();
    // The wait's predicate holds a plain pointer: the escort lives in this frame and in the following.
    Escort* shared = escort.get();
    co_await engine::WaitUntil([shared] { return shared->LedArrived(); }, token);
    body->OnGoFinish.Raise(space.Get());
}

}  // namespace bw
