#pragma once

#include <array>
#include <memory>
#include <vector>

#include "data/profiles/TraitId.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/assets/AssetRef.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "scene/units/LenientId.h"

namespace bw {

class AnimationMocks;
class ProfileController;
class ProfilesController;
class UnitController;
class UnitsController;

// Lets a patient stand, walk and run its own way for its symptoms: on the body's animated object, beside
// its unit animator, it puts the clips of the first of the unit's traits that has a record here into the
// places of the scene's placeholder clips "Idle", "Walk" and "Run" (each only when the record has it), on
// every change of the traits; a trait change to traits without records keeps the clips, and a unit that
// stops being persistent gets the placeholders back. Inert without a unit animator, outside a body, or for
// a unit without a profile.
class LocomotionByTraitAnimations final : public engine::Component, public engine::IInjectable {
public:
    struct TraitAnimations {
        // An unknown trait leaves the record to no trait, logged when the component starts.
        LenientId<TraitId> trait;
        engine::AssetRef<engine::AnimationClip> idle;
        engine::AssetRef<engine::AnimationClip> walk;
        engine::AssetRef<engine::AnimationClip> run;

        void Fields(engine::FieldVisitor& v);
    };

    static constexpr std::array<const char*, 3> MockNames{"Idle", "Walk", "Run"};

    // Kept in the order of their traits: no trait first, then by the traits' text ids.
    std::vector<TraitAnimations> traitedAnimations;

    // Sorts the records after an edit.
    void SortRecords();
    // The record of `trait` by bisection; none without one.
    const TraitAnimations* Find(const TraitId* trait) const;

    void Inject(engine::Container& container) override;
    void Fields(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Apply(const ProfileController& profile);
    void ClearOverrides();
    void Put(const char* mock, const engine::AssetRef<engine::AnimationClip>& clip);

    const AnimationMocks* mocks = nullptr;
    UnitsController* units = nullptr;
    ProfilesController* profiles = nullptr;
    std::shared_ptr<engine::AnimatorOverrideController> overrides;
    const UnitController* unit = nullptr;
    engine::Subscription traitsChanged;
    engine::Subscription persisted;
};

}  // namespace bw
