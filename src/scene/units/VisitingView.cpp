#include "scene/units/VisitingView.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "data/supplies/VisitingInfo.h"
#include "data/units/UnitInfo.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/objects/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/tasks/Await.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/tasks/WhenAll.h"
#include "engine/world/Renderer.h"
#include "logic/supplies/VisitingController.h"
#include "logic/units/UnitsController.h"
#include "scene/LocationView.h"
#include "scene/ModuleView.h"
#include "scene/interaction/AnimatorControllerBase.h"
#include "scene/units/BodyFacing.h"
#include "scene/units/UnitView.h"
#include "scene/units/UnitsView.h"

namespace bw {

namespace {

// A leaving visitor keeps what walks and shows it (its doors still open for it); its graph and the rest
// stop, so that nothing sends it elsewhere.
bool KeptWhileLeaving(const engine::Component& component) {
    return dynamic_cast<const UnitView*>(&component) ||
           dynamic_cast<const engine::NavMeshAgent*>(&component) ||
           dynamic_cast<const engine::Animator*>(&component) ||
           dynamic_cast<const AnimatorControllerBase*>(&component) ||
           dynamic_cast<const engine::Renderer*>(&component) ||
           dynamic_cast<const engine::Collider*>(&component) || dynamic_cast<const BodyFacing*>(&component);
}

bool IsPresent(const UnitsController& units, const UnitController* unit) {
    const UnitsController::Units all = units.All();
    return std::ranges::find(all, unit) != all.end();
}

}  // namespace

void VisitingView::Inject(engine::Container& container) {
    UnitsDeliveryViewBase::Inject(container);
    visiting = container.TryResolve<VisitingController>();
    units = container.TryResolve<UnitsController>();
    unitsView = container.TryResolve<UnitsView>();
    locationView = container.TryResolve<LocationView>();
}

void VisitingView::Fields(engine::FieldVisitor& v) {
    UnitsDeliveryViewBase::Fields(v);
    v("visitorsCount", visitorsCount);
}

void VisitingView::Start() {
    // A scene shown without its location's units brings nobody.
    if (!visiting || !units || !unitsView) return;
    visitingChanged =
        visiting->OnVisitingChanged.Subscribe([this](bool isVisiting) { SetVisiting(isVisiting); });
    StartAsync(LifeToken()).Forget();
}

void VisitingView::SetVisiting(bool isVisiting) {
    (void)isVisiting;
    Arrive();
}

engine::Task<> VisitingView::StartAsync(engine::CancellationToken token) {
    const bool waited = co_await engine::NextFrame(token).NoThrow();
    if (!waited) co_return;
    if (visiting->IsVisiting()) PlaceAtVisitPlaces();
}

void VisitingView::PlaceAtVisitPlaces() {
    const std::vector<ModuleView*>* views = nullptr;
    if (!locationView || !locationView->TryGet(visiting->Info().VisitPlace(), views)) return;

    std::vector<ModuleView*> vacant;
    for (ModuleView* view : *views) {
        if (view->IsOwned()) vacant.push_back(view);
    }
    // Without an owned place they come with the next job.
    if (vacant.empty()) return;
    engine::Subscription placing = unitsView->OnUnitViewAdded.Subscribe([&vacant](UnitView& body) {
        body.TrySpawn(vacant[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(vacant.size())))]);
    });
    for (int32_t i = 0; i < visitorsCount; ++i) AddVisitor();
}

void VisitingView::AddVisitor() {
    if (!units->Add(visiting->Info().VisitorUnit(), false))
        engine::Log::Error("The visitor kind of the visits cannot be added to the location",
                           Object().ScenePath());
}

void VisitingView::OnArrived() {
    if (!visiting || !units || !unitsView) {
        Departure();
        return;
    }
    if (visiting->IsVisiting())
        SpawnUnitsAsync(LifeToken()).Forget();
    else
        DespawnUnitsAsync(LifeToken()).Forget();
}

engine::Task<> VisitingView::SpawnUnitsAsync(engine::CancellationToken token) {
    for (int32_t i = 0; i < visitorsCount; ++i) {
        // Taken away during the waits: the vehicle is gone, and nobody steps out.
        const bool before = co_await engine::Delay(PreSpawnDelay().TotalSeconds(), token).NoThrow();
        if (!before) co_return;
        {
            engine::Subscription placing =
                unitsView->OnUnitViewAdded.Subscribe([this](UnitView& body) { Spawn(body); });
            AddVisitor();
        }
        const bool after = co_await engine::Delay(PostSpawnDelay().TotalSeconds(), token).NoThrow();
        if (!after) co_return;
    }
    Departure();
}

engine::Task<> VisitingView::DespawnUnitsAsync(engine::CancellationToken token) {
    // Listed before the first walk: a walk that ends at once removes its unit from the view's bodies.
    std::vector<std::pair<engine::Handle<UnitView>, UnitController*>> visitors;
    for (UnitView* body : unitsView->UnitViews()) {
        UnitController* unit = body->Unit();
        if (unit && unit->Record().Id() == visiting->Info().VisitorUnit()) visitors.emplace_back(body, unit);
    }
    std::vector<engine::Task<>> walks;
    walks.reserve(visitors.size());
    for (auto& [body, unit] : visitors) {
        for (engine::Component* component : body->Object().GetComponents<engine::Component>()) {
            if (!KeptWhileLeaving(*component)) component->SetEnabled(false);
        }
        walks.push_back(CollectAsync(body, unit, token));
    }
    co_await engine::WhenAll(std::move(walks));
    if (token.IsCancellationRequested()) co_return;
    Departure();
}

engine::Task<> VisitingView::CollectAsync(engine::Handle<UnitView> body, UnitController* unit,
                                          engine::CancellationToken token) {
    std::exception_ptr error;
    try {
        engine::SceneObject* place = spawnPlace ? spawnPlace.Get() : &Object();
        if (UnitView* walker = body.Get()) {
            // The visitors all make for one spot, where those in front would hold the others off for ever:
            // one a body's width from it has reached the vehicle.
            if (engine::NavAgent* agent = walker->Agent() ? walker->Agent()->Agent() : nullptr)
                agent->SetStoppingDistance(std::max(agent->StoppingDistance(), 2 * agent->Radius()));
            co_await walker->GoAsync(place, glm::vec3(0.0f), MoveSpeed::Run);
        }
    } catch (const engine::OperationCanceled&) {
        // Stopped on its way all the same: it is taken away where it stands.
    } catch (...) {
        error = std::current_exception();
    }
    // The vehicle is gone: the visitor stays until the scene goes.
    if (token.IsCancellationRequested()) co_return;
    if (error) engine::Log::Exception(error, Object().ScenePath());
    if (IsPresent(*units, unit)) units->Remove(*unit);
}

}  // namespace bw
