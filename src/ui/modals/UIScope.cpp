/*
 * Wires the screens of one scene into a container and turns the scene's events into screens.
 * Configure runs while the container is still being described, so it only registers; Bind runs as
 * the build callback, when classes can be resolved, and sets the modal stack that the handlers
 * use. After that an intent of the location view or an archived quest arrives through a
 * subscription, and its handler picks a screen from modulesModals or by class and shows it.
 * OnDestroy undoes this in the order the handlers need.
 */
#include "ui/modals/UIScope.h"

#include "core/remote/RemoteBalanceKeysInfo.h"
#include "core/time/TimeController.h"
#include "data/economy/OffersSlot.h"
#include "data/economy/RemoteOffersInfo.h"
#include "data/quests/IEntityInfo.h"
#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/di/IInjectable.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/World.h"
#include "foundation/SingletonUtility.h"
#include "framework/managers/CoupleFactory.h"
#include "logic/locations/LocationController.h"
#include "logic/quests/QuestController.h"
#include "logic/quests/QuestsController.h"
#include "scene/InjectableKinds.h"
#include "scene/LocationView.h"
#include "scene/ModuleView.h"
#include "ui/clinic/ModuleConstructionModal.h"
#include "ui/clinic/ModuleUpgradeModal.h"
#include "ui/clinic/quests/ArchivedQuest.h"
#include "ui/clinic/quests/QuestArchiveModal.h"
#include "ui/modals/CanvasModal.h"
#include "ui/modals/IEntityIndicator.h"
#include "ui/modals/ModalsController.h"
#include "ui/shop/IOfferValidator.h"
#include "ui/shop/InputInactivityObserver.h"
#include "ui/shop/ModalsDelayObserver.h"
#include "ui/shop/OffersModalInfo.h"
#include "ui/shop/OffersTypeValidator.h"
#include "ui/shop/OffersUIController.h"
#include "ui/shop/OffersValidator.h"
#include "ui/shop/ScreensObserver.h"
#include "ui/tutorial/Scenarios.h"

