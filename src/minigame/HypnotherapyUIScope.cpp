/*
 * Fills the container of the mini-game's scene from the lists set on the component: objects
 * already there, templates, and templates to be copied into the scene. Configure also registers
 * the modals controller, bound to this scene, and the factory that couples entity infos with their
 * indicators. Once the container is built, the controller is resolved and kept as a plain pointer
 * until the scope is destroyed.
 */
#include "minigame/HypnotherapyUIScope.h"

#include "data/quests/IEntityInfo.h"
#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/World.h"
#include "framework/managers/CoupleFactory.h"
#include "scene/InjectableKinds.h"
#include "ui/modals/CanvasModal.h"
#include "ui/modals/IEntityIndicator.h"
#include "ui/modals/ModalsController.h"

namespace bw::minigame {

void HypnotherapyUIScope::Fields(engine::FieldVisitor& v) {
    v("injectables", injectables);
    v("templates", templates);
    v("instantiateTemplates", instantiateTemplates);
    v("modulesModals", modulesModals);
    v("modalsInfo", modalsInfo);
}

void HypnotherapyUIScope::Awake() {
    // Every component of the scene gets its services from here, the location's through the parent.
    for (engine::SceneObject* root : Object().GetScene().Roots()) AddAutoInject(*root);
    // The base class wakes last, so the scene's roots are already listed for injection when it
    // does its work.
    LifetimeScope::Awake();
}

void HypnotherapyUIScope::Configure(engine::ContainerBuilder& builder) {
    for (const auto& listed : injectables) {
        if (engine::Component* component = listed.Get()) InjectableKinds::Register(builder, *component);
    }
    for (const auto& listed : templates) {
        if (engine::Component* component = listed.Get())
            InjectableKinds::RegisterAsItself(builder, *component);
    }
    for (const engine::TemplateRef& source : instantiateTemplates) {
        // An empty reference gives no copy and is skipped.
        engine::SceneObject* copy = source ? source->Instantiate(GetWorld(), nullptr) : nullptr;
        if (!copy) continue;
        // The copy may start in another scene; it is moved so that it belongs to the one this
        // scope serves.
        if (&copy->GetScene() != &Object().GetScene()) GetWorld().MoveToScene(*copy, Object().GetScene());
        // Awake lists the roots present at that moment, so a copy made here has to be added by
        // itself.
        AddAutoInject(*copy);
        for (size_t i = 0; i < copy->ComponentCount(); ++i)
            InjectableKinds::RegisterAsItself(builder, copy->ComponentAt(i));
    }
    if (modalsInfo) builder.RegisterInstance(modalsInfo.Shared());
    builder
        .RegisterEntryPoint<ModalsController<CanvasModal>>([this](engine::Container& container) {
            return std::make_shared<ModalsController<CanvasModal>>(container, GetWorld(),
                                                                   Object().GetScene());
        })
        .As<IModalsController, ModalsController<CanvasModal>>();
    CoupleFactory<IEntityInfo, IEntityIndicator>::RegisterCoupleFactory(builder);
    // Resolving has to wait for the finished container; during Configure there are only
    // registrations.
    builder.RegisterBuildCallback(
        [this](engine::Container& container) { modals = &container.Resolve<IModalsController>(); });
}

void HypnotherapyUIScope::OnDestroy() {
    // Cleared before the base class shuts the scope down, so the pointer does not outlast the
    // controller it refers to.
    modals = nullptr;
    LifetimeScope::OnDestroy();
}

}  // namespace bw::minigame
