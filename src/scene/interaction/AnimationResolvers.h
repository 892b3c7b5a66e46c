#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/assets/AssetRef.h"
#include "scene/interaction/IAnimationResolver.h"

namespace bw {

// A condition around one wrapped resolver: without one it yields nothing.
class ResolverBase : public IAnimationResolver {
public:
    std::unique_ptr<IAnimationResolver> resolver;

    // Wraps `wrapped` and becomes its parent.
    void SetResolver(std::unique_ptr<IAnimationResolver> wrapped);

    bool TryResolve(const IAction& action, std::shared_ptr<engine::AnimationClip>& clip,
                    const IAnimationResolver*& winner) const override;
    std::vector<IAnimationResolver*> Children() const override;
    std::string ToString() const override;
    void Fields(engine::FieldVisitor& v) override;
};

// A leaf of one clip: it yields the clip, when set, with itself as the winner.
class AnimationResolverBase : public IAnimationResolver {
public:
    engine::AssetRef<engine::AnimationClip> clip;

    AnimationResolverBase() = default;
    explicit AnimationResolverBase(engine::AssetRef<engine::AnimationClip> clip) : clip(std::move(clip)) {}

    bool TryResolve(const IAction& action, std::shared_ptr<engine::AnimationClip>& out,
                    const IAnimationResolver*& winner) const override;
    std::string ToString() const override;
    void Fields(engine::FieldVisitor& v) override;
};

// The wrapped resolver, while the action is active.
class ActiveResolver final : public ResolverBase {
public:
    bool TryResolve(const IAction& action, std::shared_ptr<engine::AnimationClip>& clip,
                    const IAnimationResolver*& winner) const override;
    std::string ToString() const override;
};

// The wrapped resolver, while the action makes progress.
class ProgressingResolver final : public ResolverBase {
public:
    bool TryResolve(const IAction& action, std::shared_ptr<engine::AnimationClip>& clip,
                    const IAnimationResolver*& winner) const override;
    std::string ToString() const override;
};

// Always its clip.
class AnimationResolver final : public AnimationResolverBase {
public:
    using AnimationResolverBase::AnimationResolverBase;
    std::string ToString() const override;
};

// Its clip while the action is active.
class ActiveAnimationResolver final : public AnimationResolverBase {
public:
    using AnimationResolverBase::AnimationResolverBase;
    bool TryResolve(const IAction& action, std::shared_ptr<engine::AnimationClip>& clip,
                    const IAnimationResolver*& winner) const override;
    std::string ToString() const override;
};

// Its clip while the action makes progress.
class ProgressingAnimationResolver final : public AnimationResolverBase {
public:
    using AnimationResolverBase::AnimationResolverBase;
    bool TryResolve(const IAction& action, std::shared_ptr<engine::AnimationClip>& clip,
                    const IAnimationResolver*& winner) const override;
    std::string ToString() const override;
};

// The progressing clip while the action makes progress, else the active clip while it is active.
class ProgressingThanActiveAnimationResolver final : public IAnimationResolver {
public:
    engine::AssetRef<engine::AnimationClip> progressing;
    engine::AssetRef<engine::AnimationClip> active;

    bool TryResolve(const IAction& action, std::shared_ptr<engine::AnimationClip>& clip,
                    const IAnimationResolver*& winner) const override;
    std::string ToString() const override;
    void Fields(engine::FieldVisitor& v) override;
};

// The first entry that yields a clip, in list order or, with `randomize`, in a shuffled order.
class PriorityResolver final : public IAnimationResolver {
public:
    bool randomize = false;
    std::vector<std::unique_ptr<IAnimationResolver>> list;

    // Appends `entry` and becomes its parent.
    void Add(std::unique_ptr<IAnimationResolver> entry);

    bool TryResolve(const IAction& action, std::shared_ptr<engine::AnimationClip>& clip,
                    const IAnimationResolver*& winner) const override;
    std::vector<IAnimationResolver*> Children() const override;
    std::string ToString() const override;
    void Fields(engine::FieldVisitor& v) override;
};

// One of its clips, drawn anew at every call.
class RandomAnimationResolver final : public IAnimationResolver {
public:
    std::vector<engine::AssetRef<engine::AnimationClip>> clips;

    bool TryResolve(const IAction& action, std::shared_ptr<engine::AnimationClip>& clip,
                    const IAnimationResolver*& winner) const override;
    std::string ToString() const override;
    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace bw
