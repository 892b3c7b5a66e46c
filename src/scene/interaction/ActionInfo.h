#pragma once

#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/assets/AssetRef.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Handle.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "scene/interaction/IActorFilter.h"
#include "scene/interaction/IAnimationResolver.h"

namespace bw {

class ActionPath;
class IAction;
class IActorView;

// One activity of an interactable, configured with the scene: where the actor performs (at a place, or
// walking along a path with stops), the clips of
// actor and interactable with the resolver trees that choose them, and the filter of the actors it
// admits. Running actions are keyed by the record itself, so records are compared by identity.
class ActionInfo : public engine::IInjectable {
public:
    engine::Handle<engine::SceneObject> place;
    engine::Handle<ActionPath> path;
    engine::AssetRef<engine::AnimationClip> interactableAnimation;
    std::unique_ptr<IAnimationResolver> interactableAnimationResolver;
    engine::AssetRef<engine::AnimationClip> actorAnimation;
    std::unique_ptr<IAnimationResolver> actorAnimationResolver;
    std::unique_ptr<IActorFilter> filter;

    ActionInfo() = default;
    ActionInfo(ActionInfo&&) = default;
    ActionInfo& operator=(ActionInfo&&) = default;
    ~ActionInfo() override = default;

    // None when the interactable's own node stands for it.
    engine::SceneObject* Place() const { return place.Get(); }
    // None for an activity performed in one place.
    ActionPath* Path() const { return path.Get(); }
    const engine::AssetRef<engine::AnimationClip>& ActorAnimation() const { return actorAnimation; }

    // In real seconds: the actor clip's length, else the interactable clip's, else 1.
    virtual float Duration() const;
    bool MatchActor(IActorView& actor) const;

    // Without the resolver tree the answer is false; both outs are cleared first.
    bool TryGetActor(const IAction& action, std::shared_ptr<engine::AnimationClip>& clip,
                     const IAnimationResolver*& winner) const;
    bool TryGetInteractable(const IAction& action, std::shared_ptr<engine::AnimationClip>& clip,
                            const IAnimationResolver*& winner) const;

    // Gives a plain clip its default tree (the interactable's clip plays while the action makes progress,
    // the actor's while it is active), then injects the interactable's tree, the actor's tree and the
    // filter tree, each node before its children.
    void Inject(engine::Container& container) override;

    // "{actor tree}@{place} for {filter}".
    std::string ToString() const;

    void Fields(engine::FieldVisitor& v);
};

}  // namespace bw
