/*
 * Lets the feedback screen be offered when the base offer, the archived quests and the controller
 * all agree. SaveImpression starts the cooldown that TryGet later tests, so one showing holds back
 * the next.
 */
#include "ui/shop/feedback/FeedbackOffer.h"

#include "engine/di/Container.h"
#include "logic/quests/QuestsController.h"
#include "ui/modals/ModalsInfo.h"
#include "ui/shop/ModalData.h"
#include "ui/shop/feedback/FeedbackController.h"

namespace bw {

void FeedbackOffer::Inject(engine::Container& container) {
    OfferModal::Inject(container);
    modalsInfo = container.TryResolve<ModalsInfo>();
    quests = container.TryResolve<QuestsController>();
}

bool FeedbackOffer::TryGet(const OfferInfo*& offer) {
    // The offer is written before the checks, so it may be set although the result is false;
    // callers have to go by the result.
    offer = CurrentOffer();
    if (!offer || !IsAllowed()) return false;
    if (!quests || quests->ArchivedQuestCount() <= 0) return false;
    FeedbackController* controller = FeedbackController::Instance();
    return controller && !controller->IsCooldown() && controller->KeepShow();
}

ModalData FeedbackOffer::GetData() {
    return ModalData(FindOfferScreen(modalsInfo, Name), {});
}

void FeedbackOffer::SaveImpression() {
    OfferModal::SaveImpression();
    if (FeedbackController* controller = FeedbackController::Instance()) controller->SetIsCooldown(true);
}

}  // namespace bw
