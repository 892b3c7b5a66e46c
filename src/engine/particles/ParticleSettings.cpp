/*
 * Passes the particle settings to a FieldVisitor member by member and draws random values from a
 * range. The strings are the names the visitor sees, so renaming a C++ member leaves them as they
 * are.
 */
#include "engine/particles/ParticleSettings.h"

#include "engine/reflect/NamedEnumField.h"
#include "engine/reflect/VectorField.h"
#include "engine/render/ColorField.h"

namespace bw::engine {

// Equal bounds return without touching the generator, so turning a constant into a range shifts
// all later draws of a seeded emitter. The bounds may be given in either order: min 3 and max 1
// draw from 1 up to 3, as the distribution requires its lower bound first.
float ValueRange::Sample(std::mt19937& random) const {
    if (min == max) return min;
    return std::uniform_real_distribution<float>(std::min(min, max), std::max(min, max))(random);
}

void ValueRange::Fields(FieldVisitor& v) {
    v("Min", min);
    v("Max", max);
}

void ParticleBurst::Fields(FieldVisitor& v) {
    v("Time", time);
    v("Count", count);
    v("CycleCount", cycleCount);
    v("RepeatInterval", repeatInterval);
    v("Probability", probability);
}

void ParticleMain::Fields(FieldVisitor& v) {
    v("Duration", duration);
    v("Looping", looping);
    v("PlayOnAwake", playOnAwake);
    v("StartLifetime", startLifetime);
    v("StartSpeed", startSpeed);
    v("StartSize", startSize);
    v("StartSizeMultiplier", startSizeMultiplier);
    v("StartColorMin", startColorMin);
    v("StartColorMax", startColorMax);
    v("GravityModifier", gravityModifier);
    v("WorldSpace", worldSpace);
    v("MaxParticles", maxParticles);
    v("UnscaledTime", unscaledTime);
}

void ParticleEmission::Fields(FieldVisitor& v) {
    v("RateOverTime", rateOverTime);
    v("RateOverTimeMultiplier", rateOverTimeMultiplier);
    v("RateOverDistance", rateOverDistance);
    v("RateOverDistanceMultiplier", rateOverDistanceMultiplier);
    v("Bursts", bursts);
}

void ParticleShape::Fields(FieldVisitor& v) {
    // The kind is visited by name, so a new enumerator needs its own entry in this list.
    VisitNamedEnum(
        v, "Kind", kind,
        {{"Point", Kind::Point}, {"Circle", Kind::Circle}, {"Box", Kind::Box}, {"Edge", Kind::Edge}});
    v("Radius", radius);
    v("Position", position);
    v("Rotation", rotation);
    v("Scale", scale);
    v("AlignToDirection", alignToDirection);
}

}  // namespace bw::engine
