#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "framework/math/Curve.h"

namespace bw {

class InteractablePlace;

// A way an actor walks while it performs (a tour of a ward), with stops: `waypointsCount` points evenly
// spaced along a curve through the anchor objects of `path`, and one stop at the curve's nearest point to
// every active place on the path's object or below it, at which the actor acts on that place. The stops
// are made, in curve order, when the component starts.
class ActionPath final : public engine::Component {
public:
    struct Waypoint {
        glm::vec3 position{0.0f};
        // The place to act on at this stop; none for a plain point of the way.
        engine::Handle<InteractablePlace> interactable;
    };

    // The actor's walking speed on the path; none (0 or less) keeps the actor's own.
    float trackSpeed = 0;
    int32_t waypointsCount = 0;
    std::vector<engine::Handle<engine::SceneObject>> path;

    float TrackSpeed() const { return trackSpeed; }
    const std::vector<Waypoint>& Waypoints() const { return waypoints; }

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Start() override;

private:
    Curve curve;
    std::vector<Waypoint> waypoints;
};

}  // namespace bw
