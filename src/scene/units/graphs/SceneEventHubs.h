#pragma once

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "scene/units/graphs/GraphHandles.h"

namespace bw {

class BattlesController;
class InfirmaryController;
class IntentsController;
class NecessitiesController;
class ResearchesController;
class ScheduleController;
class UnitsView;

namespace engine {
class GraphEventBus;
}

// The components of the location scene that raise the graph events of the location's controllers. Each
// listens from its start and stops when it is destroyed (the scene unloads), so a scene loaded again hears
// every event once and no controller calls into a hub that is gone.
class SceneEventHub : public engine::Component, public engine::IInjectable {
protected:
    engine::GraphEventBus& Bus() const;
    void OnDestroy() override;

    engine::Subscription first;
    engine::Subscription second;
};

// The unit events of the location as a whole: a unit's intent, a body about to be removed.
class UnitsBroker final : public SceneEventHub {
public:
    void Inject(engine::Container& container) override;

protected:
    void Start() override;

private:
    UnitsView* unitsView = nullptr;
    IntentsController* intents = nullptr;
};

// The start and the end of the location's riots.
class BattleEvents final : public SceneEventHub {
public:
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    BattlesController* battles = nullptr;
    // A battle is disposed right after its finish: the graphs' references to it end then.
    GraphHandles handles;
};

// Fatal units, and units whose needs change while they count as critically sick.
class NecessitiesEvents final : public SceneEventHub {
public:
    void Inject(engine::Container& container) override;

protected:
    void Start() override;

private:
    NecessitiesController* necessities = nullptr;
    InfirmaryController* infirmary = nullptr;
    UnitsView* unitsView = nullptr;
};

// The start and the end of the location's researches.
class ResearchesEvents final : public SceneEventHub {
public:
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    ResearchesController* researches = nullptr;
    // A research's record outlives the scene: the graphs' references to it end with this hub.
    GraphHandles handles;
};

// The start and the end of the daily jobs of the location's clock.
class ScheduleEvents final : public SceneEventHub {
public:
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    ScheduleController* schedule = nullptr;
    // A running job's controller goes when the job finishes: the graphs' references to it end then.
    GraphHandles handles;
};

}  // namespace bw
