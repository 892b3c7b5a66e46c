#pragma once

#include <memory>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/assets/AssetRef.h"

namespace bw::engine {

// An override table: a controller whose states play other clips in place of some of their own (the
// placeholder clips "Action" or "Item" of a location stand for whatever an object plays now). Made from
// JSON, or at run time per object over an existing controller or table.
class AnimatorOverrideController final : public RuntimeAnimatorController {
public:
    struct Override {
        AssetRef<AnimationClip> original;
        AssetRef<AnimationClip> replacement;
        void Fields(FieldVisitor& v);
    };

    AnimatorOverrideController() = default;
    // Over `base`; when `base` is itself a table, over its controller with a copy of its overrides.
    explicit AnimatorOverrideController(std::shared_ptr<RuntimeAnimatorController> base);

    const AnimatorController* Controller() const override;
    const AnimationClip* Resolve(const AnimationClip* clip) const override;
    uint64_t Version() const override { return version + (base ? base->Version() : 0); }

    // Plays `replacement` where the controller names `original` (nullptr: the original again).
    void Set(const std::shared_ptr<AnimationClip>& original, std::shared_ptr<AnimationClip> replacement);
    // The replacement of `original`, or nullptr.
    AnimationClip* Get(const AnimationClip* original) const;
    const std::vector<Override>& Overrides() const { return overrides; }

    void Fields(FieldVisitor& v) override;

private:
    AssetRef<RuntimeAnimatorController> base;
    std::vector<Override> overrides;
    uint64_t version = 0;
};

}  // namespace bw::engine
