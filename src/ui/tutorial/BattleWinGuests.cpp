/*
 * Stages the run of a riot's winners and the arrival of a new guest as one coroutine, fed by riot
 * callbacks. The callbacks set winners, WaitForStartAsync polls it, and ExecuteAsync collects the
 * matching bodies in runners and takes them through the stages. Bodies, exit and vehicle are held
 * as handles, because each can vanish during a wait and has to be checked again afterwards.
 * CleanUp has to cope with a pass that stopped at an early stage: runnersChosen tells it whether
 * runners is already the final list.
 */
#include "ui/tutorial/BattleWinGuests.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/glm.hpp>

#include "data/units/UnitsGroup.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/di/Container.h"
#include "engine/graph/GraphVariables.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshQuery.h"
#include "engine/nav/SceneNavigation.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/reflect/VectorField.h"
#include "engine/tasks/Await.h"
#include "engine/tasks/WhenAll.h"
#include "engine/text/TimeSpan.h"
#include "engine/world/Renderer.h"
#include "framework/scene_tools/NavMeshExtensions.h"
#include "logic/units/BattlesController.h"
#include "scene/CameraController.h"
#include "scene/LocationView.h"
#include "scene/ModuleView.h"
#include "scene/units/UnitView.h"
#include "scene/units/UnitsDeliveryView.h"
#include "scene/units/UnitsView.h"
#include "ui/clinic/patients/BattleOutcomeModal.h"
#include "ui/modals/CanvasModal.h"
#include "ui/modals/ModalsController.h"
#include "ui/tutorial/CutsceneModal.h"

