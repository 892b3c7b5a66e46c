/*
 * Tests a body or an actor against the one condition a filter holds, and gives that condition as
 * text and as fields to visit. The filters by profile, trait and intent get their controller in
 * Inject and admit nobody until it is there. The self filter depends on Inject in the same way,
 * for the interactable it compares with.
 */
#include "scene/units/UnitFilters.h"

#include "engine/di/Container.h"
#include "framework/infos/ScriptableEnumEntry.h"
#include "logic/profiles/IntentsController.h"
#include "logic/profiles/ProfilesController.h"
#include "logic/units/UnitController.h"
#include "scene/interaction/IInteractable.h"
#include "scene/units/UnitRecordOwner.h"

namespace bw {

namespace {

// Falls back from the entry's name to the unknown name, and to "null" when that is empty too, so
// the text is not blank for want of an entry.
std::string NameOr(const ScriptableEnumEntry* entry, const std::string& unknown) {
    if (entry) return entry->Name();
    return unknown.empty() ? std::string("null") : unknown;
}

}  // namespace

bool UnitWithId::IsSatisfied(UnitView& unit) const {
    // A body can be without a unit, so that is ruled out before the record is read.
    return unit.Unit() != nullptr && unit.Unit()->Record().Id() == id;
}

std::string UnitWithId::ToString() const {
    return "UnitWithId[" + (id ? id->Name() : std::string("null")) + "]";
}

void UnitWithId::Fields(engine::FieldVisitor& v) {
    v("id", id);
}

bool UnitFromGroup::IsSatisfied(UnitView& unit) const {
    return unit.IsContained(group);
}

std::string UnitFromGroup::ToString() const {
    return "UnitFromGroup[" + (group ? group->Name() : std::string("null")) + "]";
}

void UnitFromGroup::Fields(engine::FieldVisitor& v) {
    v("group", group);
}

void UnitWithProfile::Inject(engine::Container& container) {
    profiles = container.TryResolve<ProfilesController>();
    profile.Report("UnitWithProfile", UnitRecordOwner::Name(container), "profile");
}

bool UnitWithProfile::IsSatisfied(UnitView& unit) const {
    ProfileController* controller = nullptr;
    // The order matters: without a profile nothing is looked up, and the controller is read only
    // after TryGet has succeeded.
    return profile.Get() && profiles && unit.Unit() && profiles->TryGet(*unit.Unit(), controller) &&
           controller->Info().Id() == profile.Get();
}

std::string UnitWithProfile::ToString() const {
    return "UnitWithProfile[" + NameOr(profile.Get(), profile.UnknownName()) + "]";
}

void UnitWithProfile::Fields(engine::FieldVisitor& v) {
    profile.Visit(v, "profile");
}

void UnitWithTait::Inject(engine::Container& container) {
    profiles = container.TryResolve<ProfilesController>();
    trait.Report("UnitWithTait", UnitRecordOwner::Name(container), "trait");
}

bool UnitWithTait::IsSatisfied(UnitView& unit) const {
    // Only the controller is checked here; the trait is passed on as it is, null included.
    return profiles && UnitRecordOwner::HasTrait(*profiles, unit, trait.Get());
}

std::string UnitWithTait::ToString() const {
    return "UnitWithTait[" + NameOr(trait.Get(), trait.UnknownName()) + "]";
}

void UnitWithTait::Fields(engine::FieldVisitor& v) {
    trait.Visit(v, "trait");
}

void IntentFilter::Inject(engine::Container& container) {
    intents = container.TryResolve<IntentsController>();
    intent.Report("IntentFilter", UnitRecordOwner::Name(container), "intent");
}

bool IntentFilter::IsSatisfied(UnitView& unit) const {
    return intent.Get() && intents && unit.Unit() && intents->Has(*unit.Unit(), intent.Get());
}

std::string IntentFilter::ToString() const {
    return "Intent[" + NameOr(intent.Get(), intent.UnknownName()) + "]";
}

void IntentFilter::Fields(engine::FieldVisitor& v) {
    intent.Visit(v, "intent");
}

void SelfFilter::Inject(engine::Container& container) {
    interactable = container.TryResolve<IInteractable>();
}

bool SelfFilter::IsSatisfied(IActorView& actor) const {
    if (!interactable) return false;
    // Both sides are addresses of the IActorView part, so equality means the same object. An
    // entity that is null or no actor casts to null, which equals no actor's address.
    return dynamic_cast<IActorView*>(interactable->Entity()) == &actor;
}

}  // namespace bw
