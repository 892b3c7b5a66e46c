/*
 * Loads a template from the test fixtures and checks that the kit's components come out of it with
 * the expected values: numbers, colours, enums, flags and a reference to another component. The
 * type registry is filled first and handed to the asset database; the template is then loaded and
 * instantiated into a KitWorld, and its objects are read without running a frame.
 */
#include <gtest/gtest.h>

#include "TestPaths.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Template.h"
#include "engine/ui/UiObjectTypes.h"
#include "ui/KitTypes.h"
#include "ui/controls/ButtonPlus.h"
#include "ui/controls/Switch.h"
#include "ui/controls/TogglePlus.h"
#include "ui/effects/AdvancedOutline.h"
#include "ui/effects/Gradient.h"
#include "ui/effects/RoundedRect.h"
#include "ui/kit/KitWorld.h"
#include "ui/layout/RectNotchAdapter.h"

using namespace bw;

namespace {

TEST(KitTypes, ContentNamesTheKitsPartsAndTheirFields) {
    engine::TypeRegistry types;
    engine::UiObjectTypes::Register(types);
    KitTypes::Register(types);
    engine::AssetDatabase assets{BW_TEST_FIXTURES_DIR "/content", types};
    // Declared after the database, the world is destroyed before it, together with the objects
    // instantiated into it.
    test::KitWorld kit;
    auto panel = assets.LoadTemplate("Templates/KitPanel");
    ASSERT_NE(panel, nullptr);
    engine::SceneObject* root = panel->Instantiate(kit.world);
    ASSERT_NE(root, nullptr);

    engine::UiNode& node = test::KitWorld::NodeOf(*root->Find("Panel"));
    const auto* shape = node.GetComponent<RoundedRect>();
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->radius, (std::vector<float>{12, 4, 12, 4}));
    EXPECT_FALSE(shape->smoothEdge);
    EXPECT_FLOAT_EQ(shape->color.b, 0.8f);
    ASSERT_NE(node.GetComponent<AdvancedOutline>(), nullptr);
    EXPECT_EQ(node.GetComponent<AdvancedOutline>()->pattern, 4.5f);
    ASSERT_NE(node.GetComponent<Gradient>(), nullptr);
    EXPECT_EQ(node.GetComponent<Gradient>()->CurrentStyle(), Gradient::Style::Vertical);
    EXPECT_EQ(node.GetComponent<Gradient>()->Colors().Evaluate(1).r, 1);
    ASSERT_NE(node.GetComponent<ButtonPlus>(), nullptr);
    EXPECT_FALSE(node.GetComponent<ButtonPlus>()->interactable);
    // Pointers are compared: the reference has to lead to the RoundedRect of this very instance,
    // not to one with equal values.
    EXPECT_EQ(node.GetComponent<ButtonPlus>()->targetGraphic, shape);
    const auto* adapter = root->Find("Panel")->GetComponent<RectNotchAdapter>();
    ASSERT_NE(adapter, nullptr);
    EXPECT_EQ(adapter->adaptationType, RectNotchAdapter::AdaptationType::All);
    // Equality, not a bit test, so a further direction set by the content would fail too.
    EXPECT_EQ(adapter->directions, RectNotchAdapter::Left | RectNotchAdapter::Down);
    EXPECT_EQ(adapter->additionalOffset, glm::vec2(2, 3));

    engine::SceneObject& sound = *root->Find("Sound");
    const auto* toggle = test::KitWorld::NodeOf(sound).GetComponent<TogglePlus>();
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->IsOn());
    const auto* control = sound.GetComponent<Switch>();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->animationDuration, 0.25f);
    // No frame has run, so the knob has to be at its on placement already, without waiting for the
    // 0.25 animation.
    EXPECT_LT(
        test::GeometryGap(RectGeometry(test::KitWorld::NodeOf(*sound.Find("Knob")).Rect()), control->rectOn),
        1e-4f);
}

}  // namespace
