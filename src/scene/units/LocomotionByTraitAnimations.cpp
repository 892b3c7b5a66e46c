/*
 * Replaces placeholder locomotion clips with those of a unit's trait. Loading sorts the records by
 * trait, Start finds the animator's overrides and the unit's profile, and from then on each trait
 * change runs Apply, which looks up a record by bisection and puts in its clips. The subscriptions
 * are made only when the overrides and the profile exist.
 */
#include "scene/units/LocomotionByTraitAnimations.h"

#include <algorithm>

#include "engine/di/Container.h"
#include "engine/reflect/VectorField.h"
#include "logic/profiles/ProfilesController.h"
#include "logic/units/UnitController.h"
#include "logic/units/UnitsController.h"
#include "scene/AnimationMocks.h"
#include "scene/units/UnitAnimatorController.h"
#include "scene/units/UnitView.h"

namespace bw {

namespace {

// No trait before any trait; traits by their text ids, ordinal.
bool Before(const TraitId* a, const TraitId* b) {
    // Two missing traits count as equal, which keeps this the strict ordering that sorting and
    // bisection require.
    if (a == nullptr || b == nullptr) return a == nullptr && b != nullptr;
    return a->ToLocalizationId() < b->ToLocalizationId();
}

}  // namespace

void LocomotionByTraitAnimations::TraitAnimations::Fields(engine::FieldVisitor& v) {
    trait.Visit(v, "trait");
    // A clip that is not there leaves its place to the placeholder, logged, rather than failing the scene.
    engine::VisitLenient(v, "idle", idle);
    engine::VisitLenient(v, "walk", walk);
    engine::VisitLenient(v, "run", run);
}

void LocomotionByTraitAnimations::SortRecords() {
    // Being stable, the sort keeps records of one trait in their stored order, and Find returns
    // the first of them.
    std::ranges::stable_sort(traitedAnimations, [](const TraitAnimations& a, const TraitAnimations& b) {
        return Before(a.trait.id, b.trait.id);
    });
}

const LocomotionByTraitAnimations::TraitAnimations* LocomotionByTraitAnimations::Find(
    const TraitId* trait) const {
    if (trait == nullptr) return nullptr;
    const auto found = std::ranges::lower_bound(
        traitedAnimations, trait, Before, [](const TraitAnimations& record) { return record.trait.id; });
    // The bisection yields the first record not ordered before `trait`, which may belong to
    // another trait or be the end, so the identity is checked as well.
    return found != traitedAnimations.end() && found->trait.id == trait ? &*found : nullptr;
}

void LocomotionByTraitAnimations::Inject(engine::Container& container) {
    mocks = container.TryResolve<AnimationMocks>();
    units = container.TryResolve<UnitsController>();
    profiles = container.TryResolve<ProfilesController>();
}

void LocomotionByTraitAnimations::Fields(engine::FieldVisitor& v) {
    v("traitedAnimations", traitedAnimations);
    // Find works only on sorted records, so loading has to restore the order whatever the scene
    // stored.
    if (v.IsLoading()) SortRecords();
}

void LocomotionByTraitAnimations::Start() {
    // Comes before the early returns, so that unknown trait names are reported even where the
    // component stays inert.
    for (const TraitAnimations& record : traitedAnimations)
        record.trait.Report("LocomotionByTraitAnimations", Object().Name(), "trait");
    auto* animator = GetComponent<UnitAnimatorController>();
    if (animator == nullptr || !animator->Overrides()) return;
    const UnitView* body = Object().GetComponentInParent<UnitView>();
    ProfileController* profile = nullptr;
    if (body == nullptr || body->Unit() == nullptr || profiles == nullptr ||
        !profiles->TryGet(*body->Unit(), profile) || profile == nullptr)
        return;
    overrides = animator->Overrides();
    unit = body->Unit();
    traitsChanged = profile->OnTraitsChanged.Subscribe([this](const ProfileController& p) { Apply(p); });
    // Applies the traits the unit already has; the subscription above covers later changes.
    Apply(*profile);
    if (units) {
        persisted = units->OnUnitPersisted.Subscribe([this](UnitController* changed, bool isPersisted) {
            // The event carries the unit it concerns, so those about other units are passed over.
            if (changed == unit && !isPersisted) ClearOverrides();
        });
    }
}

void LocomotionByTraitAnimations::OnDestroy() {
    traitsChanged.Reset();
    persisted.Reset();
}

void LocomotionByTraitAnimations::Apply(const ProfileController& profile) {
    // The profile's own order decides: with traits A and B that both have records, A's clips are
    // put in and B is not looked at.
    for (const auto& trait : profile.CurrentTraits()) {
        const TraitAnimations* record = trait && trait->Info() ? Find(trait->Info()->Id()) : nullptr;
        if (record == nullptr) continue;
        Put("Idle", record->idle);
        Put("Walk", record->walk);
        Put("Run", record->run);
        return;
    }
}

void LocomotionByTraitAnimations::Put(const char* mock, const engine::AssetRef<engine::AnimationClip>& clip) {
    // A clip the record lacks leaves its place as it was, so a record with only a walk clip
    // changes neither "Idle" nor "Run".
    if (!clip || !mocks || !overrides) return;
    if (auto original = mocks->Find(mock)) overrides->Set(original, clip.Shared());
}

void LocomotionByTraitAnimations::ClearOverrides() {
    if (!mocks || !overrides) return;
    for (const char* mock : MockNames) {
        if (auto original = mocks->Find(mock)) overrides->Set(original, nullptr);
    }
}

}  // namespace bw
