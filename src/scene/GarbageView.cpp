/*
 * Keeps the items lying in the scene in step with the location's garbage. Start listens for new
 * garbage and places the saved amount, at once or when module registration ends. Both paths go
 * through Spawn, which picks a module and a template, then places, injects and shades the copy.
 * The item's OnCleaned leads to Despawn, which lowers the count and removes the object. Inject has
 * to run before Start, which does nothing without its results.
 */
#include "scene/GarbageView.h"

#include <algorithm>
#include <exception>

#include <glm/gtc/quaternion.hpp>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Template.h"
#include "engine/core/Random.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/objects/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "foundation/ExtensionsList.h"
#include "logic/locations/LocationController.h"
#include "logic/supplies/GarbageController.h"
#include "scene/GarbageItemView.h"
#include "scene/LocationView.h"
#include "scene/ModuleView.h"
#include "scene/modules/UsableModule.h"

namespace bw {

void GarbageView::Inject(engine::Container& scope) {
    container = &scope;
    locationView = scope.TryResolve<LocationView>();
    garbage = scope.TryResolve<GarbageController>();
}

void GarbageView::Fields(engine::FieldVisitor& v) {
    v("itemTemplates", itemTemplates);
    v("outsideModulesId", outsideModulesId);
    v("insideProperty", insideProperty);
    v("outsideProperty", outsideProperty);
}

void GarbageView::Start() {
    // A scene shown without its location's garbage has none to show.
    if (!garbage || !locationView || !container) return;
    spawned = garbage->OnGarbageSpawned.Subscribe([this] { Spawn(); });
    LocationController* location = locationView->Location();
    if (location && !location->IsRegistrationFinished()) {
        registration = location->OnRegistrationFinished().Subscribe([this] {
            // Dropped on the first call, so the saved items are placed once.
            registration.Reset();
            SpawnSaved();
        });
        return;
    }
    SpawnSaved();
}

void GarbageView::SpawnSaved() {
    // Spawn leaves the count alone, since these items are already in it. The first failure ends
    // the loop, so a missing module or template is logged once and not again for each saved item.
    const int32_t saved = garbage->GarbageCount().Value();
    for (int32_t spawned = 0; spawned < saved; ++spawned) {
        if (!Spawn()) return;
    }
}

std::vector<ModuleView*> GarbageView::OwnedUsableViews() const {
    std::vector<ModuleView*> views;
    for (ModuleView* view : locationView->ModuleViews()) {
        if (view->IsDestroying() || !view->IsOwned()) continue;
        // A view is listed once per UsableModule on it: with two on one view and one on another,
        // the list has three entries and the first view holds two of them. A view without one is
        // left out.
        for (size_t i = view->Object().GetComponents<UsableModule>().size(); i > 0; --i)
            views.push_back(view);
    }
    return views;
}

bool GarbageView::IsOutside(const ModuleView& view) const {
    return std::ranges::find(outsideModulesId, view.Id()) != outsideModulesId.end();
}

GarbageItemView* GarbageView::Spawn() {
    ModuleView* module = ExtensionsList::GetRandom(OwnedUsableViews());
    if (!module) {
        engine::Log::Warning("No owned usable module to put garbage at", Object().Name());
        return nullptr;
    }
    const std::string path = ExtensionsList::GetRandom(itemTemplates);
    auto* assets = GetWorld().Services().Find<engine::AssetDatabase>();
    // An empty path or a missing asset database leaves the source null, and the call ends in the
    // error branch below.
    const auto source = !path.empty() && assets ? assets->LoadTemplate(path) : nullptr;
    engine::SceneObject* copy = source ? source->Instantiate(GetWorld(), &Object()) : nullptr;
    GarbageItemView* item = copy ? copy->GetComponent<GarbageItemView>() : nullptr;
    if (!item) {
        engine::Log::Error("Garbage template '" + path + "' does not make a garbage item", Object().Name());
        // The copy is already in the world under this object, so one without a GarbageItemView
        // must be taken out again.
        if (copy) GetWorld().Destroy(*copy);
        return nullptr;
    }
    copy->SetName(module->Object().Name());
    engine::Transform& transform = copy->GetTransform();
    transform.SetPosition(module->GetFreeFloorPoint());
    // A random turn about the vertical axis: the item faces any way but stays upright.
    const float angle = glm::radians(engine::Random::Range(-180.0f, 180.0f));
    transform.SetRotation(glm::angleAxis(angle, glm::vec3(0, 1, 0)));
    try {
        container->InjectObject(*copy);
    } catch (...) {
        // A failed injection is logged and the item still appears and can be listed.
        engine::Log::Exception(std::current_exception(), Object().Name());
    }
    // Subscribed before OnItemSpawned is raised, so an item cleaned by one of its listeners is
    // still removed.
    cleaning[item] = item->OnCleaned.Subscribe([this, item] { Despawn(*item); });
    itemViews.emplace_back(item);

    const RendererProperty& shade = IsOutside(*module) ? outsideProperty : insideProperty;
    for (const engine::Handle<engine::Renderer>& handle : item->Renderers()) {
        engine::Renderer* renderer = handle.Get();
        if (!renderer) continue;
        // The block is read, changed and set back, so values already in it under other keys are
        // kept.
        engine::PropertyBlock block = renderer->GetPropertyBlock();
        block.SetFloat(shade.key, shade.value);
        renderer->SetPropertyBlock(std::move(block));
    }
    OnItemSpawned.Raise(*item);
    return item;
}

void GarbageView::Despawn(GarbageItemView& item) {
    cleaning.erase(&item);
    // The count stops at 0 even if it was lowered elsewhere in the meantime.
    garbage->GarbageCount().SetValue(std::max(0, garbage->GarbageCount().Value() - 1));
    // The item leaves the list before the shrink starts, so ItemViewsViews() does not show it
    // while its object still exists.
    std::erase_if(itemViews,
                  [&item](const engine::Handle<GarbageItemView>& held) { return held.Get() == &item; });
    engine::SceneObject& object = item.Object();
    auto* tweens = GetWorld().Services().Find<engine::TweenManager>();
    if (!tweens) {
        GetWorld().Destroy(object);
        return;
    }
    auto tween = engine::TransformTweens::Scale(*tweens, object, glm::vec3(0.0f), ShrinkSeconds);
    tween->SetEase(engine::Ease::InBack);
    // Held by handle because the object may be destroyed before the tween ends; Get() then gives
    // null and nothing is destroyed twice.
    const engine::Handle<engine::SceneObject> shrinking(object);
    engine::World* world = &GetWorld();
    tween->OnComplete([shrinking, world] {
        if (engine::SceneObject* gone = shrinking.Get()) world->Destroy(*gone);
    });
}

}  // namespace bw
