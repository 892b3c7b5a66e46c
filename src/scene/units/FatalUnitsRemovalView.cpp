/*
 * Has a hearse collect the dead when the removal job starts. OnArrived starts CollectAllAsync,
 * which runs one CollectAsync for each body found; that stills the body and lets CarryAsync bring
 * it back between two carriers. Drop clears up after one body and takes its unit out of the
 * location, however the carrying ended, unless it was cancelled. FinishCollection removes the dead
 * that are left, sends the message and lets the hearse go. Units are held by address across long
 * waits, so IsPresent is asked before one is used.
 */
#include "scene/units/FatalUnitsRemovalView.h"

#include <algorithm>
#include <exception>
#include <set>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/messages/IMessageSender.h"
#include "data/messages/GameMessage.h"
#include "data/supplies/NecessitiesInfo.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMeshQuery.h"
#include "engine/nav/SceneNavigation.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/reflect/VectorField.h"
#include "engine/tasks/Await.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/tasks/WhenAll.h"
#include "engine/world/Constraint.h"
#include "framework/scene_tools/NavMeshExtensions.h"
#include "logic/schedule/JobController.h"
#include "logic/schedule/ScheduleController.h"
#include "logic/supplies/NecessitiesController.h"
#include "logic/units/UnitsController.h"
#include "scene/interaction/AnimatorControllerBase.h"
#include "scene/units/UnitView.h"
#include "scene/units/UnitsView.h"

