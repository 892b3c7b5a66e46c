#pragma once

#include <string>

#include "data/profiles/IntentId.h"
#include "data/profiles/ProfileId.h"
#include "data/profiles/TraitId.h"
#include "data/units/UnitId.h"
#include "data/units/UnitsGroup.h"
#include "engine/di/IInjectable.h"
#include "scene/interaction/ActorFilters.h"
#include "scene/units/LenientId.h"
#include "scene/units/UnitView.h"

namespace bw {

class IInteractable;
class IntentsController;
class ProfilesController;

// Admits the bodies of one unit kind.
class UnitWithId final : public ActorFilter<UnitView> {
public:
    const UnitId* id = nullptr;

    std::string ToString() const override;
    void Fields(engine::FieldVisitor& v) override;

protected:
    bool IsSatisfied(UnitView& unit) const override;
};

// Admits the bodies of a group's units, its subgroups' included.
class UnitFromGroup final : public ActorFilter<UnitView> {
public:
    const UnitsGroup* group = nullptr;

    std::string ToString() const override;
    void Fields(engine::FieldVisitor& v) override;

protected:
    bool IsSatisfied(UnitView& unit) const override;
};

// Admits the bodies of patients of one diagnosis; staff, who have no profile, never.
class UnitWithProfile final : public ActorFilter<UnitView>, public engine::IInjectable {
public:
    LenientId<ProfileId> profile;

    void Inject(engine::Container& container) override;
    std::string ToString() const override;
    void Fields(engine::FieldVisitor& v) override;

protected:
    bool IsSatisfied(UnitView& unit) const override;

private:
    ProfilesController* profiles = nullptr;
};

// Admits the bodies of patients who show one trait now; staff never. (The name has lost the r of trait
// and is kept so: scenes name it.)
class UnitWithTait final : public ActorFilter<UnitView>, public engine::IInjectable {
public:
    LenientId<TraitId> trait;

    void Inject(engine::Container& container) override;
    std::string ToString() const override;
    void Fields(engine::FieldVisitor& v) override;

protected:
    bool IsSatisfied(UnitView& unit) const override;

private:
    ProfilesController* profiles = nullptr;
};

// Admits the bodies of units that wish one intent now.
class IntentFilter final : public ActorFilter<UnitView>, public engine::IInjectable {
public:
    LenientId<IntentId> intent;

    void Inject(engine::Container& container) override;
    std::string ToString() const override;
    void Fields(engine::FieldVisitor& v) override;

protected:
    bool IsSatisfied(UnitView& unit) const override;

private:
    IntentsController* intents = nullptr;
};

// Admits only the actor that is the activity's own interactable: a unit acting on itself.
class SelfFilter final : public IActorFilter, public engine::IInjectable {
public:
    bool IsSatisfied(IActorView& actor) const override;
    void Inject(engine::Container& container) override;
    std::string ToString() const override { return "Self"; }
    void Fields(engine::FieldVisitor&) override {}

private:
    IInteractable* interactable = nullptr;
};

}  // namespace bw
