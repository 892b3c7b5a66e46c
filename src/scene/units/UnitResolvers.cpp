/*
 * Lets a wrapped resolver or a clip of its own come into play only while the acting unit has a
 * trait or wishes an intent. The four resolvers work alike: injection fetches the controller to
 * ask, and TryResolve empties the outputs, tests the gate and only then lets the base class
 * choose. The trait pair shares its test and text through TraitResolverExtensions, the intent pair
 * shares WishesNow. Until injection the controller pointers are null, which keeps the gate shut.
 */
#include "scene/units/UnitResolvers.h"

#include "engine/di/Container.h"
#include "logic/profiles/IntentsController.h"
#include "logic/profiles/ProfilesController.h"
#include "logic/units/UnitController.h"
#include "scene/interaction/IAction.h"
#include "scene/units/UnitRecordOwner.h"
#include "scene/units/UnitView.h"

namespace bw {

namespace {

// Needs an intent, a controller and an actor that is a body with a unit; if one is lacking the
// answer is false. The controller is asked anew at each call, so a wish that has ended shuts the
// gate at the next resolve.
bool WishesNow(const IntentsController* intents, const IAction& action, const IntentId* intent) {
    auto* body = dynamic_cast<UnitView*>(&action.ActorView());
    return intent && intents && body && body->Unit() && intents->Has(*body->Unit(), intent);
}

// Emptied before the gate is tested, so a refusal does not leave the caller with the clip or
// winner of an earlier resolver.
void Clear(std::shared_ptr<engine::AnimationClip>& clip, const IAnimationResolver*& winner) {
    clip.reset();
    winner = nullptr;
}

}  // namespace

bool TraitResolverExtensions::Check(const ITraitResolver& resolver, const IAction& action) {
    const ProfilesController* profiles = resolver.Profiles();
    // The pointer is tested first because HasTrait takes the controller by reference.
    return profiles && UnitRecordOwner::HasTrait(*profiles, action.ActorView(), resolver.TraitId());
}

std::string TraitResolverExtensions::Text(const ITraitResolver& resolver, const std::string& base) {
    const bw::TraitId* trait = resolver.TraitId();
    // With the text id "Calm" and the base text "Idle" this gives "Calm[Idle]".
    return (trait ? trait->ToLocalizationId() : std::string("TraitNull")) + "[" + base + "]";
}

bool TraitResolver::TryResolve(const IAction& action, std::shared_ptr<engine::AnimationClip>& clip,
                               const IAnimationResolver*& winner) const {
    Clear(clip, winner);
    // A shut gate stops the expression here: the wrapped resolver is not asked and both outputs
    // stay empty.
    return TraitResolverExtensions::Check(*this, action) && ResolverBase::TryResolve(action, clip, winner);
}

void TraitResolver::Inject(engine::Container& container) {
    profiles = container.TryResolve<ProfilesController>();
    trait.Report("TraitResolver", UnitRecordOwner::Name(container), "trait");
}

std::string TraitResolver::ToString() const {
    return TraitResolverExtensions::Text(*this, ResolverBase::ToString());
}

void TraitResolver::Fields(engine::FieldVisitor& v) {
    ResolverBase::Fields(v);
    trait.Visit(v, "trait");
}

bool TraitAnimationResolver::TryResolve(const IAction& action, std::shared_ptr<engine::AnimationClip>& clip,
                                        const IAnimationResolver*& winner) const {
    Clear(clip, winner);
    return TraitResolverExtensions::Check(*this, action) &&
           AnimationResolverBase::TryResolve(action, clip, winner);
}

void TraitAnimationResolver::Inject(engine::Container& container) {
    profiles = container.TryResolve<ProfilesController>();
    trait.Report("TraitAnimationResolver", UnitRecordOwner::Name(container), "trait");
}

std::string TraitAnimationResolver::ToString() const {
    return TraitResolverExtensions::Text(*this, AnimationResolverBase::ToString());
}

void TraitAnimationResolver::Fields(engine::FieldVisitor& v) {
    AnimationResolverBase::Fields(v);
    trait.Visit(v, "trait");
}

bool IntentResolver::TryResolve(const IAction& action, std::shared_ptr<engine::AnimationClip>& clip,
                                const IAnimationResolver*& winner) const {
    Clear(clip, winner);
    // The intent may be null, which WishesNow answers with false before the controller is asked.
    return WishesNow(intents, action, intent.Get()) && ResolverBase::TryResolve(action, clip, winner);
}

void IntentResolver::Inject(engine::Container& container) {
    intents = container.TryResolve<IntentsController>();
    intent.Report("IntentResolver", UnitRecordOwner::Name(container), "intent");
}

void IntentResolver::Fields(engine::FieldVisitor& v) {
    ResolverBase::Fields(v);
    intent.Visit(v, "intent");
}

bool IntentAnimationResolver::TryResolve(const IAction& action, std::shared_ptr<engine::AnimationClip>& clip,
                                         const IAnimationResolver*& winner) const {
    Clear(clip, winner);
    return WishesNow(intents, action, intent.Get()) &&
           AnimationResolverBase::TryResolve(action, clip, winner);
}

void IntentAnimationResolver::Inject(engine::Container& container) {
    intents = container.TryResolve<IntentsController>();
    intent.Report("IntentAnimationResolver", UnitRecordOwner::Name(container), "intent");
}

void IntentAnimationResolver::Fields(engine::FieldVisitor& v) {
    AnimationResolverBase::Fields(v);
    intent.Visit(v, "intent");
}

}  // namespace bw
