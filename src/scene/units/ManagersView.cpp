/*
 * Connects bonuses to the characters they bring. When a bonus becomes active, the matching entry
 * raises its event, and Spawn answers by making a copy of the template under the first view of the
 * home module. Each copy is injected from its own child container, which is kept here together
 * with the others.
 */
#include "scene/units/ManagersView.h"

#include <exception>

#include <glm/gtc/quaternion.hpp>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/reflect/VectorField.h"
#include "logic/economy/BonusesController.h"
#include "logic/economy/IBonusController.h"
#include "scene/LocationView.h"
#include "scene/ModuleView.h"

namespace bw {

void ManagerActivateInfo::Fields(engine::FieldVisitor& v) {
    v("bonus", bonus);
    v("manager", manager);
    v("homeModule", homeModule);
}

void ManagerActivateInfo::Show(IBonusController* controller) {
    // Matched by the address of the bonus data, not by its name or contents.
    if (controller && bonus && &controller->Info() == bonus) onActivation.Raise(homeModule, manager);
}

void ManagersView::Fields(engine::FieldVisitor& v) {
    v("managers", managers);
}

void ManagersView::Inject(engine::Container& container) {
    resolver = &container;
    bonuses = container.TryResolve<BonusesController>();
    view = container.TryResolve<LocationView>();
}

void ManagersView::Start() {
    for (ManagerActivateInfo& info : managers) {
        // Subscribed ahead of the bonuses, because a bonus already active at the start has to find
        // this listener in place.
        subscriptions.push_back(info.onActivation.Subscribe(
            [this](const ModuleId* homeModule, const std::string& managerTemplate) {
                Spawn(homeModule, managerTemplate);
            }));
        if (!bonuses) continue;
        // The callback holds a reference into `managers`, so that vector must not grow, shrink or
        // be reordered while the subscriptions live.
        subscriptions.push_back(
            bonuses->ListenActive([&info](IBonusController* controller) { info.Show(controller); }));
    }
}

void ManagersView::OnDestroy() {
    subscriptions.clear();
}

void ManagersView::Spawn(const ModuleId* homeModule, const std::string& managerTemplate) {
    const std::vector<ModuleView*>* views = nullptr;
    // Several modules may share one id; the first view becomes the home.
    if (!view || !resolver || !view->TryGet(homeModule, views) || views->empty()) return;
    ModuleView* home = views->front();
    auto* assets = GetWorld().Services().Find<engine::AssetDatabase>();
    const auto source = assets && !managerTemplate.empty() ? assets->LoadTemplate(managerTemplate) : nullptr;
    if (!source) {
        engine::Log::Error("Template '" + managerTemplate + "' of '" + Object().Name() + "' is not found",
                           Object().Name());
        return;
    }
    // The child scope adds the home's view to what the location's container offers, so the
    // character's components can resolve the module they belong to.
    auto scope = resolver->CreateChild(
        Object().Name(), [home](engine::ContainerBuilder& builder) { builder.RegisterInstance(*home); });
    engine::SceneObject* copy = source->Instantiate(GetWorld(), &home->Object());
    if (!copy) return;
    copy->GetTransform().SetPosition(home->GetFreeFloorPoint());
    // The quaternion takes w first, so this is the identity: no rotation.
    copy->GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // A failed injection is logged and goes no further; the copy stays in the scene, and its scope
    // is kept and counted too.
    try {
        scope->InjectObject(*copy);
    } catch (...) {
        engine::Log::Exception(std::current_exception(), Object().Name());
    }
    scopes.push_back(std::move(scope));
}

}  // namespace bw
