/*
 * Loads a template from the fixtures, makes an object from it, and checks that a snapshot of that
 * live object gives an equal copy. One function reads the fields of both objects, so a field lost
 * in loading or in writing back fails the same expectation. The snapshot has to be taken before
 * the first frame, since running a frame lets the animator and the constraint change the object.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "TestPaths.h"
#include "WorldFixture.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Template.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/world/Constraint.h"
#include "engine/world/Light.h"
#include "engine/world/WorldObjectTypes.h"
#include "engine/world/WorldText.h"

using namespace bw::engine;
using namespace bw::engine::test;

namespace {

class WorldTemplateTest : public testing::Test, public WorldFixture {
protected:
    // Runs after `assets` has been built with the registry, but before a test body loads its first
    // template.
    WorldTemplateTest() { WorldObjectTypes::Register(types); }
    AssetDatabase assets{std::filesystem::path(BW_TEST_FIXTURES_DIR) / "world", types};
};

// Reads what the template gave; the copy made from a snapshot of the live object must read the same.
void ExpectHearse(SceneObject& hearse) {
    // A failed ASSERT returns from this function alone; the calling test carries on.
    auto* body = hearse.GetComponent<SpriteRenderer>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->SpriteName(), "coin");
    EXPECT_EQ(body->sortingLayer, 2);
    EXPECT_EQ(body->sortingOrder, -1);
    EXPECT_EQ(body->color, Color::FromBytes(255, 204, 136));
    EXPECT_TRUE(body->flipX);
    EXPECT_EQ(body->pivot, glm::vec2(0.5f, 0.25f));
    ASSERT_EQ(body->SharedMaterials().size(), 2u);
    // Compares addresses: the two slots must share one material, in the copy as well, not hold two
    // equal ones.
    EXPECT_EQ(body->SharedMaterials()[0].Get(), body->SharedMaterials()[1].Get());
    EXPECT_EQ(body->SharedMaterial()->FindValue("_Snow"), 0.25f);

    auto* animator = hearse.GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->keepStateOnDisable);
    EXPECT_EQ(animator->RuntimeController()->AssetPath(), "Anim/Unit");
    // Holds before any frame has run.
    EXPECT_TRUE(animator->IsInState("Idle"));

    auto* light = hearse.GetComponent<Light>();
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->kind, Light::Kind::Global);
    EXPECT_FLOAT_EQ(light->intensity, 0.5f);

    auto* holder = hearse.Find("Holder")->GetComponent<ParentConstraint>();
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->Sources().size(), 1u);
    // The reference has to resolve inside the same object: the copy's holder must follow the
    // copy's own coffin, not that of the first hearse.
    EXPECT_EQ(holder->Sources()[0].source.Get(), hearse.Find("Coffin"));

    auto* exhaust = hearse.Find("Exhaust")->GetComponent<ParticleSystem>();
    ASSERT_NE(exhaust, nullptr);
    EXPECT_EQ(exhaust->seed, 5u);
    EXPECT_FALSE(exhaust->main.looping);
    EXPECT_FLOAT_EQ(exhaust->main.startLifetime.max, 2);
    EXPECT_EQ(exhaust->main.maxParticles, 50);
    ASSERT_EQ(exhaust->emission.bursts.size(), 1u);
    EXPECT_EQ(exhaust->emission.bursts[0].cycleCount, 2);
    EXPECT_EQ(exhaust->shape.kind, ParticleShape::Kind::Box);
    EXPECT_TRUE(exhaust->shape.alignToDirection);
    // The curve and the gradient may be unset, so each is checked before it is read through.
    ASSERT_TRUE(exhaust->colorOverLifetime);
    EXPECT_EQ(exhaust->colorOverLifetime->Evaluate(0), Color::White());
    ASSERT_TRUE(exhaust->sizeOverLifetime);
    EXPECT_FLOAT_EQ(exhaust->sizeOverLifetime->Evaluate(1), 0);
    EXPECT_EQ(hearse.Find("Exhaust")->GetComponent<ParticleRenderer>()->sprite, "heart");

    auto* plate = hearse.Find("Plate")->GetComponent<WorldText>();
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->GetText(), "Hearse");
    EXPECT_EQ(plate->anchor, TextAnchor::LowerLeft);
}

TEST_F(WorldTemplateTest, TemplatesGiveEveryFieldAndWriteThemBack) {
    auto hearseTemplate = assets.LoadTemplate("Templates/Hearse");
    ASSERT_NE(hearseTemplate, nullptr);
    SceneObject* hearse = hearseTemplate->Instantiate(world);
    ASSERT_NE(hearse, nullptr);
    ExpectHearse(*hearse);
    // Before its first frame: afterwards the animator shows its own frames.
    auto snapshot = Template::FromObject(*hearse, types, &assets);
    ASSERT_NE(snapshot, nullptr);
    // The constraint moves the holder and the animator swaps the sprite: "coin" from the template
    // becomes "idle0".
    Frame();
    EXPECT_NEAR(hearse->Find("Holder")->GetTransform().Position().y, 0.6f, 1e-5);
    EXPECT_EQ(hearse->GetComponent<SpriteRenderer>()->SpriteName(), "idle0");

    SceneObject* copy = snapshot->Instantiate(world);
    ASSERT_NE(copy, nullptr);
    // The copy still shows "coin", although the live hearse has moved on, because the snapshot is
    // older than the frame and the copy has not run one.
    ExpectHearse(*copy);
}

}  // namespace