namespace bw {

// The quoted keys name the fields to the visitor and need not follow a renamed member. The
// pointers and subscriptions are left out, since they are filled at run time.
void UIScope::Fields(engine::FieldVisitor& v) {
    v("injectables", injectables);
    v("templates", templates);
    v("instantiateTemplates", instantiateTemplates);
    v("modulesModals", modulesModals);
}

void UIScope::Configure(engine::ContainerBuilder& builder) {
    for (const auto& listed : injectables) {
        // A handle that yields no component is skipped, so an empty entry costs only itself.
        if (engine::Component* component = listed.Get()) InjectableKinds::Register(builder, *component);
    }
    for (const auto& listed : templates) {
        if (engine::Component* component = listed.Get())
            InjectableKinds::RegisterAsItself(builder, *component);
    }
    for (const engine::TemplateRef& source : instantiateTemplates) {
        engine::SceneObject* copy = source ? source->Instantiate(GetWorld(), nullptr) : nullptr;
        if (!copy) continue;
        // The copy is made without a parent and can land in a scene other than the scope's own, so
        // it is moved there before its components are registered.
        if (&copy->GetScene() != &Object().GetScene()) GetWorld().MoveToScene(*copy, Object().GetScene());
        for (size_t i = 0; i < copy->ComponentCount(); ++i)
            InjectableKinds::RegisterAsItself(builder, copy->ComponentAt(i));
    }
    // Both names are needed: Bind and the offers controller ask for the interface, while the delay
    // and screens observers resolve the concrete class.
    builder
        .RegisterEntryPoint<ModalsController<CanvasModal>>([this](engine::Container& container) {
            return std::make_shared<ModalsController<CanvasModal>>(container, GetWorld(),
                                                                   Object().GetScene());
        })
        .As<IModalsController, ModalsController<CanvasModal>>();
    RegisterOffers(builder);
    CoupleFactory<IEntityInfo, IEntityIndicator>::RegisterCoupleFactory(builder);
    // The tutorial's lessons, where the content has them (a scene shown without the game's content has none).
    if (SingletonUtility::HasResource(Scenarios::AssetPath())) {
        // The pointer is kept as well as registered, because Bind starts the lessons from it; when
        // it stays null, Bind skips that step.
        if (Scenarios* lessons = Scenarios::Instance()) {
            scenarios = lessons;
            builder.RegisterInstance(*lessons);
        }
    }
    // Nothing can be resolved from a builder, so all work that needs live objects waits for this
    // callback.
    builder.RegisterBuildCallback([this](engine::Container& container) { Bind(container); });
}

// Registers the chain behind OffersUIController: three observers feed OffersValidator, and the
// controller takes that, the type validator, the modal stack and the content's own validators. It
// is all or nothing, so whether OffersUIController is registered tells Bind whether the scene has
// offers.
void UIScope::RegisterOffers(engine::ContainerBuilder& builder) {
    // A scene shown without the game's slots and remote offers (a preview of its modules) pops up none.
    LifetimeScope* parent = FindParent();
    // The parent's container is asked because this scope's own is not built yet.
    if (!parent || !parent->GetContainer() || !HasOffers(*parent->GetContainer())) return;
    // The idle watch steps every frame; the rest of the pipeline is made once the scope is built.
    builder
        .RegisterEntryPoint<InputInactivityObserver>([this](engine::Container& c) {
            return std::make_shared<InputInactivityObserver>(GetWorld().Loop(),
                                                             GetWorld().Services().Find<engine::Input>(),
                                                             c.TryResolve<RemoteBalanceKeysInfo>());
        })
        .AsSelf();
    builder.Register<ModalsDelayObserver>([](engine::Container& c) {
        return std::make_shared<ModalsDelayObserver>(c.Resolve<ModalsController<CanvasModal>>(),
                                                     c.Resolve<OffersModalInfo>(),
                                                     c.Resolve<RemoteBalanceKeysInfo>());
    });
    builder.Register<ScreensObserver>([](engine::Container& c) {
        return std::make_shared<ScreensObserver>(c.Resolve<ModalsController<CanvasModal>>(),
                                                 c.Resolve<OffersModalInfo>());
    });
    builder.Register<OffersTypeValidator>([](engine::Container& c) {
        return std::make_shared<OffersTypeValidator>(c.Resolve<TimeController>(),
                                                     c.Resolve<RemoteOffersInfo>(), c.Resolve<OffersSlot>(),
                                                     c.Resolve<LocationController>());
    });
    builder.Register<OffersValidator>([](engine::Container& c) {
        return std::make_shared<OffersValidator>(c.Resolve<InputInactivityObserver>(),
                                                 c.Resolve<ModalsDelayObserver>(),
                                                 c.Resolve<ScreensObserver>());
    });
    builder.Register<OffersUIController>([](engine::Container& c) {
        std::vector<OffersUIController::Validator> validators;
        for (IOfferValidator* validator : c.ResolveAll<IOfferValidator>()) {
            // A validator may be a scene component, which can be destroyed while the controller
            // still holds its raw pointer, so its lifetime reference travels with it. A validator
            // of another kind gets a default-made reference.
            const auto* component = dynamic_cast<engine::Component*>(validator);
            validators.push_back({validator, component ? component->Life() : engine::LifetimeRef()});
        }
        return std::make_shared<OffersUIController>(c.Resolve<OffersValidator>(),
                                                    c.Resolve<OffersTypeValidator>(),
                                                    c.Resolve<IModalsController>(), std::move(validators));
    });
}

// These are the classes the factories of RegisterOffers resolve but this scope does not register
// itself. A factory that starts to resolve another such class needs it added here, or the pipeline
// would be registered in a scene that cannot build it.
bool UIScope::HasOffers(const engine::Container& container) {
    return container.IsRegistered<OffersModalInfo>() && container.IsRegistered<RemoteBalanceKeysInfo>() &&
           container.IsRegistered<RemoteOffersInfo>() && container.IsRegistered<OffersSlot>() &&
           container.IsRegistered<TimeController>() && container.IsRegistered<LocationController>();
}

// The subscriptions go first, because the handlers use modals without a null check and must not be
// called once it is cleared. The base class ends the scope last.
void UIScope::OnDestroy() {
    subscriptions.clear();
    modals = nullptr;
    offers = nullptr;
    scenarios = nullptr;
    LifetimeScope::OnDestroy();
}

// The order matters: the modal stack comes first because the handlers depend on it, then the
// listed components are injected, and only then are the events subscribed.
void UIScope::Bind(engine::Container& container) {
    modals = &container.Resolve<IModalsController>();
    for (const auto& listed : injectables) {
        // Listed components need not be injectable. The cast gives null for those, and also for an
        // empty handle, so one check covers both.
        if (auto* injectable = dynamic_cast<engine::IInjectable*>(listed.Get()))
            container.Inject(*injectable);
    }
    // Resolving the controller runs its factory, which in turn resolves the validators and through
    // them the observers.
    if (container.IsRegistered<OffersUIController>()) offers = &container.Resolve<OffersUIController>();
    if (auto* view = container.TryResolve<LocationView>()) {
        // Each listener carries the scope's Life() beside the raw pointer it captures, and a key
        // made from the handler and this scope.
        subscriptions.push_back(view->OnBuildIntent().Subscribe(
            Listener<ModuleView&>(ListenerKey::Of<&UIScope::OnBuildIntent>(this), Life(),
                                  [this](ModuleView& v) { OnBuildIntent(v); })));
        subscriptions.push_back(view->OnModuleIntent().Subscribe(
            Listener<ModuleView&>(ListenerKey::Of<&UIScope::OnModuleIntent>(this), Life(),
                                  [this](ModuleView& v) { OnModuleIntent(v); })));
        subscriptions.push_back(
            view->OnUpgradeIntent().Subscribe(Listener<ModuleView&, const ModuleId*, int32_t>(
                ListenerKey::Of<&UIScope::OnUpgradeIntent>(this), Life(),
                [this](ModuleView& v, const ModuleId* sub, int32_t level) {
                    OnUpgradeIntent(v, sub, level);
                })));
    } else {
        engine::Log::Error("The UI of a scene without a location view opens no screen for taps", ScopeName());
    }
    // A scene shown without the location's controllers (a preview of its modules) has no quests.
    if (auto* quests = container.TryResolve<QuestsController>()) {
        // The event hands over only the quest, so the lambda also captures the controller, whose
        // archived count the screen needs.
        subscriptions.push_back(quests->OnQuestArchived().Subscribe(Listener<QuestController&>(
            ListenerKey::Of<&UIScope::OnQuestArchived>(this), Life(),
            [this, quests](QuestController& quest) { OnQuestArchived(*quests, quest); })));
    }
    // Last, once the intents open their screens: the lessons start their loops over them.
    if (scenarios) scenarios->Init(container, GetWorld(), Life());
}

// Null entries are passed over. A null result means the kind has no entry: OnModuleIntent then
// opens nothing, while OnUpgradeIntent falls back to the common upgrade screen.
const IModuleModal* UIScope::Find(const ModuleView& view) const {
    for (const auto& entry : modulesModals) {
        if (entry && entry->Id() == view.Id()) return entry.get();
    }
    return nullptr;
}

// Construction uses one screen class for all modules, so no entry is looked up and the view itself
// tells the screen what to build.
void UIScope::OnBuildIntent(ModuleView& view) {
    modals->Show<ModuleConstructionModal>({ModalArgument::Of<ModuleView>(view)});
}

void UIScope::OnModuleIntent(ModuleView& view) {
    const IModuleModal* entry = Find(view);
    if (!entry || !entry->Info().Template()) return;
    // The view is not passed on here: what the screen gets comes from the entry alone, and an
    // entry without arguments opens its screen with an empty list.
    if (const auto* withArguments = dynamic_cast<const IModuleModalWithArguments*>(entry)) {
        modals->Show(entry->Info(), withArguments->Arguments());
    } else {
        modals->Show(entry->Info(), IModalsController::Arguments{});
    }
}

// Prefers the kind's own screen and else opens ModuleUpgradeModal. An entry whose info has no
// template counts as none, so such a kind still gets the common screen.
void UIScope::OnUpgradeIntent(ModuleView& view, const ModuleId* subModuleId, int32_t level) {
    const IModuleModal* entry = Find(view);
    ModuleUpgradeModal* screen = nullptr;
    if (entry && entry->Info().Template()) {
        // A room kind's own screen (the hypnotherapy room's) need not be an upgrade screen.
        IModal* shown = modals->Show(entry->Info(), {ModalArgument::Of<ModuleView>(view)});
        screen = shown ? shown->SceneObject().GetComponent<ModuleUpgradeModal>() : nullptr;
    } else {
        screen = modals->Show<ModuleUpgradeModal>({ModalArgument::Of<ModuleView>(view)});
    }
    // Without a sub-module the level goes unused. A screen that is not an upgrade screen left the
    // pointer null above and is shown without a highlight.
    if (subModuleId && screen) screen->Highlight(subModuleId, level);
}

void UIScope::OnQuestArchived(const QuestsController& quests, QuestController& quest) {
    // The screen gets a copy: the quest ends right after this. Its reward is paid now, in the step that
    // counts it archived, so that neither is saved without the other.
    const QuestArchiveModal* screen = modals->Show<QuestArchiveModal>(
        {ModalArgument::Hold(ArchivedQuest::Of(quest, quests.ArchivedQuestCount()))});
    // The copy was taken while the arguments were built, so paying cannot change what the screen
    // shows. The call is made whatever Show returned.
    QuestArchiveModal::Pay(screen, quest);
}

}  // namespace bw
