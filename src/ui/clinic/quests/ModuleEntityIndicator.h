#pragma once

#include <glm/vec2.hpp>

#include "engine/objects/Handle.h"
#include "ui/modals/IEntityIndicator.h"

namespace bw {

namespace engine {
class Container;
}

class CameraController;
class IEntityInfo;
class IQuestGoalInfo;
class LocationView;
class ModuleController;
class ModuleView;
class ParamGoalInfo;
class ResearchesController;

// The pointer of a module quest in progress: finds the module the player should build or upgrade next,
// moves the camera there and opens its build or upgrade screen, or the research its room still waits for.
// Made for one tap in a scope that holds the quest's entity and goal records.
class ModuleEntityIndicator final : public IEntityIndicator {
public:
    static constexpr glm::vec2 ScreenCenter{0.5f, 0.75f};
    // How far up an unbuilt room is followed to the room it is built in.
    static constexpr int ParentWalkSteps = 5;

    explicit ModuleEntityIndicator(engine::Container& container);

    void Show() override;

    // Pairs the module entity with this pointer in the indicators' factory; run once at start-up.
    static void Register();

    // Whether the module is below the goal's level and has the grades to reach it.
    static bool IsBelowTarget(ModuleController& module, const ParamGoalInfo& goal);
    // The view itself while its parent is built, else the topmost unbuilt ancestor (at most five steps up)
    // under a built one.
    static ModuleView& ParentWalk(ModuleView& view);

private:
    void PointAt(ModuleView& view);

    LocationView* locationView = nullptr;
    engine::Handle<CameraController> cameraController;
    ResearchesController* researches = nullptr;
    const IEntityInfo* entityInfo = nullptr;
    const IQuestGoalInfo* goalInfo = nullptr;
};

}  // namespace bw
