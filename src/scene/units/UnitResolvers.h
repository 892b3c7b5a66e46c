#pragma once

#include <memory>
#include <string>

#include "data/profiles/IntentId.h"
#include "data/profiles/TraitId.h"
#include "engine/di/IInjectable.h"
#include "scene/interaction/AnimationResolvers.h"
#include "scene/units/LenientId.h"

namespace bw {

class IntentsController;
class ProfilesController;

// A resolver gated by a trait of the acting patient; screens trace a playing clip back to its trait
// through the winner's parents.
class ITraitResolver {
public:
    virtual ~ITraitResolver() = default;
    virtual const bw::TraitId* TraitId() const = 0;
    virtual ProfilesController* Profiles() const = 0;
};

// A resolver gated by an intent the acting unit wishes now.
class IIntentResolver {
public:
    virtual ~IIntentResolver() = default;
    virtual const bw::IntentId* IntentId() const = 0;
};

class TraitResolverExtensions {
public:
    // False without services, for an actor that is no unit body or a unit without a profile; otherwise
    // whether the profile holds the resolver's trait.
    static bool Check(const ITraitResolver& resolver, const IAction& action);
    // The trait's text id, or "TraitNull", then "[", `base`, "]".
    static std::string Text(const ITraitResolver& resolver, const std::string& base);
};

// The wrapped resolver, for a patient with the trait.
class TraitResolver final : public ResolverBase, public ITraitResolver, public engine::IInjectable {
public:
    LenientId<bw::TraitId> trait;

    const bw::TraitId* TraitId() const override { return trait.Get(); }
    ProfilesController* Profiles() const override { return profiles; }

    bool TryResolve(const IAction& action, std::shared_ptr<engine::AnimationClip>& clip,
                    const IAnimationResolver*& winner) const override;
    void Inject(engine::Container& container) override;
    std::string ToString() const override;
    void Fields(engine::FieldVisitor& v) override;

private:
    ProfilesController* profiles = nullptr;
};

// Its clip, for a patient with the trait.
class TraitAnimationResolver final : public AnimationResolverBase,
                                     public ITraitResolver,
                                     public engine::IInjectable {
public:
    LenientId<bw::TraitId> trait;

    const bw::TraitId* TraitId() const override { return trait.Get(); }
    ProfilesController* Profiles() const override { return profiles; }

    bool TryResolve(const IAction& action, std::shared_ptr<engine::AnimationClip>& clip,
                    const IAnimationResolver*& winner) const override;
    void Inject(engine::Container& container) override;
    std::string ToString() const override;
    void Fields(engine::FieldVisitor& v) override;

private:
    ProfilesController* profiles = nullptr;
};

// The wrapped resolver, for a unit that wishes the intent now.
class IntentResolver final : public ResolverBase, public IIntentResolver, public engine::IInjectable {
public:
    LenientId<bw::IntentId> intent;

    const bw::IntentId* IntentId() const override { return intent.Get(); }

    bool TryResolve(const IAction& action, std::shared_ptr<engine::AnimationClip>& clip,
                    const IAnimationResolver*& winner) const override;
    void Inject(engine::Container& container) override;
    void Fields(engine::FieldVisitor& v) override;

private:
    IntentsController* intents = nullptr;
};

// Its clip, for a unit that wishes the intent now.
class IntentAnimationResolver final : public AnimationResolverBase,
                                      public IIntentResolver,
                                      public engine::IInjectable {
public:
    LenientId<bw::IntentId> intent;

    const bw::IntentId* IntentId() const override { return intent.Get(); }

    bool TryResolve(const IAction& action, std::shared_ptr<engine::AnimationClip>& clip,
                    const IAnimationResolver*& winner) const override;
    void Inject(engine::Container& container) override;
    void Fields(engine::FieldVisitor& v) override;

private:
    IntentsController* intents = nullptr;
};

}  // namespace bw
