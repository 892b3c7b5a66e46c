/*
 * Checks the structure a world keeps: its scenes, the tree of objects in them, the lookups over
 * both, and the transforms that follow the tree. Unloading a scene takes it off the list at once,
 * while its objects live on to the end of the frame, so several tests compare the state before and
 * after a call to Frame. The transform tests work through small positions by hand, with rotations
 * of 90 degrees and whole scales, to tell a kept world position from kept local values.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/log/ScopedCapture.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/ManualClock.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/objects/World.h"

using namespace bw::engine;

namespace {

// Empty kinds, told apart by their type alone, which is what the searches go by.
struct Marker : Component {};
struct OtherMarker : Component {};

class WorldTest : public testing::Test {
protected:
    void Frame() {
        clock.Advance(0.02);
        loop.RunFrame();
    }

    // The order matters: the loop is built on the clock and the world on the loop, and they are
    // destroyed the other way round.
    ManualClock clock;
    FrameLoop loop{clock};
    World world{loop};
};

// Compares with a tolerance, because a rotation in float leaves tiny remainders where the exact
// result is 0.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(WorldTest, ScenesLoadAdditivelyAndUnloadAtTheEndOfTheFrame) {
    Scene& first = world.CreateScene("First");
    Scene& second = world.CreateScene("Second");
    // The first scene created becomes the active one; creating a second does not change that.
    EXPECT_EQ(world.ActiveScene(), &first);
    SceneObject& inSecond = world.CreateObject("B", second);
    Handle<SceneObject> handle(inSecond);

    world.SetActiveScene(second);
    // The active scene is the one being unloaded, so the world has to fall back to the remaining
    // one immediately, before the frame that ends the objects.
    world.UnloadScene(second);
    EXPECT_EQ(world.LoadedScenes(), std::vector<Scene*>{&first});
    EXPECT_EQ(world.ActiveScene(), &first);
    EXPECT_TRUE(handle);
    Frame();
    EXPECT_FALSE(handle);
}

// A scene made active by the unload of the active one raises nothing: the loader sets the one it loaded.
TEST_F(WorldTest, SettingAnotherActiveSceneTellsItsListeners) {
    Scene& first = world.CreateScene("First");
    Scene& second = world.CreateScene("Second");
    std::vector<std::string> changes;
    Subscription listened =
        world.OnActiveSceneChanged.Connect([&](Scene& scene) { changes.push_back(scene.Name()); });
    // Already active, so it raises nothing, like the repeated call for the second scene below. Of
    // the four calls to SetActiveScene, two are real changes.
    world.SetActiveScene(first);
    world.SetActiveScene(second);
    world.SetActiveScene(second);
    world.UnloadScene(second);
    Scene& third = world.CreateScene("Third");
    world.SetActiveScene(third);
    EXPECT_EQ(changes, (std::vector<std::string>{"Second", "Third"}));
    EXPECT_EQ(world.ActiveScene(), &third);
}

TEST_F(WorldTest, DestructionAskedForByOnDestroyEndsInTheSameFrame) {
    struct Chain : Component {
        std::function<void()> onDestroy;
        void OnDestroy() override {
            if (onDestroy) onDestroy();
        }
    };
    Scene& level = world.CreateScene("Level");
    Scene& other = world.CreateScene("Other");
    SceneObject& first = world.CreateObject("First", level);
    SceneObject& second = world.CreateObject("Second", level);
    SceneObject& inOther = world.CreateObject("InOther", other);
    Handle<SceneObject> secondHandle(second), otherHandle(inOther);
    // Runs in the middle of the end-of-frame destruction. It asks again for an object whose scene
    // is already being unloaded, and adds a whole further scene; both must be finished in the same
    // pass.
    first.AddComponent<Chain>().onDestroy = [&] {
        world.Destroy(second);
        world.UnloadScene(other);
    };
    world.UnloadScene(level);
    Frame();
    EXPECT_FALSE(secondHandle);
    EXPECT_FALSE(otherHandle);
    EXPECT_TRUE(world.LoadedScenes().empty());
}

TEST_F(WorldTest, ObjectsKeptAcrossLoadsSurviveTheUnloadOfTheirScene) {
    Scene& scene = world.CreateScene("Level");
    SceneObject& root = world.CreateObject("Root", scene);
    SceneObject& child = world.CreateObject("Child", &root);
    child.AddComponent<Marker>();
    // Asked for the child, but the whole tree moves: the root goes to the persistent scene too,
    // and the child stays below it.
    world.KeepAcrossLoads(child);

    world.UnloadScene(scene);
    Frame();
    ASSERT_TRUE(Handle<SceneObject>(root));
    EXPECT_EQ(root.GetScene().Name(), World::PersistentSceneName);
    EXPECT_EQ(child.GetScene().Name(), World::PersistentSceneName);
    EXPECT_EQ(world.FindComponent<Marker>(), child.GetComponent<Marker>());
}

TEST_F(WorldTest, FindComponentSearchesEveryLoadedSceneInactiveOnesIncluded) {
    world.CreateScene("A");
    Scene& b = world.CreateScene("B");
    SceneObject& hidden = world.CreateObject("Hidden", b);
    // Makes everything below inactive as well, so the marker, whose own object was never switched
    // off, still counts as inactive in the second search.
    hidden.SetActive(false);
    SceneObject& deep = world.CreateObject("Deep", &hidden);
    Marker& marker = deep.AddComponent<Marker>();

    EXPECT_EQ(world.FindComponent<Marker>(), &marker);
    EXPECT_EQ(world.FindComponent<Marker>(false), nullptr);
    EXPECT_EQ(world.FindComponent<OtherMarker>(), nullptr);
    // Searching for the base type finds the derived marker, and finds it once.
    EXPECT_EQ(world.FindComponents<Component>().size(), 1u);
}

TEST_F(WorldTest, PathsAndNesting) {
    SceneObject& root = world.CreateObject("Root");
    SceneObject& mid = world.CreateObject("Mid", &root);
    SceneObject& leaf = world.CreateObject("Leaf", &mid);
    EXPECT_EQ(leaf.ScenePath(), "/Root/Mid/Leaf");
    // The path is relative to the object it is asked of and leaves out that object's name. A
    // search from the scene starts with the root's name instead.
    EXPECT_EQ(root.Find("Mid/Leaf"), &leaf);
    EXPECT_EQ(root.Find("Mid/Nope"), nullptr);
    EXPECT_EQ(root.NestingDepth(), 0);
    EXPECT_EQ(leaf.NestingDepth(), 2);
    EXPECT_EQ(root.GetScene().Find("Root/Mid"), &mid);
}

TEST_F(WorldTest, DetachKeepsTheWorldPosition) {
    SceneObject& parent = world.CreateObject("Parent");
    parent.GetTransform().SetLocalPosition({10, 0, 0});
    parent.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    parent.GetTransform().SetLocalScale({2, 2, 2});
    SceneObject& child = world.CreateObject("Child", &parent);
    child.GetTransform().SetLocalPosition({1, 0, 0});
    // Scale, then rotation, then translation: (1, 0, 0) becomes (2, 0, 0), turns to (0, 2, 0) and
    // is moved by 10 to (10, 2, 0).
    ExpectNear(child.GetTransform().Position(), {10, 2, 0});

    // Keeps the place in the world by default, so the local values take over what the parent
    // contributed: position (10, 2, 0) and scale 1 * 2 = 2.
    child.SetParent(nullptr);
    EXPECT_EQ(child.Parent(), nullptr);
    ExpectNear(child.GetTransform().Position(), {10, 2, 0});
    ExpectNear(child.GetTransform().LocalScale(), {2, 2, 2});

    // With false the local values stay and the world position gives way: (10, 2, 0) is now
    // measured from the parent and no longer from the origin.
    child.SetParent(&parent, false);
    ExpectNear(child.GetTransform().LocalPosition(), {10, 2, 0});
}

// The world matrix is kept between reads: every change that moves a leaf in the world (its own, an
// ancestor's, a new parent) must reach the leaf read before the change.
TEST_F(WorldTest, AKeptWorldMatrixFollowsEveryChangeAboveIt) {
    SceneObject& root = world.CreateObject("Root");
    SceneObject& mid = world.CreateObject("Mid", &root);
    SceneObject& leaf = world.CreateObject("Leaf", &mid);
    SceneObject& other = world.CreateObject("Other");
    other.GetTransform().SetLocalPosition({0, 0, 5});
    leaf.GetTransform().SetLocalPosition({1, 0, 0});
    // The fourth column of the matrix is the translation. Each call also leaves a freshly read
    // matrix behind, which the next change has to invalidate.
    const auto leafAt = [&] { return glm::vec3(leaf.GetTransform().LocalToWorld()[3]); };
    ExpectNear(leafAt(), {1, 0, 0});

    root.GetTransform().SetLocalPosition({10, 0, 0});
    ExpectNear(leafAt(), {11, 0, 0});
    // The leaf's offset of 1 is scaled to 3, so it stands at 10 + 3 = 13.
    mid.GetTransform().SetLocalScale({3, 3, 3});
    ExpectNear(leafAt(), {13, 0, 0});
    // The root turns about its own position: the offset (3, 0, 0) becomes (0, 3, 0), added to (10,
    // 0, 0).
    root.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    ExpectNear(leafAt(), {10, 3, 0});
    // Read the middle first: the leaf below it is still changed by what comes next.
    ExpectNear(mid.GetTransform().Position(), {10, 0, 0});
    // Sets a world position, which under the moved and rotated root gives the middle a local
    // position of (0, 10, 0). The leaf keeps its offset of (0, 3, 0) from it.
    mid.GetTransform().SetPosition({0, 0, 0});
    ExpectNear(leafAt(), {0, 3, 0});
    // Under the unrotated other, the middle keeps its local values: (0, 10, 0), scaled 3.
    mid.SetParent(&other, false);
    ExpectNear(leafAt(), {3, 10, 5});
    // The leaf changes parent but stays where it is, so the later move of the other object must
    // reach the middle and no longer the leaf.
    leaf.SetParent(&root);
    ExpectNear(leafAt(), {3, 10, 5});
    other.GetTransform().SetLocalPosition({0, 0, 0});
    ExpectNear(leafAt(), {3, 10, 5});
    ExpectNear(mid.GetTransform().Position(), {0, 10, 0});
}

TEST_F(WorldTest, AnObjectCannotMoveUnderItsOwnDescendant) {
    ScopedCapture capture;
    SceneObject& root = world.CreateObject("Root");
    SceneObject& child = world.CreateObject("Child", &root);
    // Would close a loop in the tree. The call is refused with a logged error, and both parent
    // links stay as they were.
    root.SetParent(&child);
    EXPECT_EQ(root.Parent(), nullptr);
    EXPECT_EQ(child.Parent(), &root);
    EXPECT_TRUE(capture->Contains(LogLevel::Error, "own descendant"));
}

TEST_F(WorldTest, ReparentingUnderAnInactiveParentDisablesTheComponents) {
    struct Counter : Component {
        int enables = 0;
        int disables = 0;
        void OnEnable() override { ++enables; }
        void OnDisable() override { ++disables; }
    };
    SceneObject& off = world.CreateObject("Off");
    off.SetActive(false);
    SceneObject& object = world.CreateObject("Object");
    Counter& counter = object.AddComponent<Counter>();
    // The object's own flag stays on, but the inactive parent switches it off in the hierarchy,
    // which disables the component at once.
    object.SetParent(&off);
    EXPECT_EQ(counter.disables, 1);
    EXPECT_FALSE(object.ActiveInHierarchy());
    object.SetParent(nullptr);
    // One enable from being added to an active object and one from leaving the inactive parent.
    EXPECT_EQ(counter.enables, 2);
}

}  // namespace
