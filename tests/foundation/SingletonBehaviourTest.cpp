/*
 * Checks how Instance() gets its object: the stored one, else a component already in the scenes,
 * else a copy of a template resource, else a new object. It also checks what happens when a second
 * copy awakes, when the scene of an instance is unloaded and when the application has quit. The
 * fixture supplies the world, the test content and the captured log, whose messages show which way
 * was taken. Tests that destroy something run Frame() before they look at the result.
 */
#include "foundation/SingletonBehaviour.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/reflect/TypeRegistry.h"
#include "foundation/SingletonFixture.h"
#include "foundation/SingletonWrapper.h"

namespace bw {
namespace {

using engine::LogLevel;

class ScratchSingleton : public SingletonBehaviour<ScratchSingleton> {};

// The default of 0 differs from the 7 the test expects, so the copied value can only come from the
// template, through Fields.
class TemplatedSingleton : public SingletonBehaviour<TemplatedSingleton> {
public:
    int Value = 0;
    void Fields(engine::FieldVisitor& v) override { v("Value", Value); }
};

// Being destroyable keeps the instance in the scene and under the parent where it was placed, so
// it ends with them.
class SceneSingleton : public SingletonBehaviour<SceneSingleton> {
protected:
    bool Destroyable() const override { return true; }
};

class SingletonBehaviourTest : public test::SingletonFixture {
protected:
    SingletonBehaviourTest() {
        // The registered full name decides the asset path, with dots turned into slashes, so it
        // has to match the place of a template in the test content.
        auto& types = engine::TypeRegistry::Shared();
        types.Register<ScratchSingleton>("Test.Singletons.ScratchSingleton").Base<engine::Component>();
        types.Register<TemplatedSingleton>("Test.Singletons.TemplatedSingleton").Base<engine::Component>();
        types.Register<SceneSingleton>("Test.Singletons.SceneSingleton").Base<engine::Component>();
    }
};

TEST_F(SingletonBehaviourTest, AssetPathIsTheFullNameWithSlashes) {
    EXPECT_EQ(ScratchSingleton::AssetPath(), "Test/Singletons/ScratchSingleton");
}

TEST_F(SingletonBehaviourTest, WithoutSceneCopyOrTemplateItIsCreatedFromScratchOnce) {
    std::vector<ScratchSingleton*> changes;
    // Subscribed before the first call of Instance(), so that the creation itself is heard.
    auto subscription =
        ScratchSingleton::OnInstanceChanged().Subscribe([&](ScratchSingleton* s) { changes.push_back(s); });

    ScratchSingleton* first = ScratchSingleton::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Object().Name(), "ScratchSingleton");
    // An instance that is not destroyable goes to the persistent scene, not to a scene that may be
    // unloaded.
    EXPECT_EQ(first->Object().GetScene().Name(), engine::World::PersistentSceneName);
    EXPECT_EQ(log->Count(LogLevel::Information, "ScratchSingleton instanced from scratch."), 1u);
    EXPECT_EQ(changes, std::vector<ScratchSingleton*>{first});

