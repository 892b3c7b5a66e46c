#pragma once

#include "data/schedule/JobId.h"
#include "data/units/UnitsGroup.h"

namespace bw {

namespace engine {
class Container;
class SceneObject;
}  // namespace engine
class ScheduleController;

// Who may pass an isolation door while the location's isolation job runs: units of `groupCanEnter` (or a
// group below it) walking in along the door's right axis from its entering side, and units of
// `groupCanExit` walking out against it from the other side. Facing is measured on the floor (x and z),
// so a door turned along either floor axis checks alike; a walking body faces the way it walks. With no
// isolation job running, anything passes.
class IsolationRule {
public:
    const JobId* isolationJobId = nullptr;
    const UnitsGroup* groupCanEnter = nullptr;
    const UnitsGroup* groupCanExit = nullptr;
    // Below this floor speed a body counts as standing, facing the way its object is turned.
    static constexpr float MovingSpeed = 0.01f;

    void Inject(engine::Container& container);
    bool IsIsolating() const;
    // Whether the object entering `door`'s zone may pass now.
    bool Allows(const engine::SceneObject& door, const engine::SceneObject& entering) const;
    // The unit check alone, whether the job runs or not.
    bool CanOpen(const engine::SceneObject& door, const engine::SceneObject& entering) const;

    void Fields(engine::FieldVisitor& v);

private:
    ScheduleController* schedule = nullptr;
};

}  // namespace bw