namespace bw {

namespace {

// The next delivery comes at once: 2^-12 s.
constexpr double DeliveryDelay = 0.000244140625;
constexpr double NoGuestSeconds = 3;
constexpr double FollowGuestSeconds = 5;
constexpr float ExitScreenPoint = 0.75f;
constexpr float ExitScaleRatio = 0.618034f;
constexpr float GuestScaleRatio = 0.381966f;

// The bounds are in the view's own space; the 1 in the fourth component makes the matrix apply its
// translation as well.
glm::vec3 CentreOf(ModuleView& view) {
    const glm::vec4 world =
        view.Object().GetTransform().LocalToWorld() * glm::vec4(view.LocalBounds().center, 1);
    return glm::vec3(world);
}

// The parts of a body that are the body itself (its walk, its looks, its shape, its data); every other
// component is a behaviour of its own.
bool IsBodyPart(engine::Component& component) {
    // dynamic_cast also accepts derived types, so each kind of renderer or collider counts as part
    // of the body.
    return dynamic_cast<engine::NavMeshAgent*>(&component) || dynamic_cast<engine::Animator*>(&component) ||
           dynamic_cast<engine::Renderer*>(&component) || dynamic_cast<engine::Collider*>(&component) ||
           dynamic_cast<engine::GraphVariables*>(&component);
}

}  // namespace

void BattleWinGuests::Fields(engine::FieldVisitor& v) {
    Scenario::Fields(v);
    v("runModuleId", runModuleId);
    v("runSpeedRange", runSpeedRange);
    v("runDirection", runDirection);
    v("runDistributionDirection", runDistributionDirection);
    v("animatorController", animatorController);
    v("runAnimationVariantsCount", runAnimationVariantsCount);
}

void BattleWinGuests::Inject(engine::Container& container, engine::World& gameWorld,
                             engine::LifetimeRef scope) {
    Scenario::Inject(container, gameWorld, std::move(scope));
    camera = container.TryResolve<CameraController>();
    locationView = container.TryResolve<LocationView>();
    unitsView = container.TryResolve<UnitsView>();
    delivery = container.TryResolve<UnitsDeliveryView>();
    // Dropping the old subscriptions first keeps a second Inject from listening to the same riot
    // twice.
    listening.clear();
    auto* battles = container.TryResolve<BattlesController>();
    if (!battles) return;
    // Riots already under way have had their start event, so they are picked up here and later
    // ones through OnBattleStarted.
    for (const auto& [necessity, riot] : battles->NecessityBattles())
        if (riot) ListenBattle(*riot);
    listening.push_back(battles->OnBattleStarted.Subscribe([this](IBattleController& battle) {
        if (auto* riot = dynamic_cast<GroupsBattleController*>(&battle)) ListenBattle(*riot);
    }));
}

void BattleWinGuests::ListenBattle(GroupsBattleController& battle) {
    // Raised by the riot itself, which is alive while it tells.
    GroupsBattleController* riot = &battle;
    listening.push_back(battle.OnOutcomeChanged().Subscribe([this, riot] {
        // The outcome may be empty or name the other side; winners changes only when the aggressor
        // won, and a later win replaces an earlier one.
        const UnitsGroup* side = riot->Outcome().Value();
        if (side && side == riot->Aggressor()) winners = side;
    }));
}

void BattleWinGuests::Skip() {
    if (CameraController* follow = camera.Get()) follow->SetFree(true);
    Scenario::Skip();
}

void BattleWinGuests::Prepare() {
    // CleanUp leaves winners set, so it is cleared here; otherwise the next wait would end at once
    // with the old group.
    winners = nullptr;
    runners.clear();
    runnersChosen = false;
}

engine::Task<> BattleWinGuests::WaitForStartAsync(engine::CancellationToken token) {
    co_await engine::WaitUntil([this] { return winners != nullptr; }, token);
}

void BattleWinGuests::ShowScreens(bool active) {
    for (CanvasModal* screen : Modals->TypedStack()) screen->SceneObject().SetActive(active);
}

engine::Task<> BattleWinGuests::ExecuteAsync(engine::CancellationToken token) {
    co_await engine::NextFrame(token);
    // Comes before the early returns below, which rely on CleanUp to switch the screens back on.
    ShowScreens(false);

    const std::vector<ModuleView*>* exits = nullptr;
    LocationView* location = locationView.Get();
    // Returning here leaves runnersChosen false, so CleanUp looks up the winners itself and
    // removes them without a run.
    if (!location || !location->TryGet(runModuleId, exits) || exits->empty()) co_return;
    engine::Handle<ModuleView> exit((*exits)[engine::Random::Range(0, static_cast<int>(exits->size()))]);
    if (!exit) co_return;
    const glm::vec3 respawn = CentreOf(*exit);

    UnitsView* bodies = unitsView.Get();
    if (bodies) {
        const glm::vec3 eye = camera ? camera->Position() : glm::vec3(0);
        std::vector<std::pair<float, UnitView*>> byDistance;
        for (UnitView* body : bodies->UnitViews()) {
            if (!body || !body->IsContained(winners)) continue;
            // The squared distance sorts the same way as the distance and saves the root.
            const glm::vec3 offset = body->Object().GetTransform().Position() - eye;
            byDistance.emplace_back(glm::dot(offset, offset), body);
        }
        // Farthest from the camera first: squared distances 4, 25 and 9 are sent off as 25, 9, 4.
        // The stable sort keeps equal ones in the order of UnitViews.
        std::stable_sort(byDistance.begin(), byDistance.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& [distance, body] : byDistance) runners.emplace_back(body);
    }
    // Set even when no body matched, because from here on an empty list is a final answer for
    // CleanUp.
    runnersChosen = true;

    isScenarioStepComplete = false;
    auto* first = Modals->Show<CutsceneModal>();
    if (!first) throw ScenarioNotFound("CutsceneModal");
    ScopedCutscene firstHold(*first);
    // A skip in this part goes through Skip, which also frees the camera; the second cutscene
    // calls FinishForced instead.
    first->WithSkip([this] { Skip(); });
    if (CameraController* follow = camera.Get())
        follow->SetTarget(exit->Object(), glm::vec2(1, ExitScreenPoint), ExitScaleRatio);

    std::vector<engine::Task<>> walks;
    // The loop suspends between runners while CleanUp empties the member, so it walks a copy.
    const std::vector<engine::Handle<UnitView>> order = runners;
    for (const auto& runner : order) {
        if (!runner) continue;
        TakeOver(*runner);
        // Each runner waits another 0.05 to 0.149 s after the one before, so ten of them are
        // spread over at least half a second.
        co_await engine::Delay(engine::Random::RangeInclusive(50, 149) / 1000.0, engine::TimeKind::Scaled,
                               token);
        // The body or the exit may have gone during the delay; such a runner is passed over and
        // the rest still go.
        auto* agent = runner ? runner->Object().GetComponent<engine::NavMeshAgent>() : nullptr;
        if (!agent || !exit) continue;
        // The agent is off while the transform jumps to the exit, and gets a frame after being
        // enabled before it is given a destination.
        agent->SetEnabled(false);
        if (engine::NavAgent* walker = agent->Agent()) walker->SetSpeed(runSpeedRange.GetRandom());
        // Dividing by the length makes the step back from the centre one unit long: (0, 0, 4)
        // becomes (0, 0, 1). The default direction is zero and would divide by zero, so such a
        // runner starts at the centre itself.
        const float length = glm::length(runDirection);
        runner->Object().GetTransform().SetPosition(length <= 1e-5f ? respawn
                                                                    : respawn - runDirection / length);
        agent->SetEnabled(true);
        co_await engine::NextFrame(token);
        if (!runner || !exit) continue;
        const float spread = engine::Random::Range(-1.0f, 1.0f);
        // With a direction of (0, 0, 4), a distribution of (2, 0, 0) and a spread of 0.5, the way
        // is (1, 0, 4).
        const glm::vec3 way = runDirection + spread * runDistributionDirection;
        // The 0 in the fourth component leaves out the exit's translation, which respawn already
        // contains.
        glm::vec3 destination =
            respawn + glm::vec3(exit->Object().GetTransform().LocalToWorld() * glm::vec4(way, 0));
        engine::NavMeshQuery& query = engine::SceneNavigation::Of(runner->Object()).Query();
        // Moves the goal to the nearest point of the mesh, however far; if none is found, the
        // computed point stays.
        if (const auto nearest = query.SamplePosition(destination, std::numeric_limits<float>::max()))
            destination = nearest->position;
        walks.push_back(RunAsync(runner, destination, token));
    }
    co_await engine::WhenAll(std::move(walks));
    // Released by hand, since the scope of firstHold lasts to the end of the coroutine and would
    // keep the first cutscene up beside the outcome screen.
    firstHold.Dispose();

    for (CanvasModal* screen : Modals->TypedStack()) {
        if (!screen->SceneObject().GetComponentInChildren<BattleOutcomeModal>(true)) continue;
        engine::Handle<CanvasModal> outcome(screen);
        screen->SceneObject().SetActive(true);
        // The handle empties when the screen is gone, which ends the wait. The break then leaves
        // the loop, so the walk over the stack does not go on after a suspension.
        co_await engine::WaitUntil([&outcome] { return !outcome; }, token);
        break;
    }

    auto* second = Modals->Show<CutsceneModal>();
    if (!second) throw ScenarioNotFound("CutsceneModal");
    ScopedCutscene secondHold(*second);
    second->WithSkip([this] { FinishForced(); });
    // The exit may be gone by now; the callee puts the pointer in a handle and tests it before
    // use.
    co_await FollowNewGuestAsync(exit.Get(), token);
    isScenarioStepComplete = true;
}

void BattleWinGuests::TakeOver(UnitView& winner) {
    engine::SceneObject& object = winner.Object();
    for (engine::Component* component : object.GetComponents<engine::Component>()) {
        if (component == &winner) {
            // The view itself stays, cancelled but alive, because RunAsync and CleanUp still need
            // it for RemoveSelf.
            winner.Cancel();
            if (auto* animator = object.GetComponentInChildren<engine::Animator>(true)) {
                if (animatorController) animator->SetRuntimeController(animatorController.Shared());
                animator->SetInteger("Variant",
                                     engine::Random::Range(0, std::max(1, runAnimationVariantsCount)));
            }
        } else if (!IsBodyPart(*component)) {
            // Off at once, so that it acts no more in the frame before it goes.
            component->SetEnabled(false);
            object.GetWorld().Destroy(*component);
        }
    }
}

engine::Task<> BattleWinGuests::RunAsync(engine::Handle<UnitView> runner, glm::vec3 destination,
                                         engine::CancellationToken token) {
    // The caller must pass a live runner. One without an agent skips the walk and is removed
    // straight away.
    auto* agent = runner->Object().GetComponent<engine::NavMeshAgent>();
    if (agent) co_await NavMeshExtensions::GoAsync(*agent, destination, token);
    if (UnitView* body = runner.Get()) body->RemoveSelf(true);
}

engine::Task<> BattleWinGuests::FollowNewGuestAsync(ModuleView* exitView, engine::CancellationToken token) {
    engine::Handle<ModuleView> exit(exitView);
    if (UnitsDeliveryView* vehicle = delivery.Get()) {
        bool finished = false;
        // Subscribed before Schedule, so that a spawn that finishes quickly is not missed.
        engine::Subscription spawned =
            vehicle->OnSpawnFinished.Subscribe([&finished](int32_t) { finished = true; });
        vehicle->Schedule(engine::TimeSpan::FromSeconds(DeliveryDelay), true);
        if (CameraController* follow = camera.Get()) follow->SetTarget(vehicle->Object(), std::nullopt, 1.0f);
        engine::Handle<UnitsDeliveryView> shown(vehicle);
        // Also ends when the vehicle disappears, since its event could then no longer come.
        co_await engine::WaitUntil([&finished, &shown] { return finished || !shown; }, token);
    }

    engine::Handle<UnitView> guest;
    if (UnitsView* bodies = unitsView.Get()) {
        for (UnitView* body : bodies->UnitViews()) {
            // Takes the first body that is not persistent, the reverse of the test by which
            // CleanUp picks bodies to remove.
            if (body && !body->IsPersistent()) {
                guest = body;
                break;
            }
        }
    }
    // With nobody to follow, the cutscene still holds for NoGuestSeconds of scaled time.
    if (!guest) {
        co_await engine::Delay(NoGuestSeconds, engine::TimeKind::Scaled, token);
        co_return;
    }
    if (CameraController* follow = camera.Get(); follow && exit)
        follow->SetTarget(guest->Object(), exit->Object(), std::nullopt, GuestScaleRatio);
    bool started = false;
    engine::Subscription usage = guest->OnUsageStart.Subscribe([&started](UsableModule*) { started = true; });
    // A cap on the wait: if Now is 12, it ends at 17 even if the guest has not started using
    // anything.
    const double until = time->Now() + FollowGuestSeconds;
    co_await engine::WaitUntil(
        [this, &started, &guest, until] { return started || !guest || time->Now() >= until; }, token);
}

void BattleWinGuests::CleanUp() {
    if (CameraController* follow = camera.Get()) follow->SetFree(false);
    if (Modals && IsScopeAlive()) ShowScreens(true);
    // The pass ended before it chose its runners, so every body of the winning group counts as
    // one.
    if (winners && !runnersChosen) {
        if (UnitsView* bodies = unitsView.Get())
            for (UnitView* body : bodies->UnitViews())
                if (body && body->IsContained(winners)) runners.emplace_back(body);
    }
    // The list is moved out before anything is removed, so the loop does not depend on the member;
    // clear gives the moved-from vector a known state.
    const std::vector<engine::Handle<UnitView>> leaving = std::move(runners);
    runners.clear();
    runnersChosen = true;
    // Runners that finished have empty handles by now and are passed over.
    for (const auto& runner : leaving)
        if (UnitView* body = runner.Get(); body && body->IsPersistent()) body->RemoveSelf(true);
}

}  // namespace bw
