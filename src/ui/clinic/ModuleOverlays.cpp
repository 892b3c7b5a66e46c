/*
 * Puts copies of UI templates over the rooms of one location, for the state found at start as well
 * as for later events. Start subscribes to construction, research and tap events; the overlay
 * handlers lead to Create, which opens a child container holding the objects a copy needs,
 * instantiates the template and injects the copy from that container. Inject has to run before
 * Start, which does nothing without a container and a location view. Subscriptions and child
 * containers stay in members until OnDestroy.
 */
#include "ui/clinic/ModuleOverlays.h"

#include "data/modules/ModuleId.h"
#include "data/modules/ModuleIds.h"
#include "data/research/ModuleResearchInfo.h"
#include "data/research/ResearchId.h"
#include "data/research/ResearchIds.h"
#include "data/research/ResearchesInfo.h"
#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/objects/World.h"
#include "logic/locations/LocationController.h"
#include "logic/modules/ModuleController.h"
#include "logic/research/ResearchesController.h"
#include "scene/LocationView.h"
#include "scene/ModuleView.h"
#include "scene/modules/ConstructableModule.h"
#include "scene/modules/ResearchableModule.h"
#include "ui/clinic/InteractLockedResearchOverlay.h"
#include "ui/clinic/ResearchAreasModal.h"
#include "ui/modals/IModalsController.h"

