/*
 * Checks that a test suite component placed in a level becomes the single instance, survives that
 * level and accepts buttons without building any interface for them.
 */
#include "sdk/KorvenitTestSuite.h"

#include <gtest/gtest.h>

#include "engine/objects/Scene.h"
#include "sdk/SdkFixture.h"
#include "sdk/SdkTypes.h"

namespace bw {
namespace {

class KorvenitTestSuiteTest : public test::SdkFixture {
protected:
    KorvenitTestSuiteTest() { SdkTypes::Register(engine::TypeRegistry::Shared()); }
};

TEST_F(KorvenitTestSuiteTest, TheOnePlacedInASceneIsFoundOutlivesItsSceneAndItsButtonsGoNowhere) {
    engine::Scene& level = world.CreateScene("Level");
    engine::SceneObject& holder = world.CreateObject("Holder", level);
    KorvenitTestSuite& placed = holder.AddComponent<KorvenitTestSuite>();
    ASSERT_EQ(KorvenitTestSuite::Instance(), &placed);
    EXPECT_EQ(holder.GetScene().Name(), engine::World::PersistentSceneName);

    int presses = 0;
    placed.AddButton("Add money", [&] { ++presses; });
    placed.Clear();
    placed.AddButton("Add crystals", [&] { ++presses; });
    // Adding the component already moved its holder to the persistent scene, so unloading the
    // level leaves it alive. The callbacks refer to a local counter, which stays 0 because no
    // button is ever shown to press.
    world.UnloadScene(level);
    RunFor(1);
    EXPECT_EQ(KorvenitTestSuite::Instance(), &placed) << "one for the run, across scene loads";
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(holder.GetComponents<engine::Component>().size(), 1u) << "no panel is made";
    EXPECT_TRUE(holder.Children().empty());
}

}  // namespace
}  // namespace bw
