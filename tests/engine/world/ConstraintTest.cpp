/*
 * Checks how constraints move a holder after their weighted sources, over whole frames of a test
 * world. A table covers the parent constraint's weights and offset; single tests cover switching
 * off, destroyed sources, and the constraints that take position or rotation alone. Every test
 * sets its sources up first and runs a frame before it looks at the result.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "WorldFixture.h"
#include "engine/world/Constraint.h"

using namespace bw::engine;
using namespace bw::engine::test;

namespace {

// The fixture base is complete before these members are initialised, so they can already place
// objects. The holder starts at the origin, which is the rest position in the table.
class ConstraintTest : public testing::Test, public WorldFixture {
protected:
    SceneObject& coffin = Place("Coffin", {2, 0, 3});
    SceneObject& cart = Place("Cart", {-2, 0, 1});
    SceneObject& holder = Place("Holder", {0, 0, 0});
};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

struct ParentCase {
    const char* name;
    float weight;
    float coffinWeight;
    float cartWeight;
    glm::vec3 offset;  // of the coffin source
    glm::vec3 expected;
};

class ParentConstraints : public ConstraintTest, public testing::WithParamInterface<ParentCase> {};

TEST_P(ParentConstraints, FollowAfterLateUpdate) {
    const ParentCase& c = GetParam();
    // The turn shows only in the case with an offset, as only the position is compared.
    coffin.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    auto& constraint = holder.AddComponent<ParentConstraint>();
    constraint.AddSource(coffin, c.coffinWeight);
    constraint.AddSource(cart, c.cartWeight);
    // Index 0 is the coffin because it was added first.
    constraint.SetTranslationOffset(0, c.offset);
    constraint.weight = c.weight;
    Frame();
    ExpectNear(holder.GetTransform().Position(), c.expected);
}

// Weights 3 and 1 give (3 * 2 - 2) / 4 = 1 for x and (3 * 3 + 1) / 4 = 2.5 for z. Half the
// constraint's weight stops midway between rest and source. The quarter turn carries the offset's
// x to -z, so z is 3 - 1 = 2. Source weights that add up to zero leave the holder at rest.
INSTANTIATE_TEST_SUITE_P(
    Table, ParentConstraints,
    testing::Values(ParentCase{"OneSource", 1, 1, 0, {0, 0, 0}, {2, 0, 3}},
                    // The offset lies in the source's own space, which is turned a quarter about y.
                    ParentCase{"OffsetTurnsWithTheSource", 1, 1, 0, {1, 0.1f, 0}, {2, 0.1f, 2}},
                    ParentCase{"WeightedSources", 1, 3, 1, {0, 0, 0}, {1, 0, 2.5f}},
                    ParentCase{"HalfWeightFromRest", 0.5f, 1, 0, {0, 0, 0}, {1, 0, 1.5f}},
                    ParentCase{"NoWeightRests", 0, 1, 1, {0, 0, 0}, {0, 0, 0}},
                    ParentCase{"NoSourceWeightRests", 1, 0, 0, {0, 0, 0}, {0, 0, 0}}),
    [](const testing::TestParamInfo<ParentCase>& info) { return std::string(info.param.name); });

TEST_F(ConstraintTest, FollowsEveryFrameTakesRotationAndLeavesGoneSourcesOut) {
    auto& constraint = holder.AddComponent<ParentConstraint>();
    constraint.AddSource(coffin);
    constraint.SetRotationOffset(0, {0, -50, 0});
    Frame();
    coffin.GetTransform().SetPosition({4, 0, 4});
    Frame();
    ExpectNear(holder.GetTransform().Position(), {4, 0, 4});
    const glm::quat expected = glm::angleAxis(glm::radians(-50.0f), glm::vec3(0, 1, 0));
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped.
    EXPECT_NEAR(std::abs(glm::dot(holder.GetTransform().Rotation(), expected)), 1, 1e-5);

    // Switched off, the holder stays put; a destroyed source is left out.
    constraint.SetActive(false);
    // The source moves on while the constraint is off, so that following it by mistake would show.
    coffin.GetTransform().SetPosition({6, 0, 6});
    Frame();
    ExpectNear(holder.GetTransform().Position(), {4, 0, 4});
    world.Destroy(coffin);
    constraint.SetActive(true);
    Frames(2);
    // With its only source gone the holder keeps its last place; it goes neither to the coffin's
    // 6, 0, 6 nor back to the origin.
    ExpectNear(holder.GetTransform().Position(), {4, 0, 4});
}

TEST_F(ConstraintTest, PositionAndRotationConstraintsTakeOnlyTheirPart) {
    auto& position = holder.AddComponent<PositionConstraint>();
    position.AddSource(coffin);
    position.AddSource(cart);
    position.offset = {0, 1, 0};
    // The cart is turned so that a position constraint that also took rotation would turn the
    // holder.
    cart.GetTransform().SetRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0)));
    SceneObject& pointer = Place("Pointer", {5, 5, 5});
    auto& rotation = pointer.AddComponent<RotationConstraint>();
    rotation.AddSource(cart);
    Frame();
    // The mean of the two sources is 0, 0, 2, and the offset adds 1 to y.
    ExpectNear(holder.GetTransform().Position(), {0, 1, 2});
    // A w of 1 or -1 means no rotation at all.
    EXPECT_NEAR(std::abs(holder.GetTransform().Rotation().w), 1, 1e-6);
    ExpectNear(pointer.GetTransform().Position(), {5, 5, 5});
    EXPECT_NEAR(std::abs(glm::dot(pointer.GetTransform().Rotation(), cart.GetTransform().Rotation())), 1,
                1e-5);
}

}  // namespace