namespace bw {

// One dead body on its way out: the two carriers (A leads, B follows a coffin's length behind), the coffin
// carried between them and the holder that lays the body into it.
struct FatalUnitsRemovalView::Carried {
    // May be removed while the carriers walk, so it is looked up by address before it is used.
    UnitController* unit = nullptr;
    engine::Handle<UnitView> body;
    // Set when the body is laid into the holder; Drop gives the body back to this parent.
    engine::Handle<engine::SceneObject> bodyParent;
    engine::Handle<engine::NavMeshAgent> leader;
    engine::Handle<engine::NavMeshAgent> follower;
    engine::Handle<engine::SceneObject> coffin;
    engine::Handle<engine::SceneObject> holder;
};

namespace {

engine::Animator* AnimatorOf(const engine::Handle<engine::NavMeshAgent>& carrier) {
    return carrier ? carrier->Object().GetComponentInChildren<engine::Animator>() : nullptr;
}

glm::vec3 PositionOf(const engine::SceneObject& object) {
    return object.GetTransform().Position();
}

}  // namespace

void FatalUnitsRemovalView::Inject(engine::Container& container) {
    UnitsDeliveryViewBase::Inject(container);
    necessities = container.TryResolve<NecessitiesController>();
    units = container.TryResolve<UnitsController>();
    unitsView = container.TryResolve<UnitsView>();
    schedule = container.TryResolve<ScheduleController>();
    gameMessages = container.TryResolve<IMessageSender<GameMessage>>();
}

void FatalUnitsRemovalView::Fields(engine::FieldVisitor& v) {
    UnitsDeliveryViewBase::Fields(v);
    v("deathAnimation", deathAnimation);
    v("carrierTemplate", carrierTemplate);
    v("coffinTemplate", coffinTemplate);
    v("holderTemplate", holderTemplate);
    v("coffinSize", coffinSize);
    v("coffinAltitude", coffinAltitude);
    v("noFatalsMessage", noFatalsMessage);
    v("anyFatalsMessage", anyFatalsMessage);
}

// The services come with the scene's injection, which may follow the first enabling.
void FatalUnitsRemovalView::OnEnable() {
    Listen();
}

void FatalUnitsRemovalView::Start() {
    Listen();
}

void FatalUnitsRemovalView::Listen() {
    // Called from both OnEnable and Start: the first call that finds the services subscribes, and
    // later ones stop here.
    if (jobStarted.IsActive() || !schedule || !necessities) return;
    const JobId* job = necessities->Info().FatalRemovalJobId();
    // Without the job the hearse never comes.
    if (!job) return;
    jobStarted = schedule->OnJobStarted.Subscribe([this](JobController& started) { OnJobStarted(started); });
    nextArriveTime = schedule->GetNextJobTime(job);
}

void FatalUnitsRemovalView::OnDisable() {
    // An inactive subscription lets the next OnEnable listen again; until then the latest possible
    // time stands for no arrival.
    jobStarted.Reset();
    nextArriveTime = engine::DateTime::MaxValue();
}

void FatalUnitsRemovalView::OnJobStarted(JobController& job) {
    if (job.Info().Id() == necessities->Info().FatalRemovalJobId()) Arrive();
}

void FatalUnitsRemovalView::OnArrived() {
    if (!necessities || !units) {
        // With nothing to collect from, the hearse still has to leave.
        Departure();
        return;
    }
    // The run that brought the hearse has begun, so the time of the next one is asked for.
    if (schedule) nextArriveTime = schedule->GetNextJobTime(necessities->Info().FatalRemovalJobId());
    if (necessities->FatalUnits().empty()) {
        if (gameMessages) gameMessages->Send(noFatalsMessage);
        Departure();
        return;
    }
    CollectAllAsync(LifeToken()).Forget();
}

engine::Task<> FatalUnitsRemovalView::CollectAllAsync(engine::CancellationToken token) {
    // Tells FinishCollection that there is work to finish, also when it is called from OnDestroy.
    collecting = true;
    // Counted before any unit leaves the set: three dead give -3. The cast comes before the minus
    // because the size is unsigned.
    anyFatalsMessage.SetUnitsDelta(-static_cast<int32_t>(necessities->FatalUnits().size()));
    std::vector<engine::Task<>> collections;
    for (UnitController* unit : necessities->FatalUnits()) {
        UnitView* body = nullptr;
        // IsPresent comes first because TryGet is given the unit itself. A unit without a body
        // gets no carriers and is left to FinishCollection.
        if (unitsView && IsPresent(unit) && unitsView->TryGet(*unit, body))
            collections.push_back(CollectAsync(unit, body, token));
    }
    std::exception_ptr error;
    try {
        co_await engine::WhenAll(std::move(collections));
    } catch (const engine::OperationCanceled&) {
    } catch (...) {
        // Kept until the token has been checked, then logged; a failed collection does not keep
        // the hearse from finishing and leaving.
        error = std::current_exception();
    }
    // Taken away meanwhile: its destruction has finished the collection.
    if (token.IsCancellationRequested()) co_return;
    if (error) engine::Log::Exception(error, Object().ScenePath());
    FinishCollection();
}

void FatalUnitsRemovalView::FinishCollection() {
    // Both the end of CollectAllAsync and OnDestroy come here; the flag lets the first of them do
    // the work.
    if (!collecting) return;
    collecting = false;
    // A copy, since RemoveFatalUnit changes the set during the loop.
    const std::set<UnitController*> dead = necessities->FatalUnits();
    for (UnitController* unit : dead) {
        // Out of the set first: a removed unit is gone, and the set only forgets its address.
        necessities->RemoveFatalUnit(*unit);
        if (IsPresent(unit)) units->Remove(*unit, true, true);
    }
    if (gameMessages) gameMessages->Send(anyFatalsMessage);
    Departure();
}

// Only compares addresses and never reads the unit, so it can be asked about one that is already
// gone.
bool FatalUnitsRemovalView::IsPresent(const UnitController* unit) const {
    const UnitsController::Units all = units->All();
    return std::ranges::find(all, unit) != all.end();
}

// Returns null when the path is empty or the template cannot be loaded; callers then give up the
// carrying. A path is reported once, however many bodies need it.
engine::SceneObject* FatalUnitsRemovalView::Make(const std::string& path, engine::SceneObject* parent) {
    auto* assets = GetWorld().Services().Find<engine::AssetDatabase>();
    const auto source = assets && !path.empty() ? assets->LoadTemplate(path) : nullptr;
    engine::SceneObject* made = source ? source->Instantiate(GetWorld(), parent) : nullptr;
    if (!made && std::ranges::find(reported, path) == reported.end()) {
        engine::Log::Error("The hearse's template '" + path + "' is not found, so no dead body is carried",
                           Object().ScenePath());
        reported.push_back(path);
    }
    return made;
}

engine::Task<> FatalUnitsRemovalView::CollectAsync(UnitController* unit, engine::Handle<UnitView> body,
                                                   engine::CancellationToken token) {
    // Runtime-only from now on: the dead no longer counts as a patient, and leaves without exit effects.
    units->Unpersist(*unit, true);
    body->Cancel();
    co_await engine::Frames(2, token);
    // The body may have gone during the two frames; its unit is then left to FinishCollection.
    UnitView* dead = body.Get();
    if (!dead) co_return;
    // The pose is asked for before LayStill disables the components of the body.
    if (auto* animator = dead->Object().GetComponentInChildren<AnimatorControllerBase>())
        animator->ForceActionAnimation(deathAnimation.Shared());
    LayStill(*dead);

    // Lives in this coroutine, which waits for CarryAsync to end, so the reference passed there
    // stays valid.
    Carried carried;
    carried.unit = unit;
    carried.body = body;
    try {
        co_await CarryAsync(carried, token);
    } catch (const engine::OperationCanceled&) {
        // The hearse is gone: what it left stays until the scene goes.
        throw;
    } catch (...) {
        // Clears away carriers and coffin before the error goes on to CollectAllAsync, which logs
        // it.
        Drop(carried);
        throw;
    }
}

engine::Task<> FatalUnitsRemovalView::CarryAsync(Carried& carried, engine::CancellationToken token) {
    // Without a spawn place the hearse itself serves as the gate. Position and rotation are
    // copied, since the way back needs the position long after this.
    const engine::SceneObject& gate = spawnPlace ? *spawnPlace.Get() : Object();
    const glm::vec3 gatePosition = PositionOf(gate);
    const glm::quat gateRotation = gate.GetTransform().Rotation();
    for (engine::Handle<engine::NavMeshAgent>* carrier : {&carried.leader, &carried.follower}) {
        engine::SceneObject* made = Make(carrierTemplate, &Object());
        auto* agent = made ? made->GetComponent<engine::NavMeshAgent>() : nullptr;
        if (!agent) {
            // Carrying fails, but the dead still leaves: Drop removes the unit along with a first
            // carrier already made.
            Drop(carried);
            co_return;
        }
        made->GetTransform().SetPosition(gatePosition);
        made->GetTransform().SetRotation(gateRotation);
        *carrier = agent;
        removers.push_back(*carrier);
    }
    engine::NavAgent* leader = carried.leader->Agent();
    engine::NavAgent* follower = carried.follower->Agent();
    if (!leader || !follower) {
        Drop(carried);
        co_return;
    }
    // Enabled where the copy was made: put on the mesh at the gate.
    leader->Warp(gatePosition);
    follower->Warp(gatePosition);
    leader->SetStoppingDistance(coffinSize.z * StoppingShare);
    follower->SetStoppingDistance(coffinSize.z * StoppingShare);
    follower->SetAcceleration(FollowerAgility);
    follower->SetAngularSpeed(FollowerAgility);

    const glm::vec3 bodyPosition = PositionOf(carried.body->Object());
    // Both carriers walk at the same time, and the wait ends when the two walks have their
    // results.
    std::vector<engine::Task<bool>> toBody;
    toBody.push_back(NavMeshExtensions::GoAsync(*carried.leader, bodyPosition, token));
    toBody.push_back(NavMeshExtensions::GoAsync(*carried.follower, bodyPosition, token));
    const std::vector<bool> reached = co_await engine::WhenAll(std::move(toBody));
    // A body the carriers cannot reach is left to the final step.
    if (!reached[0] || !reached[1] || !carried.body || !carried.leader || !carried.follower) {
        Drop(carried);
        co_return;
    }
    for (const auto* carrier : {&carried.leader, &carried.follower}) {
        if (engine::Animator* animator = AnimatorOf(*carrier)) animator->SetLayerWeight(1, 1);
    }

    engine::SceneObject* coffin = Make(coffinTemplate, &Object());
    engine::SceneObject* holder = coffin ? Make(holderTemplate, &Object()) : nullptr;
    // Stored before the check below, so that Drop also destroys a coffin or holder that turns out
    // to be unusable.
    carried.coffin = coffin;
    carried.holder = holder;
    auto* constraint = holder ? holder->GetComponent<engine::ParentConstraint>() : nullptr;
    if (!constraint) {
        if (holder) engine::Log::Error("The hearse's holder has no parent constraint", Object().ScenePath());
        Drop(carried);
        co_return;
    }
    holder->GetTransform().SetLocalScale(glm::vec3(1.0f));
    holder->GetTransform().SetLocalPosition({0.0f, 0.1f, 0.0f});
    // Sources that came with the template would pull the holder elsewhere; the coffin becomes its
    // single source at full weight.
    constraint->Sources().clear();
    constraint->AddSource(*coffin, 1);
    constraint->weight = 1;
    constraint->SetActive(true);
    engine::SceneObject& dead = carried.body->Object();
    // Must be read before SetParent replaces it.
    carried.bodyParent = dead.Parent();
    dead.SetParent(holder, false);
    dead.GetTransform().SetLocalPosition(glm::vec3(0.0f));
    dead.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(BodyYaw), glm::vec3(0, 1, 0)));
    dead.GetTransform().SetLocalScale(glm::vec3(1.0f));

    // Not awaited yet, so the loop can steer the follower and place the coffin frame by frame
    // while the leader walks.
    engine::Task<bool> back = NavMeshExtensions::GoAsync(*carried.leader, gatePosition, token);
    engine::NavMeshQuery& query = engine::SceneNavigation::Of(Object()).Query();
    while (!back.IsDone()) {
        // The plain agent pointers are used only while the handles still resolve; if a piece is
        // gone, the walk is given up.
        if (!carried.leader || !carried.follower || !carried.coffin) break;
        const glm::vec3 a = PositionOf(carried.leader->Object());
        const glm::vec3 b = PositionOf(carried.follower->Object());
        const glm::vec3 d = a - b;
        // The carriers' distance in coffin lengths: 2.4 apart with a length of 2 gives 1.2. The
        // length must not be zero.
        const float stretch = glm::length(d) / coffinSize.z;
        const glm::vec3 behind = a - leader->Forward() * coffinSize.z;
        if (!follower->PathPending()) {
            const engine::NavRaycastHit hit = query.Raycast(a, behind);
            follower->SetDestination(hit.hit ? hit.position : a);
            // Keeps the gap near one length: at a stretch of 1.2 the follower walks 1.2 times as
            // fast as the leader, at 0.8 it falls back.
            follower->SetSpeed(stretch * leader->Speed());
        } else if (stretch > JumpStretch) {
            // A follower still waiting for its path cannot catch up by walking, so it is moved a
            // share of the way to its place.
            follower->Warp(b + (behind - b) * JumpShare);
        }
        engine::Transform& coffinPlace = carried.coffin->GetTransform();
        coffinPlace.SetPosition((a + b) * 0.5f + glm::vec3(0.0f, coffinAltitude, 0.0f));
        // With the carriers almost on one spot the direction cannot be normalized, so the coffin
        // keeps its last rotation.
        if (glm::length(d) > 0.000244140625f)
            coffinPlace.SetRotation(glm::quatLookAtLH(glm::normalize(d), glm::vec3(0, 1, 0)));
        glm::vec3 scale = coffinPlace.LocalScale();
        // Replaces the length scale outright, so the coffin reaches from one carrier to the other
        // at any distance.
        scale.z = stretch;
        coffinPlace.SetLocalScale(scale);
        co_await engine::NextFrame(token);
    }
    bool arrived = false;
    // Awaited only when done, which gives the result at once; after a break the walk counts as not
    // arrived.
    if (back.IsDone()) arrived = co_await back;
    if (!arrived)
        engine::Log::Warning("The carriers of a dead body did not reach the hearse", Object().ScenePath());
    // Arrived or not, the dead leaves the location here.
    Drop(carried);
}

