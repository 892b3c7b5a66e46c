/*
 * Start hides the object before it subscribes, so a report that came during the subscription could
 * still show it. Show compares addresses of Bonus rather than contents, and without a
 * BonusesController the object stays hidden.
 */
#include "scene/BonusView.h"

#include "engine/di/Container.h"
#include "logic/economy/BonusesController.h"
#include "logic/economy/IBonusController.h"

namespace bw {

void BonusView::Inject(engine::Container& container) {
    bonuses = container.TryResolve<BonusesController>();
}

void BonusView::Fields(engine::FieldVisitor& v) {
    v("bonus", bonus);
}

void BonusView::Start() {
    Object().SetActive(false);
    if (!bonuses) return;
    activated = bonuses->ListenActive([this](IBonusController* controller) { Show(controller); });
}

void BonusView::OnDestroy() {
    activated.Reset();
}

void BonusView::Show(IBonusController* controller) {
    if (controller && bonus && &controller->Info() == bonus) Object().SetActive(true);
}

}  // namespace bw
