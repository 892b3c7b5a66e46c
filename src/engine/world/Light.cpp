/*
 * Works out how much colour a light adds at a point, and keeps the light in the drawn world's
 * lighting list from enable to disable, where WorldLighting sums it with the others.
 */
#include "engine/world/Light.h"

#include <algorithm>
#include <cmath>

#include "engine/objects/World.h"
#include "engine/reflect/NamedEnumField.h"
#include "engine/render/ColorField.h"
#include "engine/world/DrawnWorld.h"

namespace bw::engine {

Color Light::Contribution(const glm::vec3& point) const {
    float strength = intensity;
    if (kind == Kind::Point) {
        const glm::vec3 at = Object().GetTransform().Position();
        const float distance = std::hypot(point.x - at.x, point.z - at.z);
        // Written as a negation so that a NaN range is rejected too; a range of 0 leaves here
        // before the division.
        if (!(range > 0) || distance >= range) return Color::Clear();
        // Squared below: at range 5 and distance 2.5 the falloff is 0.5, which leaves a quarter of
        // the intensity.
        const float falloff = 1 - distance / range;
        strength *= falloff * falloff;
    }
    return {color.r * strength, color.g * strength, color.b * strength, 0};
}

void Light::Fields(FieldVisitor& v) {
    VisitNamedEnum(v, "Kind", kind, {{"Global", Kind::Global}, {"Point", Kind::Point}});
    v("Color", color);
    v("Intensity", intensity);
    v("Range", range);
}

void Light::OnEnable() {
    if (DrawnWorld* drawn = DrawnWorld::Of(*this)) listed = drawn->Lighting().Lights().Add(*this);
}

void Light::OnDisable() {
    listed.Reset();
}

}  // namespace bw::engine
