/*
 * Shows what a purchase gave and closes on a tap. Start writes the reward's text to the label,
 * connects the close button and listens for the modal's hiding, so that the param targets are
 * hidden along with it.
 */
#include "ui/shop/PurchaseModal.h"

#include "data/economy/BonusRewardInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiText.h"
#include "logic/economy/TimeTravelRewardInfo.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/modals/IModal.h"
#include "ui/params/ParamsUITargetProvider.h"

namespace bw {

void PurchaseBonusIconInfo::Fields(engine::FieldVisitor& v) {
    v("bonus", bonus);
    v("color", color);
}

void PurchaseModal::Fields(engine::FieldVisitor& v) {
    v("rewardLabel", rewardLabel);
    v("iconInfos", iconInfos);
    v("closeButton", closeButton);
}

void PurchaseModal::Inject(engine::Container& container) {
    rewardInfo = container.TryResolve<IRewardInfo>();
    // Kept as a handle, so the hidden listener can tell whether the provider still exists.
    targetProvider = engine::Handle<ParamsUITargetProvider>(container.TryResolve<ParamsUITargetProvider>());
    modal = container.TryResolve<IModal>();
}

// Tries the special wordings first and falls back to the plain title, which also serves a bonus
// missing from iconInfos and a time travel reward with an empty result.
std::string PurchaseModal::RewardText(const IRewardInfo& reward) const {
    if (const auto* bonus = dynamic_cast<const BonusRewardInfo*>(&reward)) {
        for (const PurchaseBonusIconInfo& icon : iconInfos) {
            // Bonuses are matched by address. An entry with no bonus is skipped, or it would match
            // a reward whose bonus is null too.
            if (icon.bonus && icon.bonus == bonus->GetBonusInfo()) return reward.GetTitle(icon.color);
        }
    }
    if (const auto* travel = dynamic_cast<const TimeTravelRewardInfo*>(&reward)) {
        // The unset colour takes the style's dark positive colour.
        std::string result = travel->GetGeneratedResult(engine::Color::Clear());
        if (!result.empty()) return result;
    }
    return reward.GetTitle();
}

void PurchaseModal::Start() {
    engine::UiText* label = rewardLabel.Get();
    if (label && label->Get() && rewardInfo) label->Get()->SetText(RewardText(*rewardInfo));
    if (ButtonPlus* button = closeButton.Get() ? closeButton.Get()->Get() : nullptr) {
        close = button->OnClick.Connect([this] {
            if (modal) modal->Hide();
        });
    }
    if (modal) {
        // Called as the screen ends, with its components: the listener holds only the provider's handle.
        modal->ListenHidden(Listener<>([targets = targetProvider] {
            if (ParamsUITargetProvider* provider = targets.Get()) provider->HideAllTargets();
        }));
    }
}

}  // namespace bw
