#pragma once

#include <memory>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/di/Container.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "foundation/Event.h"

namespace bw {

class LocationSlot;
class UnitController;
class UnitsController;
class UnitsGroup;
class UnitView;

// The bodies of one location's units in its scene: one for every unit there is when the view starts and
// for every unit added later, except a unit away in a module until a set time (isolated), made from a
// random template of the unit's kind under this object in a child scope that gives the copy its unit;
// the body of a removed unit is destroyed. Answers the body of a unit and the units before and after one
// in the order the player sees them.
class UnitsView final : public engine::Component, public engine::IInjectable {
public:
    ~UnitsView() override;

    // In the order the bodies were made.
    std::vector<UnitView*> UnitViews() const;
    bool TryGet(const UnitController& unit, UnitView*& view) const;
    // The unit before (after) the anchor in screen order among the bodies of the group, only persisted ones
    // unless `allowRuntimeOnlyUnits`; false (and none) without another one or for an anchor outside them.
    bool TryGetPrevious(UnitView*& previous, const UnitView& anchor, const UnitsGroup* group,
                        bool allowRuntimeOnlyUnits) const {
        return TryGetSequent(anchor, previous, false, group, allowRuntimeOnlyUnits);
    }
    bool TryGetNext(const UnitView& anchor, UnitView*& next, const UnitsGroup* group,
                    bool allowRuntimeOnlyUnits) const {
        return TryGetSequent(anchor, next, true, group, allowRuntimeOnlyUnits);
    }

    // Makes the unit's body, unless it has one or is away in a module until a set time.
    void SpawnUnit(UnitController* unit);
    // Destroys the unit's body, when it has one.
    void DespawnUnit(UnitController* unit);

    void Inject(engine::Container& container) override;

    Event<UnitView&> OnUnitViewAdded;
    Event<UnitView&> OnUnitViewWillRemove;
    // A tap on a persisted unit that should open its details.
    Event<UnitView&> OnUserInterested;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    struct Body {
        UnitController* unit;
        engine::Handle<UnitView> view;
        // The scope that gave the copy its unit, kept while the copy lives.
        std::unique_ptr<engine::Container> scope;
    };

    bool TryGetSequent(const UnitView& anchor, UnitView*& sibling, bool next, const UnitsGroup* group,
                       bool allowRuntimeOnlyUnits) const;

    engine::Container* container = nullptr;
    UnitsController* units = nullptr;
    LocationSlot* locationSlot = nullptr;
    std::vector<Body> bodies;
    engine::Subscription added;
    engine::Subscription removed;
};

}  // namespace bw
