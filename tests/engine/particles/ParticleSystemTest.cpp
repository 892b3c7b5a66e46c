/*
 * Drives ParticleSystem inside a small test world and checks how many particles live, where they
 * are and how they look. Emitter() supplies a quiet, seeded emitter on which each test turns on
 * just the settings it needs, and time then passes in one of two ways. RunFor() and Frame()
 * advance the whole world, so play state, time scale and nested emitters take part, while
 * Simulate() and Emit() act on one emitter directly. Settings are plain fields that the tests also
 * rewrite between emissions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/particles/ParticleRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/NullRenderer.h"
#include "engine/world/WorldFixture.h"

using namespace bw::engine;
using namespace bw::engine::test;

namespace {

class ParticleSystemTest : public testing::Test, public WorldFixture {
protected:
    // A seeded emitter at the origin that does not start by itself; long-lived particles unless told.
    ParticleSystem& Emitter(const std::string& name = "Sparks", SceneObject* parent = nullptr) {
        SceneObject& object = Place(name, {0, 0, 0}, parent);
        // The object is inactive while the component is added and set up, so that playOnAwake is
        // already false when the object becomes active below. The lifetime of 100 outlasts every
        // run here, so particles vanish only in tests that shorten it, clear them or cap them.
        object.SetActive(false);
        auto& emitter = object.AddComponent<ParticleSystem>();
        emitter.main.playOnAwake = false;
        emitter.main.startLifetime.SetConstant(100);
        emitter.main.startSpeed.SetConstant(0);
        emitter.emission.rateOverTime = 0;
        emitter.seed = 7;
        object.SetActive(true);
        return emitter;
    }
};

// One row of the table below, filled by position, so the order of the fields must match the rows.
// The count is the number of particles alive at the end, not the number ever emitted.
struct CountCase {
    const char* name;
    float rate;
    std::vector<ParticleBurst> bursts;
    float lifetime;
    float duration;
    bool looping;
    int maxParticles;
    double seconds;
    size_t count;
};

class ParticleCounts : public ParticleSystemTest, public testing::WithParamInterface<CountCase> {};

TEST_P(ParticleCounts, OverFixedSteps) {
    const CountCase& c = GetParam();
    ParticleSystem& emitter = Emitter();
    emitter.emission.rateOverTime = c.rate;
    emitter.emission.bursts = c.bursts;
    emitter.main.startLifetime.SetConstant(c.lifetime);
    emitter.main.duration = c.duration;
    emitter.main.looping = c.looping;
    emitter.main.maxParticles = c.maxParticles;
    emitter.Play();
    // Steps of 0.1 s are coarser than some burst times and lifetimes in the table, so the rows
    // also cover events that fall between two steps.
    RunFor(c.seconds, 0.1);
    EXPECT_EQ(emitter.ParticleCount(), c.count);
}

// A burst reads as time, count, cycles, interval and chance. BurstCycles gives 5 x 3 = 15.
// BurstEveryLoop runs 2 s with a duration of 0.5 s, so its burst of 4 comes in four loops, 16 in
// all. Zero cycles repeat until the duration ends: at 0, 0.25, 0.5 and 0.75 s, hence 4. A rate of
// 2.5 adds 0.25 a step, which must be carried from step to step to reach 2 whole particles after
// one second.
INSTANTIATE_TEST_SUITE_P(
    Table, ParticleCounts,
    testing::Values(
        CountCase{"RateOverTime", 10, {}, 100, 5, true, 1000, 1.0, 10},
        CountCase{"FractionsCarryOver", 2.5f, {}, 100, 5, true, 1000, 1.0, 2},
        // Each particle lives 0.5 s: only the last half second's stay.
        CountCase{"LifetimeEnds", 10, {}, 0.45f, 5, true, 1000, 2.0, 5},
        CountCase{"MaximumCount", 100, {}, 100, 5, true, 30, 1.0, 30},
        CountCase{"BurstAtStart", 0, {{0, 12, 1, 0.1f, 1}}, 100, 5, true, 1000, 0.5, 12},
        CountCase{"BurstCycles", 0, {{0, 5, 3, 0.2f, 1}}, 100, 5, true, 1000, 1.0, 15},
        CountCase{"BurstNeverAtZeroChance", 0, {{0, 5, 3, 0.2f, 0}}, 100, 5, true, 1000, 1.0, 0},
        CountCase{"BurstEveryLoop", 0, {{0.05f, 4, 1, 0.1f, 1}}, 100, 0.5f, true, 1000, 2.0, 16},
        CountCase{"EndlessCyclesWithinTheDuration", 0, {{0, 1, 0, 0.25f, 1}}, 100, 1, false, 1000, 3.0, 4},
        CountCase{"OnceStopsAtItsDuration", 10, {}, 100, 1, false, 1000, 3.0, 10}),
    [](const testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

TEST_F(ParticleSystemTest, SeededEmittersRepeatThemselves) {
    auto run = [&](uint32_t seed) {
        ParticleSystem& emitter = Emitter("Seeded" + std::to_string(seed));
        emitter.SetSeed(seed);
        // Twenty cycles of 10 particles, 0.05 s apart, all start within the simulated second, so
        // 200 is the most that could appear. With a chance of one half some cycles drop out, which
        // the bounds below rely on.
        emitter.emission.bursts = {{0, 10, 20, 0.05f, 0.5f}};
        emitter.main.startSpeed = {1, 3};
        emitter.shape.kind = ParticleShape::Kind::Circle;
        emitter.Play();
        for (int i = 0; i < 10; ++i) emitter.Simulate(0.1);
        std::vector<float> xs;
        for (const Particle& particle : emitter.Particles()) xs.push_back(particle.position.x);
        return xs;
    };
    const auto first = run(42);
    EXPECT_GT(first.size(), 0u);
    EXPECT_LT(first.size(), 200u);
    // The second run with 42 uses a new emitter in the same world, so equality shows that chance,
    // speed and placement depend on the seed and not on what ran earlier.
    EXPECT_EQ(run(42), first);
    EXPECT_NE(run(43), first);
}

TEST_F(ParticleSystemTest, StopKeepsTheLivingClearEndsThemAndNestedEmittersFollow) {
    ParticleSystem& parent = Emitter("Fire");
    ParticleSystem& child = Emitter("Smoke", &parent.Object());
    parent.emission.rateOverTime = 10;
    child.emission.rateOverTime = 10;
    EXPECT_EQ(parent.FindNested("Smoke"), &child);
    EXPECT_EQ(parent.FindNested("Steam"), nullptr);
    parent.Play();
    // Only the parent was told to play; the call reaches emitters on child objects too.
    EXPECT_TRUE(child.IsPlaying());
    RunFor(1, 0.1);
    EXPECT_EQ(child.ParticleCount(), 10u);
    parent.Stop();
    EXPECT_FALSE(parent.IsPlaying());
    // Alive means playing or still holding particles: the ten emitted so far have most of their
    // 100 s left.
    EXPECT_TRUE(parent.IsAlive());
    RunFor(1, 0.1);
    EXPECT_EQ(parent.ParticleCount(), 10u);
    // False limits the call to this emitter. That the child still has exactly 10 after a further
    // second also shows that the parent's Stop had ended the child's emission.
    parent.Clear(false);
    EXPECT_EQ(parent.ParticleCount(), 0u);
    EXPECT_EQ(child.ParticleCount(), 10u);
    // The first argument includes the nested emitters and the second clears their particles as
    // well, so the child ends up neither playing nor holding anything.
    parent.Stop(true, true);
    EXPECT_EQ(child.ParticleCount(), 0u);
    EXPECT_FALSE(child.IsAlive());
}

TEST_F(ParticleSystemTest, RateOverDistanceCountsWhatTheEmitterMoved) {
    ParticleSystem& emitter = Emitter();
    emitter.emission.rateOverDistance = 2;
    emitter.emission.rateOverDistanceMultiplier = 2.5f;
    emitter.Play();
    // One frame at the origin comes first, so that the moves that follow are measured from there.
    Frame();
    for (int i = 1; i <= 4; ++i) {
        emitter.Object().GetTransform().SetPosition({i * 0.5f, 0, 0});
        Frame();
    }
    // Four moves of 0.5 make 2 units, and 2 x 2.5 gives 5 particles per unit, so 10 in total.
    EXPECT_EQ(emitter.ParticleCount(), 10u);
}

TEST_F(ParticleSystemTest, ParticlesFallMoveWithTheirSpaceAndChangeOverTheirLife) {
    ParticleSystem& emitter = Emitter();
    emitter.main.gravityModifier = 1;
    emitter.main.startLifetime.SetConstant(2);
    emitter.main.SetStartColor(Color{1, 0, 0, 1});
    emitter.main.startSizeMultiplier = 2;
    emitter.colorOverLifetime = Gradient({{0, Color::White()}, {1, Color::White()}}, {{0, 1}, {1, 0}});
    emitter.sizeOverLifetime = Curve::Linear(1, 0);
    emitter.Play();
    emitter.Emit(1);
    // One second is half of the lifetime of 2, so alpha has gone from 1 to 0.5, and size is the
    // start size 2 times the curve's 0.5, which is 1. The colour over life multiplies the start
    // colour, so white leaves the red particle without green.
    emitter.Simulate(1);
    const Particle& particle = emitter.Particles().at(0);
    EXPECT_NEAR(particle.velocity.y, -ParticleSystem::Gravity, 1e-4);
    EXPECT_NEAR(particle.color.a, 0.5f, 1e-4);
    EXPECT_EQ(particle.color.g, 0);
    EXPECT_NEAR(particle.size, 1, 1e-4);
    // Local particles move with their emitter; world particles stay where they were emitted.
    emitter.Object().GetTransform().SetPosition({5, 0, 0});
    EXPECT_NEAR(emitter.WorldPosition(particle).x, 5, 1e-4);
    // The particle emitted next stores its place in the world. It starts at 5, where the emitter
    // now stands, and must still report 5 after the emitter returns to 0.
    emitter.main.worldSpace = true;
    emitter.Emit(1);
    EXPECT_NEAR(emitter.WorldPosition(emitter.Particles().back()).x, 5, 1e-4);
    emitter.Object().GetTransform().SetPosition({0, 0, 0});
    EXPECT_NEAR(emitter.WorldPosition(emitter.Particles().back()).x, 5, 1e-4);
}

TEST_F(ParticleSystemTest, ShapesPlaceParticlesWithinThemAndRunTimeWritesTakeEffect) {
    ParticleSystem& emitter = Emitter();
    emitter.shape.kind = ParticleShape::Kind::Circle;
    emitter.shape.radius = 2;
    emitter.shape.position = {0, 1, 0};
    emitter.main.startSpeed.SetConstant(1);
    // Emit works without Play, and the rate is zero, so exactly these particles exist.
    emitter.Emit(50);
    for (const Particle& p : emitter.Particles()) {
        // The circle lies flat in x and z, lifted to y = 1 by the shape's position, and its
        // particles fly out level at the start speed. The small excess over the radius allows for
        // float rounding.
        EXPECT_LE(std::hypot(p.position.x, p.position.z), 2.0001f);
        EXPECT_FLOAT_EQ(p.position.y, 1);
        EXPECT_NEAR(glm::length(p.velocity), 1, 1e-4);
        EXPECT_NEAR(p.velocity.y, 0, 1e-5);
    }
    // Without clearing, the loop below would also meet the circle's particles, which were placed
    // up to 2 from the centre and have the old size and colour.
    emitter.Clear();
    emitter.shape.kind = ParticleShape::Kind::Edge;
    emitter.shape.radius = 0.5f;
    emitter.shape.alignToDirection = true;
    emitter.main.startSizeMultiplier = 3;
    emitter.main.SetStartColor(Color{0, 1, 0, 1});
    emitter.Emit(20);
    for (const Particle& p : emitter.Particles()) {
        // For an edge the radius is half its length along x, so 0.5 spans from -0.5 to 0.5.
        EXPECT_LE(std::abs(p.position.x), 0.5001f);
        EXPECT_FLOAT_EQ(p.startSize, 3);
        EXPECT_EQ(p.color, (Color{0, 1, 0, 1}));
        EXPECT_NEAR(p.rotation, 0, 1e-5);
    }
}

TEST_F(ParticleSystemTest, PausedAtTimeScaleZeroAndDrawnWithTheWorldRenderers) {
    ParticleSystem& emitter = Emitter();
    auto& drawer = emitter.Object().AddComponent<ParticleRenderer>();
    emitter.emission.rateOverTime = 10;
    emitter.Play();
    RunFor(0.5, 0.1);
    EXPECT_EQ(emitter.ParticleCount(), 5u);
    loop.GetTime().SetTimeScale(0);
    RunFor(0.5, 0.1);
    EXPECT_EQ(emitter.ParticleCount(), 5u);
    NullRenderer renderer;
    renderer.BeginFrame(Color::Black());
    // The world's renderer list counts the emitter as one drawn item, while the renderer counts
    // one draw for each of its 5 particles.
    EXPECT_EQ(drawn.Draw(renderer).drawn, 1);
    EXPECT_EQ(renderer.DrawCount(), 5);
    drawer.SetEnabled(false);
    renderer.BeginFrame(Color::Black());
    EXPECT_EQ(drawn.Draw(renderer).drawn, 0);
}

}  // namespace