namespace bw {

ModuleOverlays::ModuleOverlays() = default;
ModuleOverlays::~ModuleOverlays() = default;

void ModuleOverlays::Fields(engine::FieldVisitor& v) {
    v("constructionOverlayTemplate", constructionOverlayTemplate);
    v("researchOverlayTemplate", researchOverlayTemplate);
    v("lockedResearchOverlay", lockedResearchOverlay);
}

// The container itself is kept because Create later opens child scopes from it. The other pointers
// are treated as optional and are checked before use.
void ModuleOverlays::Inject(engine::Container& scope) {
    container = &scope;
    researches = scope.TryResolve<ResearchesController>();
    researchesInfo = scope.TryResolve<ResearchesInfo>();
    locationView = scope.TryResolve<LocationView>();
    modals = scope.TryResolve<IModalsController>();
}

void ModuleOverlays::Start() {
    if (!locationView || !container) return;
    for (ConstructableModule* module : locationView->GetInteractableModules<ConstructableModule>()) {
        // One lambda serves both the event and the state at start. A false value is ignored, so
        // this layer never takes a construction overlay down itself.
        auto show = [this, module](bool allowed) {
            if (!allowed) return;
            Create(constructionOverlayTemplate, "Construction",
                   [module](engine::ContainerBuilder& builder) { builder.RegisterInstance(*module); });
        };
        subscriptions.push_back(module->OnAllowStartActionChanged.Subscribe(
            Listener<bool>(ListenerKey::Of<&ModuleOverlays::Start>(this), Life(), show)));
        // Called once by hand after subscribing, because a module that is already allowed to start
        // may raise no change event.
        show(module->AllowStartAction());
    }
    // Researches already running get their overlays here, since the start event subscribed to
    // below covers only those begun later.
    if (researches && researchesInfo && locationView->Location()) {
        std::vector<std::shared_ptr<ModuleResearchInfo>> records;
        if (researchesInfo->TryGet(locationView->Location()->Id(), records)) {
            for (const auto& record : records) {
                if (record && researches->IsResearching(record->Id())) ShowResearchOverlay(*record);
            }
        }
        subscriptions.push_back(researches->OnResearchStarted().Subscribe(Listener<const IResearchInfo&>(
            ListenerKey::Of<&ModuleOverlays::ShowResearchOverlay>(this), Life(),
            [this](const IResearchInfo& record) { ShowResearchOverlay(record); })));
    }
    // Views without a ResearchableModule get no tap listeners.
    for (ModuleView* view : locationView->ModuleViews()) {
        auto* researchable = view ? view->Object().GetComponent<ResearchableModule>() : nullptr;
        if (!researchable) continue;
        allResearchableModules.push_back(researchable);
        subscriptions.push_back(
            researchable->OnAreaInteract.Subscribe(Listener<ModuleView&, ResearchableModule&>(
                ListenerKey::Of<&ModuleOverlays::ShowResearchAreaOverlay>(this), Life(),
                [this](ModuleView& module, ResearchableModule& lock) {
                    ShowResearchAreaOverlay(module, lock);
                })));
        subscriptions.push_back(researchable->OnOwnedBureauInteract.Subscribe(
            Listener<>(ListenerKey::Of<&ModuleOverlays::ShowResearchAreasModal>(this), Life(),
                       [this] { ShowResearchAreasModal(); })));
    }
}

void ModuleOverlays::OnDestroy() {
    // Subscriptions are dropped first, so no event can add an overlay or scope while the
    // containers below are being emptied. The map holds plain pointers, so clearing it destroys no
    // overlay.
    subscriptions.clear();
    allResearchableModules.clear();
    createdLockedAreaOverlays.clear();
    overlayScopes.clear();
}

engine::SceneObject* ModuleOverlays::Create(
    const engine::TemplateRef& overlay, const std::string& name,
    const std::function<void(engine::ContainerBuilder&)>& registrations) {
    if (!overlay || !container) return nullptr;
    // The scope is a local owner until the copy exists, so a template that gives no object takes
    // its scope down with it.
    auto scope = container->CreateChild(name, registrations);
    engine::SceneObject* copy = overlay->Instantiate(GetWorld(), &Object());
    if (!copy) return nullptr;
    // An exception during injection is logged and goes no further, so one failing overlay does not
    // stop the loops in Start. The copy and its scope are still kept.
    try {
        scope->InjectObject(*copy);
    } catch (...) {
        engine::Log::Exception(std::current_exception(), Object().Name());
    }
    // Moved into the member because the scope would otherwise end with this call, while the copy's
    // components may still use what it gave them.
    overlayScopes.push_back(std::move(scope));
    return copy;
}

void ModuleOverlays::ShowResearchOverlay(const IResearchInfo& researchInfo) {
    // The start event carries any kind of research. One that is not a module research fails the
    // cast, and one for a module outside this location fails the lookup; both are ignored.
    const auto* area = dynamic_cast<const ModuleResearchInfo*>(&researchInfo);
    ModuleView* view = nullptr;
    if (!area || !locationView || !locationView->TryGet(area->Module(), view) || !view) return;
    ResearchesInfo::Record record;
    if (!researchesInfo || !researchesInfo->TryGet(area->Id(), record) || !record) return;
    Create(researchOverlayTemplate, "Research", [view, &record](engine::ContainerBuilder& builder) {
        builder.RegisterInstance(*view);
        builder.RegisterInstance(record);
    });
}

void ModuleOverlays::ShowResearchAreaOverlay(ModuleView& moduleView, ResearchableModule& researchableModule) {
    ModuleController* module = moduleView.Module();
    // The key is the module's name, or the scene object's name when there is no controller or
    // module id. Two rooms of one kind share a key, so after a tap on the first, a tap on the
    // second only calls Show on the copy already made.
    const std::string kind =
        module && module->Info().Module() ? module->Info().Module()->Name() : moduleView.Object().Name();
    if (auto found = createdLockedAreaOverlays.find(kind); found != createdLockedAreaOverlays.end()) {
        found->second->Show();
        return;
    }
    engine::SceneObject* copy = Create(lockedResearchOverlay, "LockedResearch",
                                       [&moduleView, &researchableModule](engine::ContainerBuilder& builder) {
                                           builder.RegisterInstance(moduleView);
                                           builder.RegisterInstance(researchableModule);
                                       });
    auto* overlay = copy ? copy->GetComponent<InteractLockedResearchOverlay>() : nullptr;
    // A failed creation is not remembered, so the next tap tries again.
    if (overlay) createdLockedAreaOverlays[kind] = overlay;
}

void ModuleOverlays::ShowResearchAreasModal() {
    if (modals) modals->Show<ResearchAreasModal>();
}

}  // namespace bw