void FatalUnitsRemovalView::LayStill(UnitView& body) {
    for (engine::Component* component : body.Object().GetComponents<engine::Component>())
        component->SetEnabled(false);
}

void FatalUnitsRemovalView::Drop(Carried& carried) {
    // The body goes back where it was before its holder goes, so that each is destroyed once.
    if (UnitView* body = carried.body.Get()) {
        // A body that was never laid into the holder keeps its parent, since Drop is also called
        // before that step.
        if (carried.holder && body->Object().Parent() == carried.holder.Get())
            body->Object().SetParent(carried.bodyParent.Get(), true);
    }
    if (IsPresent(carried.unit)) {
        // Out of the set while the unit still is: the set would keep the address of a removed unit.
        necessities->RemoveFatalUnit(*carried.unit);
        units->Remove(*carried.unit, true, true);
    }
    for (const auto* carrier : {&carried.leader, &carried.follower}) {
        if (!*carrier) continue;
        // Taken off the list before the carrier is destroyed, while both handles still resolve to
        // the same agent.
        std::erase_if(removers, [&](const auto& remover) { return remover.Get() == carrier->Get(); });
        GetWorld().Destroy((*carrier)->Object());
    }
    for (const auto* part : {&carried.holder, &carried.coffin}) {
        if (engine::SceneObject* object = part->Get()) GetWorld().Destroy(*object);
    }
    // Clears the handles but keeps the unit, so a second Drop, as after an error in CarryAsync,
    // has nothing left to destroy.
    carried = Carried{carried.unit, {}, {}, {}, {}, {}, {}};
}

void FatalUnitsRemovalView::OnDestroy() {
    // The dead leave with the hearse.
    FinishCollection();
    UnitsDeliveryViewBase::OnDestroy();
}

}  // namespace bw
