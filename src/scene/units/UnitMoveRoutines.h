#pragma once

#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "data/modules/ModuleId.h"
#include "engine/objects/Handle.h"
#include "engine/objects/SceneObject.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "scene/units/MoveSpeed.h"

namespace bw {

class ModuleView;
class UnitView;

// How a body walks to a target, follows another body and leads one to a target. The walk and the escort
// undo their speed changes the moment their token is cancelled, so the next behaviour of the body starts
// from the body as it was; none of them raises a finish when it is cancelled.
class UnitMoveRoutines {
public:
    // The near side of following: closer than the followers' reach times this counts as near.
    static constexpr float NearShare = 1.618034f;
    // The far side: only farther than the reach times this is no longer near.
    static constexpr float FarShare = 3.1415927f;

    using NearCallback = std::function<void(bool near)>;

    // The module views of the kind, nearest to the body in a straight line first (a stable order: equal
    // distances keep the registry's order); none without a location view.
    static std::vector<ModuleView*> Nearest(const UnitView& body, const ModuleId* moduleId);

    // Walks to `local` in the space of `space` at `speed`, raising the body's go start and, on arrival,
    // its go finish after putting the body at that point once more (a space that moved is followed).
    // Completes with true on arrival; with false when the space is gone or the point cannot be reached
    // (the log says why); as cancelled when the token is.
    static engine::Task<bool> WalkAsync(UnitView* body, engine::Handle<engine::SceneObject> space,
                                        glm::vec3 local, MoveSpeed speed, engine::CancellationToken token);

    // Keeps the body at the followed body's side, frame after frame, until the token is cancelled or
    // either body or agent is gone; `onNear` hears each change between near and far.
    static engine::Task<> FollowAsync(UnitView* body, engine::Handle<UnitView> followed, NearCallback onNear,
                                      engine::CancellationToken token);

    // The body runs to the led body and follows it while the led body walks to the target, which it
    // starts once the body is near and pauses (Stay) whenever the body falls behind. Raises the body's go
    // finish once the led body has arrived; the following goes on until the body's next behaviour.
    static engine::Task<> EscortAsync(UnitView* body, engine::Handle<UnitView> led,
                                      engine::Handle<engine::SceneObject> space, glm::vec3 local,
                                      MoveSpeed speed, engine::CancellationToken token);
};

}  // namespace bw
