/*
 * Builds an actor's stops along a curve when the component starts. Evenly spaced points and places
 * are first gathered as pairs of curve parameter and place, then sorted and turned into positions.
 */
#include "scene/interaction/ActionPath.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/objects/HandleField.h"
#include "scene/interaction/InteractablePlace.h"
#include "scene/modules/ObjectAnchor.h"

namespace bw {

void ActionPath::Start() {
    std::vector<Curve::AnchorRef> anchors;
    for (const auto& anchor : path) anchors.push_back(std::make_shared<ObjectAnchor>(anchor));
    curve.SetAnchors(anchors);

    std::vector<std::pair<float, InteractablePlace*>> stops;
    // A count of 4 gives 0, 0.25, 0.5 and 0.75, never 1. A count of 0 or less skips the loop, so
    // nothing is divided by zero.
    for (int32_t i = 0; i < waypointsCount; ++i)
        stops.emplace_back(static_cast<float>(i) / static_cast<float>(waypointsCount), nullptr);
    for (InteractablePlace* place : Object().GetComponentsInChildren<InteractablePlace>()) {
        if (!place->IsActiveAndEnabled()) continue;
        float t = 0;
        curve.GetNearestPoint(place->Object().GetTransform().Position(), t);
        stops.emplace_back(t, place);
    }
    // On a tie the stable sort keeps a plain point, added first, ahead of the place.
    std::ranges::stable_sort(stops, {}, &std::pair<float, InteractablePlace*>::first);

    waypoints.clear();
    waypoints.reserve(stops.size());
    for (const auto& [t, place] : stops) {
        Waypoint& waypoint = waypoints.emplace_back();
        // The stop lies on the curve, not at the place's own position.
        waypoint.position = curve.At(t);
        if (place) waypoint.interactable = engine::Handle<InteractablePlace>(*place);
    }
}

void ActionPath::Fields(engine::FieldVisitor& v) {
    v("trackSpeed", trackSpeed);
    v("waypointsCount", waypointsCount);
    v("path", path);
}

}  // namespace bw
