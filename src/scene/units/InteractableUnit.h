#pragma once

#include <memory>

#include "scene/interaction/Action.h"
#include "scene/interaction/Interactable.h"
#include "scene/units/UnitActionInfo.h"
#include "scene/units/UnitView.h"

namespace bw {

class ScheduleController;
class UnitInteraction;

// A unit as the target of other units' interactions (or of its own): one interaction at a time. It knows
// the location's clock, by which the forced lengths of its activities pass.
class InteractableUnit final : public Interactable<UnitView, UnitActionInfo, UnitInteraction> {
public:
    InteractableUnit();
    ~InteractableUnit() override;

    UnitView* Entity() const override { return entity; }
    // None outside a location.
    ScheduleController* Schedule() const { return schedule; }

    void Inject(engine::Container& container) override;

protected:
    void Awake() override;
    bool AllowStartAction() const override { return Actions().empty(); }
    std::unique_ptr<UnitInteraction> CreateAction(UnitActionInfo& activity, IActorView& actor) override;

private:
    UnitView* entity = nullptr;
    ScheduleController* schedule = nullptr;
};

class UnitInteraction final : public Action<UnitActionInfo, InteractableUnit> {
public:
    using Action::Action;
};

}  // namespace bw
