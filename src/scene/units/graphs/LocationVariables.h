#pragma once

#include <map>
#include <memory>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/graph/GraphList.h"
#include "engine/objects/Component.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace bw {

class LocationView;
class ResearchesController;
class ScheduleController;
class UnitView;
class UnitsView;

namespace engine {
class VariableTable;
}

// The facts of the whole location that the units' graphs decide by, as scene variables of its scene:
// "usables" and "constructables" (the usable and the constructable modules registered at the start),
// "guestsOnRegistration" (filled by the graphs; bodies about to be destroyed leave it), "moduledUnits"
// (the bodies whose unit is in a module), "activeJobIds" (the ids of the daily jobs running now) and
// "isAnyResearching" (whether a research of the location runs now). The lists are published by reference: the
// graphs and this component work on the same lists. Everything it listens to it stops hearing when it is
// destroyed, so a scene loaded again counts every body and job once.
class LocationVariables final : public engine::Component, public engine::IInjectable {
public:
    static constexpr const char* Usables = "usables";
    static constexpr const char* Constructables = "constructables";
    static constexpr const char* GuestsOnRegistration = "guestsOnRegistration";
    static constexpr const char* ModuledUnits = "moduledUnits";
    static constexpr const char* ActiveJobIds = "activeJobIds";
    static constexpr const char* IsAnyResearching = "isAnyResearching";

    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // One frame after the start, once the scene's other components have started and registered.
    engine::Task<> PublishAsync(engine::CancellationToken token);
    void Publish(engine::VariableTable& scene);
    void Follow(UnitView& body);
    void Forget(UnitView& body);

    LocationView* locationView = nullptr;
    UnitsView* unitsView = nullptr;
    ScheduleController* schedule = nullptr;
    ResearchesController* researches = nullptr;
    std::shared_ptr<engine::GraphList> activeJobs = engine::GraphList::Make();
    std::shared_ptr<engine::GraphList> guestsOnRegistration = engine::GraphList::Make();
    std::shared_ptr<engine::GraphList> moduledUnits = engine::GraphList::Make();
    std::map<const UnitView*, engine::Subscription> moduleWatches;
    engine::Subscription added;
    engine::Subscription willRemove;
    engine::Subscription jobStarted;
    engine::Subscription jobFinished;
    engine::Subscription researchStarted;
    engine::Subscription researchFinished;
    engine::CancellationSource life;
};

}  // namespace bw
