/*
 * Checks that a selection ring fits itself to the body of its unit: it measures the renderer
 * tagged as the main body, scales its emitters by the result and moves to the floor under the
 * mesh. Make builds the unit with a body and a ring, and the fitting shows after frames have run.
 * Without such a renderer the component switches itself off and leaves the emitters alone.
 */
#include "scene/units/UnitSelection.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/objects/World.h"
#include "engine/world/MeshRenderer.h"
#include "support/LoopFixture.h"

namespace bw::test {
namespace {

// A unit of a body renderer and a selection ring beside it, with one emitter of each kind in the ring.
class UnitSelectionTest : public testing::Test {
protected:
    UnitSelection& Make(const char* bodyTag, float halfWidth) {
        // Inactive until everything is set, so the ring does not wake before its body, radius and
        // emitters are there.
        unit.SetActive(false);
        auto& body = world.CreateObject("Body", &unit);
        auto& mesh = world.CreateObject("Mesh", &body);
        mesh.SetTag(bodyTag);
        auto shape = std::make_shared<engine::Mesh>();
        // With a half width of 1 the box runs from (-1, 0, -1) to (1, 2, 1). Its extents across
        // the floor are 1 and 1, whose diagonal is the square root of 2, about 1.4142.
        shape->vertices = {{-halfWidth, 0, -halfWidth}, {halfWidth, 2, halfWidth}};
        mesh.AddComponent<engine::MeshRenderer>().SetSharedMesh(shape);
        // Off the unit's origin on every axis, so the test can tell that x and z are followed and
        // the height is not.
        mesh.GetTransform().SetPosition({3, 1, 4});
        auto& ring = world.CreateObject("Selection", &unit);
        auto& sized = world.CreateObject("Sized", &ring).AddComponent<engine::ParticleSystem>();
        sized.main.startSizeMultiplier = 2;
        auto& shaped = world.CreateObject("Shaped", &ring).AddComponent<engine::ParticleSystem>();
        shaped.shape.radius = 0.5f;
        auto& selection = ring.AddComponent<UnitSelection>();
        selection.baseRadius = 1;
        selection.particleSize.push_back({engine::Handle<engine::ParticleSystem>(sized), 0});
        selection.shapeSize.push_back({engine::Handle<engine::ParticleSystem>(shaped), 0});
        unit.SetActive(true);
        return selection;
    }
    engine::ParticleSystem& Emitter(const char* name) {
        return *unit.Find(std::string("Selection/") + name)->GetComponent<engine::ParticleSystem>();
    }

    LoopFixture frames;
    // Built on the loop of `frames`, so it has to be declared after it and is destroyed before it.
    engine::World world{frames.loop};
    engine::SceneObject& unit = world.CreateObject("Unit");
};

TEST_F(UnitSelectionTest, TheRingGrowsWithTheBodyAndStandsUnderIt) {
    // Extents of 1.4142 across: twice the authored radius of 0.7071.
    UnitSelection& selection = Make("Main", 1);
    // Changed after the unit woke but before its first frame, which is early enough. The size goes
    // from 2 to 4 by the ratio, while the radius grows by a sum: 0.5 + 0.7071 = 1.2071.
    selection.baseRadius = 0.70710678f;
    frames.Frame();
    EXPECT_NE(selection.BodyRenderer(), nullptr);
    EXPECT_NEAR(Emitter("Sized").main.startSizeMultiplier, 4, 1e-4f) << "twice the authored size";
    EXPECT_NEAR(Emitter("Shaped").shape.radius, 0.5f + 0.70710678f, 1e-4f) << "wider by the authored radius";
    const glm::vec3 at = selection.Object().GetTransform().Position();
    EXPECT_NEAR(at.x, 3, 1e-4f);
    EXPECT_NEAR(at.z, 4, 1e-4f);
    EXPECT_FLOAT_EQ(at.y, 0) << "on the floor";
}

TEST_F(UnitSelectionTest, WithoutAMainBodyRendererTheRingStaysAsAuthored) {
    UnitSelection& selection = Make("Untagged", 1);
    frames.Frames(3);
    EXPECT_FALSE(selection.Enabled());
    EXPECT_FLOAT_EQ(Emitter("Sized").main.startSizeMultiplier, 2);
    EXPECT_FLOAT_EQ(Emitter("Shaped").shape.radius, 0.5f);
}

}  // namespace
}  // namespace bw::test
