/*
 * Binds one text to one of the controller's totals: Start picks the event by the hard flag, and
 * each raise redraws from the matching total.
 */
#include "minigame/objects/RewardView.h"

#include "core/trade/IMoney.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/ui/UiText.h"
#include "minigame/objects/RewardControllerUI.h"
#include "ui/clinic/ClinicTexts.h"

namespace bw::minigame {

void RewardView::Fields(engine::FieldVisitor& v) {
    v("text", text);
}

void RewardView::Inject(engine::Container& container) {
    reward = container.TryResolve<RewardControllerUI>();
}

void RewardView::Start() {
    if (!reward) return;
    Event<>& update = hard ? reward->OnHardUpdate : reward->OnSoftUpdate;
    updated = update.Subscribe([this] { Redraw(); });
    // The event only tells of later changes, so the current total is drawn once here.
    Redraw();
}

void RewardView::OnDestroy() {
    updated.Reset();
}

void RewardView::Redraw() {
    // Fetched anew each time, since an update replaces the object.
    const MoneyRewardInfo& total = hard ? reward->HardRewardInfo() : reward->SoftRewardInfo();
    if (total.Money()) ClinicTexts::Write(text.Get(), total.Money()->Formatted());
}

}  // namespace bw::minigame
