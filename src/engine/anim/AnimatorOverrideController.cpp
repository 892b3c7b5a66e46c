/*
 * Swaps clips through a table laid over another controller. The state machine comes from the base,
 * while Resolve looks a clip up here first and passes it on to the base when there is no
 * replacement.
 */
#include "engine/anim/AnimatorOverrideController.h"

#include <algorithm>

namespace bw::engine {

void AnimatorOverrideController::Override::Fields(FieldVisitor& v) {
    v("Original", original);
    v("Override", replacement);
}

// A table given as the base is flattened: its base and a copy of its entries are taken, so later
// Set calls on either table do not reach the other.
AnimatorOverrideController::AnimatorOverrideController(std::shared_ptr<RuntimeAnimatorController> over) {
    if (auto table = std::dynamic_pointer_cast<AnimatorOverrideController>(over)) {
        base = table->base;
        overrides = table->overrides;
    } else {
        base = AssetRef<RuntimeAnimatorController>(std::move(over));
    }
}

const AnimatorController* AnimatorOverrideController::Controller() const {
    return base ? base->Controller() : nullptr;
}

const AnimationClip* AnimatorOverrideController::Resolve(const AnimationClip* clip) const {
    // An entry with a null replacement counts as no entry, which is how Set with nullptr brings
    // back the base's clip.
    if (const AnimationClip* replacement = Get(clip)) return replacement;
    return base ? base->Resolve(clip) : clip;
}

void AnimatorOverrideController::Set(const std::shared_ptr<AnimationClip>& original,
                                     std::shared_ptr<AnimationClip> replacement) {
    if (!original) return;
    // Raised on every call with an original, even if the clip stays the same, so a user comparing
    // Version() knows to resolve again.
    ++version;
    auto found = std::find_if(overrides.begin(), overrides.end(),
                              [&](const Override& entry) { return entry.original.Get() == original.get(); });
    if (found == overrides.end()) {
        overrides.push_back(
            {AssetRef<AnimationClip>(original), AssetRef<AnimationClip>(std::move(replacement))});
    } else {
        found->replacement = AssetRef<AnimationClip>(std::move(replacement));
    }
}

AnimationClip* AnimatorOverrideController::Get(const AnimationClip* original) const {
    if (!original) return nullptr;
    for (const Override& entry : overrides) {
        if (entry.original.Get() == original) return entry.replacement.Get();
    }
    return nullptr;
}

void AnimatorOverrideController::Fields(FieldVisitor& v) {
    v("Controller", base);
    v("Overrides", overrides);
}

}  // namespace bw::engine
