/*
 * Collects the rooms opened by finished area researches and hands them over as one offer. Finished
 * fills the list, TryGet reports whether there is something to present, and GetData packs the list
 * into modal arguments and empties it, so each collected room is delivered once.
 */
#include "ui/clinic/ResearchedAreasUI.h"

#include "data/research/ModuleResearchInfo.h"
#include "engine/di/Container.h"
#include "logic/research/ResearchesController.h"
#include "scene/LocationView.h"
#include "scene/ModuleView.h"
#include "ui/modals/ModalArgument.h"
#include "ui/modals/ModalsInfo.h"
#include "ui/shop/ModalData.h"

namespace bw {

ResearchedModulesInfo::ResearchedModulesInfo(const std::vector<ModuleView*>& views) {
    for (ModuleView* view : views) {
        // Each view is stored with its lifetime, so GetModule can tell a destroyed view without
        // touching the pointer. Null views are left out and do not count towards the indices.
        if (view) modules.emplace_back(view, view->Life());
    }
}

ModuleView* ResearchedModulesInfo::GetModule(size_t index) const {
    if (index >= modules.size() || !modules[index].second.IsAlive()) return nullptr;
    return modules[index].first;
}

void ResearchedAreasUI::Inject(engine::Container& container) {
    OfferModal::Inject(container);
    modalsInfo = container.TryResolve<ModalsInfo>();
    location = container.TryResolve<LocationView>();
    researches = container.TryResolve<ResearchesController>();
    Init();
}

void ResearchedAreasUI::Init() {
    if (!researches) return;
    finished = researches->OnResearchFinished().Subscribe(
        Listener<const IResearchInfo&>(ListenerKey::Of<&ResearchedAreasUI::Finished>(this), Life(),
                                       [this](const IResearchInfo& research) { Finished(research); }));
}

void ResearchedAreasUI::Finished(const IResearchInfo& research) {
    const auto* area = dynamic_cast<const ModuleResearchInfo*>(&research);
    ModuleView* view = nullptr;
    // Researches of other kinds end here, as do areas whose room has no view in this location;
    // neither the list nor the remembered area changes for them.
    if (!area || !location || !location->TryGet(area->Module(), view) || !view) return;
    researchedModuleViews.push_back(view);
    // The last finished area wins: the pop-up shows its teasers.
    researchedAreaInfo = std::make_shared<ModuleResearchInfo>(*area);
}

bool ResearchedAreasUI::TryGet(const OfferInfo*& offer) {
    // `offer` is written even when the answer is false, so callers must go by the return value.
    offer = CurrentOffer();
    return offer && !researchedModuleViews.empty() && IsAllowed();
}

ModalData ResearchedAreasUI::GetData() {
    const ModalInfo* info = FindOfferScreen(modalsInfo, Name);
    IModalsController::Arguments arguments;
    // The arguments take their copy of the views before the list is cleared below. After that
    // TryGet returns false until another area finishes.
    arguments.push_back(ModalArgument::Hold(ResearchedModulesInfo(researchedModuleViews)));
    if (researchedAreaInfo) arguments.push_back(ModalArgument::Share(researchedAreaInfo));
    researchedModuleViews.clear();
    researchedAreaInfo.reset();
    return ModalData(info, std::move(arguments));
}

}  // namespace bw
