/*
 * Ties a module's lock and floating sign to one research, picked once at scene start. Start finds
 * that research, adds the lock and subscribes to finishes; OnFinished then serves both as the
 * first refresh and as the event handler, either showing the sign or taking down lock, sign and
 * subscription. A null `targetResearch` means that the part has nothing to do, and the handlers
 * test for it before using it. Injection has to come before Start, which gives up without the
 * researches controller.
 */
#include "scene/modules/ResearchableModule.h"

#include "data/research/ModuleResearchInfo.h"
#include "data/research/ResearchesInfo.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/objects/HandleField.h"
#include "engine/reflect/VectorField.h"
#include "logic/locations/LocationController.h"
#include "logic/modules/ModuleController.h"
#include "logic/research/ResearchesController.h"
#include "scene/LocationView.h"
#include "scene/ModuleView.h"
#include "scene/modules/ModuleResearchView.h"
#include "scene/modules/UpgradableModule.h"

namespace bw {

void ResearchableModule::Inject(engine::Container& scope) {
    container = &scope;
    researches = scope.TryResolve<ResearchesController>();
    researchesInfo = scope.TryResolve<ResearchesInfo>();
    location = scope.TryResolve<LocationController>();
    locationView = scope.TryResolve<LocationView>();
}

void ResearchableModule::Fields(engine::FieldVisitor& v) {
    v("lockOverlayOffset", lockOverlayOffset);
    v("researchViewTemplate", researchViewTemplate);
    v("unlockedModules", unlockedModules);
}

ModuleResearchView* ResearchableModule::ResearchView() const {
    return sign.Get<ModuleResearchView>();
}

void ResearchableModule::Awake() {
    moduleView = Object().GetComponent<ModuleView>();
    upgradableModule = Object().GetComponent<UpgradableModule>();
}

// Scans the records in their listed order and stops at the first match. The out parameter is
// cleared first, so a false result leaves it null.
bool ResearchableModule::IsResearchable(std::shared_ptr<const ModuleResearchInfo>& researchInfo) const {
    researchInfo = nullptr;
    ModuleView* view = moduleView.Get();
    if (!researchesInfo || !view || !view->Module()) return false;
    for (const auto& record : researchesInfo->All()) {
        auto research = std::dynamic_pointer_cast<const ModuleResearchInfo>(record);
        if (!research || research->Module() != view->Module()->Descriptor()) continue;
        // A research of another location names a module of that location, even under the same descriptor.
        if (location && research->LocationId() && research->LocationId() != location->Id()) continue;
        researchInfo = research;
        return true;
    }
    return false;
}

void ResearchableModule::Start() {
    // The order of the tests matters: IsResearchable fills `targetResearch`, which the last test
    // dereferences. A research that is already done also ends here, so the modules it opens are
    // not upgraded again at a later scene start.
    if (!researches || !IsResearchable(targetResearch) || researches->IsResearched(targetResearch->Id())) {
        targetResearch = nullptr;
        return;
    }
    // The research id's name is the key of the lock, and OnFinished must remove it under the same
    // name.
    if (UpgradableModule* upgradable = upgradableModule.Get())
        upgradable->Locking().Add(targetResearch->Id()->Name());
    finished = researches->OnResearchFinished().Subscribe([this](const IResearchInfo& r) { OnFinished(r); });
    // The first refresh, made by hand because the subscription reports finishes only; with the
    // research still open it ends in ShowSign.
    OnFinished(*targetResearch);
}

void ResearchableModule::OnDestroy() {
    // Both callbacks capture `this`, so they must not outlive the component.
    finished.Reset();
    signTapped.Reset();
}

void ResearchableModule::OnFinished(const IResearchInfo& research) {
    // The event carries whichever research finished, so those of other modules are dropped here by
    // id.
    if (!targetResearch || research.Id() != targetResearch->Id()) return;
    if (researches->IsResearched(targetResearch->Id())) {
        // The research's controller built the module itself; only the lock and the modules the research
        // also opens are this part's.
        if (UpgradableModule* upgradable = upgradableModule.Get())
            upgradable->Locking().Remove(targetResearch->Id()->Name());
        for (const auto& unlocked : unlockedModules) {
            ModuleView* view = unlocked.Get();
            if (view && view->Module()) view->Module()->Upgrade();
        }
        HideSign();
        // Ends the listening, so that a further event cannot upgrade the unlocked modules a second
        // time.
        finished.Reset();
        return;
    }
    ShowSign();
}

void ResearchableModule::ShowSign() {
    // An existing sign is kept, along with the tap subscription made for it.
    if (researchViewTemplate.empty() || sign.Object()) return;
    if (!sign.Make(*this, container, researchViewTemplate,
                   [this](engine::ContainerBuilder& builder) { builder.RegisterInstance(*this); }))
        return;
    if (ModuleResearchView* view = ResearchView())
        signTapped = view->OnLockViewInteract.Subscribe([this] { CallInteract(); });
}

void ResearchableModule::HideSign() {
    // The tap subscription goes before the view whose event it listens to.
    signTapped.Reset();
    sign.Destroy(*this);
}

void ResearchableModule::CallInteract() {
    if (!targetResearch || !researches) return;
    if (researches->IsResearching(targetResearch->Id()) || researches->IsResearched(targetResearch->Id()))
        return;
    const std::vector<ModuleView*>* bureaus = nullptr;
    bool ownedBureau = false;
    if (locationView && researchesInfo && locationView->TryGet(researchesInfo->ModuleId(), bureaus)) {
        // One owned bureau is enough: for three bureaus owned as false, true, false the result is
        // true. If the lookup finds none, it stays false and the tap leads to OnAreaInteract.
        for (ModuleView* bureau : *bureaus) ownedBureau = ownedBureau || bureau->IsOwned();
    }
    if (ownedBureau) {
        OnOwnedBureauInteract.Raise();
    } else if (ModuleView* view = moduleView.Get()) {
        OnAreaInteract.Raise(*view, *this);
    }
}

}  // namespace bw