    EXPECT_EQ(ScratchSingleton::Instance(), first);
    // Still the one message of the creation: the second call returned the stored instance.
    EXPECT_EQ(log->Entries().size(), 1u);
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(SingletonBehaviourTest, TemplateResourceIsCopiedAndRenamed) {
    TemplatedSingleton* instance = TemplatedSingleton::Instance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->Value, 7);
    EXPECT_EQ(instance->Object().Name(), "TemplatedSingleton");
    EXPECT_TRUE(log->Contains(LogLevel::Information, "TemplatedSingleton instanced from resource."));
}

TEST_F(SingletonBehaviourTest, ComponentInTheScenesIsFoundAndRenamedEvenWhenInactive) {
    engine::SceneObject& holder = world.CreateObject("Holder");
    // Switched off before the component is added, so the component does not awake and store
    // itself. IsInstanced() is therefore false until Instance() searches the scenes.
    holder.SetActive(false);
    ScratchSingleton& placed = holder.AddComponent<ScratchSingleton>();
    EXPECT_FALSE(ScratchSingleton::IsInstanced());

    EXPECT_EQ(ScratchSingleton::Instance(), &placed);
    EXPECT_EQ(holder.Name(), "ScratchSingleton");
    holder.SetActive(true);  // awakes as the stored instance: no duplicate
    Frame();
    EXPECT_EQ(ScratchSingleton::Instance(), &placed);
    EXPECT_EQ(log->Count(LogLevel::Warning), 0u);
}

TEST_F(SingletonBehaviourTest, SecondCopyDestroysItself) {
    // The object is active, so the component awakes when added and becomes the instance without a
    // call of Instance().
    ScratchSingleton& first = world.CreateObject("First").AddComponent<ScratchSingleton>();
    engine::SceneObject& secondObject = world.CreateObject("Second");
    // A handle can still be asked after the object is destroyed, which a plain reference could
    // not.
    engine::Handle<engine::SceneObject> second(secondObject);
    secondObject.AddComponent<ScratchSingleton>();
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "ScratchSingleton instance duplication."));
    // The warning comes at once, but the destruction is checked only after a frame.
    Frame();
    EXPECT_TRUE(second.IsGone());
    EXPECT_EQ(ScratchSingleton::Instance(), &first);
}

TEST_F(SingletonBehaviourTest, DestroyableInstanceStaysInItsSceneAndEndsWithIt) {
    engine::Scene& level = world.CreateScene("Level");
    engine::SceneObject& parent = world.CreateObject("Parent", level);
    std::vector<SceneSingleton*> changes;
    auto subscription =
        SceneSingleton::OnInstanceChanged().Subscribe([&](SceneSingleton* s) { changes.push_back(s); });
    SceneSingleton& placed = world.CreateObject("Child", &parent).AddComponent<SceneSingleton>();
    EXPECT_EQ(placed.Object().Parent(), &parent);
    EXPECT_TRUE(SceneSingleton::IsInstanced());

    world.UnloadScene(level);
    Frame();
    EXPECT_FALSE(SceneSingleton::IsInstanced());
    // One change when the component awoke and one to null when its scene went, so listeners learn
    // that the instance is gone.
    EXPECT_EQ(changes, (std::vector<SceneSingleton*>{&placed, nullptr}));
}

TEST_F(SingletonBehaviourTest, NothingIsCreatedOnceTheApplicationQuits) {
    frames.loop.Application().OnQuit.Raise();  // no singleton listens yet: the flag is set by one
    // Called for its effect: with a singleton in place, the second raise of OnQuit has a listener
    // that sets the flag.
    ScratchSingleton::Instance();
    frames.loop.Application().OnQuit.Raise();
    EXPECT_TRUE(SingletonUtility::IsApplicationQuit());
    // After the quit an instance that still exists is returned as before. It is destroyed here so
    // that the next calls would have to create one.
    world.Destroy(ScratchSingleton::Instance()->Object());
    Frame();
    // Drops the message of the creation above, so the last check sees just what the calls after
    // the quit log.
    log->Clear();

    // Null is a regular result after the quit, for classes with and without a template, and it is
    // not logged.
    EXPECT_EQ(ScratchSingleton::Instance(), nullptr);
    EXPECT_EQ(TemplatedSingleton::Instance(), nullptr);
    EXPECT_TRUE(log->Entries().empty());
}

TEST_F(SingletonBehaviourTest, WrapperAsksWithoutCreatingAndReadsByCreating) {
    const SingletonWrapper wrapper = SingletonWrapper::Of<ScratchSingleton>();
    EXPECT_FALSE(wrapper.IsInstanced());
    // Searches the world itself, to show that asking through the wrapper created nothing.
    EXPECT_EQ(world.FindComponent<ScratchSingleton>(), nullptr);

    // Reading through the wrapper creates the instance, as a direct call would.
    engine::IReflected* instance = wrapper.Instance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance, ScratchSingleton::Instance());
    EXPECT_TRUE(wrapper.IsInstanced());
}

}  // namespace
}  // namespace bw
