/*
 * Keeps one list of bodies in step with the units controller and answers lookups from it. Start
 * subscribes to the controller's events and then makes bodies for the units already there; after
 * that SpawnUnit adds entries and DespawnUnit takes them out, telling listeners as a view comes or
 * goes. Entries hold their views by handle, so the lookups test a view before they use it.
 */
#include "scene/units/UnitsView.h"

#include <algorithm>
#include <string>

#include "data/locations/LocationSlot.h"
#include "data/units/UnitsGroup.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Template.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/log/Log.h"
#include "engine/objects/World.h"
#include "foundation/ExtensionsList.h"
#include "logic/units/UnitController.h"
#include "logic/units/UnitsController.h"
#include "scene/interaction/PooledList.h"
#include "scene/units/ScreenOrder.h"
#include "scene/units/UnitView.h"

namespace bw {

UnitsView::~UnitsView() = default;

void UnitsView::Inject(engine::Container& scope) {
    container = &scope;
    units = scope.TryResolve<UnitsController>();
    locationSlot = scope.TryResolve<LocationSlot>();
}

void UnitsView::Start() {
    // A scene shown without its location's units (a preview of its modules) has no bodies to show.
    if (units == nullptr) return;
    removed = units->OnUnitRemoved.Subscribe([this](UnitController* unit) { DespawnUnit(unit); });
    added = units->OnUnitAdded.Subscribe([this](UnitController* unit) { SpawnUnit(unit); });
    for (UnitController* unit : units->All()) SpawnUnit(unit);
}

void UnitsView::OnDestroy() {
    // Both callbacks capture this, so they are dropped before the view goes.
    added.Reset();
    removed.Reset();
}

std::vector<UnitView*> UnitsView::UnitViews() const {
    std::vector<UnitView*> views;
    views.reserve(bodies.size());
    for (const Body& body : bodies) {
        if (UnitView* view = body.view.Get()) views.push_back(view);
    }
    return views;
}

bool UnitsView::TryGet(const UnitController& unit, UnitView*& view) const {
    const auto found = std::ranges::find(bodies, &unit, &Body::unit);
    // A unit without an entry and an entry whose view is gone look the same to the caller: null
    // and false.
    view = found == bodies.end() ? nullptr : found->view.Get();
    return view != nullptr;
}

void UnitsView::SpawnUnit(UnitController* unit) {
    if (unit == nullptr || container == nullptr ||
        std::ranges::find(bodies, unit, &Body::unit) != bodies.end())
        return;
    if (locationSlot) {
        // Without a location slot no unit counts as away, and this test is skipped.
        const auto saved = locationSlot->Units.Get(unit->Descriptor().ToString());
        if (saved && saved->HasModuleExpiration()) return;
    }
    const std::vector<std::string> templates = unit->Record().GetTemplates(unit->Record().Id());
    const std::string path = ExtensionsList::GetRandom(templates);
    auto* assets = GetWorld().Services().Find<engine::AssetDatabase>();
    const std::shared_ptr<const engine::Template> source =
        !path.empty() && assets ? assets->LoadTemplate(path) : nullptr;
    // An empty path, no asset database and a failed load all end here. No entry is stored, so a
    // later call for the same unit tries again.
    if (!source) {
        engine::Log::Error(unit->ToString() + " has no template to make its body from", Object().Name());
        return;
    }
    std::unique_ptr<engine::Container> scope = container->CreateChild(
        unit->Descriptor().ToString(),
        [unit](engine::ContainerBuilder& builder) { builder.RegisterInstance(*unit); });
    engine::SceneObject* copy = source->Instantiate(GetWorld(), &Object());
    if (copy == nullptr) return;
    try {
        scope->InjectObject(*copy);
    } catch (...) {
        // A failed injection is only logged; the copy still becomes the unit's body if it has a
        // UnitView.
        engine::Log::Exception(std::current_exception(), Object().Name());
    }
    UnitView* view = copy->GetComponent<UnitView>();
    if (view == nullptr) return;
    // Stored before the event is raised, so a listener that calls TryGet or UnitViews already
    // finds the new body.
    bodies.push_back({unit, engine::Handle<UnitView>(view), std::move(scope)});
    OnUnitViewAdded.Raise(*view);
}

void UnitsView::DespawnUnit(UnitController* unit) {
    const auto found = std::ranges::find(bodies, unit, &Body::unit);
    if (found == bodies.end()) return;
    // Moved out and erased first, so listeners no longer find the unit in the list, while the
    // local entry keeps the child scope alive until the object has been handed to Destroy.
    Body body = std::move(*found);
    bodies.erase(found);
    if (UnitView* view = body.view.Get()) {
        OnUnitViewWillRemove.Raise(*view);
        view->Release();
        GetWorld().Destroy(view->Object());
    }
}

bool UnitsView::TryGetSequent(const UnitView& anchor, UnitView*& sibling, bool next, const UnitsGroup* group,
                              bool allowRuntimeOnlyUnits) const {
    sibling = nullptr;
    PooledList<UnitView*> candidates;
    for (const Body& body : bodies) {
        UnitView* view = body.view.Get();
        if (view == nullptr || !view->IsContained(group)) continue;
        // The anchor passes through the same filters: a runtime-only anchor is not found below
        // unless such units are allowed. Without a units controller nothing counts as persisted.
        if (!allowRuntimeOnlyUnits && !(units && units->IsPersisted(*body.unit))) continue;
        candidates->push_back(view);
    }
    const auto at = std::ranges::find(*candidates, &anchor);
    if (at == candidates->end()) return false;
    PooledList<glm::vec3> positions;
    for (UnitView* view : *candidates) positions->push_back(view->Object().GetTransform().Position());
    PooledList<int> order;
    order->resize(positions->size());
    // Positions keep the order of the candidates, so indices match both ways: the third candidate
    // goes in as 2, and a result of 4 means the fifth. A negative result means there is no
    // sibling.
    const int found =
        ScreenOrder::Sibling(*positions, static_cast<int>(at - candidates->begin()), next, *order);
    if (found < 0) return false;
    sibling = (*candidates)[static_cast<size_t>(found)];
    return true;
}

}  // namespace bw
