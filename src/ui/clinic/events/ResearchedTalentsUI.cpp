/*
 * Queues talents as their research finishes and gives them out one by one as pop-up arguments.
 * Inject fetches the collaborators and ends in Init, which starts the listening; from then on
 * Finished fills the queue at its back. TryGet only tells whether a pop-up is due and takes
 * nothing, while GetData removes the front entry, so each call to it uses up one talent.
 */
#include "ui/clinic/events/ResearchedTalentsUI.h"

#include <optional>

#include "core/remote/RemoteBalanceKeysInfo.h"
#include "data/research/TalentResearchInfo.h"
#include "engine/di/Container.h"
#include "framework/extensions/To.h"
#include "logic/research/ResearchesController.h"
#include "scene/LocationView.h"
#include "scene/ModuleView.h"
#include "ui/modals/ModalArgument.h"
#include "ui/modals/ModalsInfo.h"
#include "ui/shop/ModalData.h"

namespace bw {

// The life reference is taken together with the pointer, so an entry can wait in the queue longer
// than its view exists and GetModuleView then gives null.
ResearchTalentInfo::ResearchTalentInfo(const TalentResearchInfo* talent, ModuleView* view, int32_t level)
    : talent(talent), view(view), viewLife(view ? view->Life() : engine::LifetimeRef()), level(level) {}

void ResearchedTalentsUI::Inject(engine::Container& container) {
    OfferModal::Inject(container);
    modalsInfo = container.TryResolve<ModalsInfo>();
    locationView = container.TryResolve<LocationView>();
    researches = container.TryResolve<ResearchesController>();
    keysInfo = container.TryResolve<RemoteBalanceKeysInfo>();
    // Comes last because Init reads keysInfo and researches.
    Init();
}

void ResearchedTalentsUI::Init() {
    // Dropping the old subscription first means a repeated call never listens twice, and one that
    // returns early below leaves nothing listening.
    finished.Reset();
    if (keysInfo) {
        KeyInfo* mode = nullptr;
        if (keysInfo->TryGet(TalentsMode, mode) && mode) {
            // A value that does not parse leaves the pop-up on.
            const std::optional<int32_t> value = To::Int(mode->Value());
            // A value of "0" returns here; "1" or a missing key goes on to subscribe.
            if (value && *value <= 0) return;
        }
    }
    if (!researches) return;
    finished = researches->OnResearchFinished().Subscribe(
        Listener<const IResearchInfo&>(ListenerKey::Of<&ResearchedTalentsUI::Finished>(this), Life(),
                                       [this](const IResearchInfo& research) { Finished(research); }));
}

void ResearchedTalentsUI::Finished(const IResearchInfo& research) {
    // Research of other kinds is reported through the same event and is passed over.
    const auto* talent = dynamic_cast<const TalentResearchInfo*>(&research);
    if (!talent) return;
    int32_t level = 0;
    researches->TryGetLevel(talent->Id(), level);
    ModuleView* view = nullptr;
    if (locationView && locationView->TryGet(talent->UnlockModuleDescription(), view) && view) {
        // The pop-up's effect grows it back.
        view->HideLevelView(level + 1);
    } else {
        view = nullptr;
    }
    completedTalentResearch.emplace_back(talent, view, level);
}

bool ResearchedTalentsUI::TryGet(const OfferInfo*& offer) {
    offer = CurrentOffer();
    // The offer is written even when the answer is false, so the caller must go by the result.
    return offer && !completedTalentResearch.empty() && IsAllowed();
}

ModalData ResearchedTalentsUI::GetData() {
    IModalsController::Arguments arguments;
    // With nothing waiting, the pop-up data carries no arguments. Otherwise the entry is handed
    // over before pop_front destroys it.
    if (!completedTalentResearch.empty()) {
        arguments.push_back(ModalArgument::Hold(completedTalentResearch.front()));
        completedTalentResearch.pop_front();
    }
    return ModalData(FindOfferScreen(modalsInfo, Name), std::move(arguments));
}

}  // namespace bw
