/*
 * Swaps a unit's item props whenever its animator reports another item clip; without that animator
 * on the object, nothing is subscribed.
 */
#include "scene/units/UnitTemplateByAnimation.h"

#include "scene/units/UnitAnimatorController.h"

namespace bw {

void UnitTemplateByAnimation::Awake() {
    TemplateByAnimation::Awake();
    auto* animator = GetComponent<UnitAnimatorController>();
    if (animator == nullptr) return;
    itemChanged = animator->OnItemAnimationChanged.Subscribe(
        [this](const std::shared_ptr<engine::AnimationClip>& clip) { SetItemTemplates(clip); });
}

void UnitTemplateByAnimation::SetItemTemplates(const std::shared_ptr<engine::AnimationClip>& clip) {
    // Released before the list is overwritten, since the list alone tells which props were in use.
    for (TemplateInfo* info : itemTemplates) Release(*info);
    itemTemplates = GetTemplates(clip.get());
    for (TemplateInfo* info : itemTemplates) Use(*info);
}

}  // namespace bw
