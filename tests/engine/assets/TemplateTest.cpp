/*
 * Checks that object trees stored as templates, taken from live objects or loaded as scenes come
 * up with their references bound to the right targets. The fixture registers the asset types, then
 * each test loads content through the database and creates objects in a world driven by a manual
 * clock. Destruction takes effect when a frame runs, so tests call Frame before they look at what
 * is left. The failure table runs broken templates through one shared check of the error text and
 * of the empty world.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/Template.h"
#include "engine/log/ScopedCapture.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/ManualClock.h"
#include "engine/objects/World.h"

using namespace bw::engine;
using namespace bw::engine::test;

namespace {

class TemplateTest : public testing::Test {
protected:
    // The members are built before this body runs, so `assets` is handed the registry while these
    // types are still absent from it; they are in place by the first load.
    TemplateTest() { RegisterAssetTypes(types); }
    void Frame() {
        clock.Advance(0.02);
        loop.RunFrame();
    }

    TypeRegistry types;
    AssetDatabase assets{ContentDir(), types};
    ManualClock clock;
    FrameLoop loop{clock};
    World world{loop};
};

TEST_F(TemplateTest, EachCopyReferencesItsOwnObjects) {
    auto patient = assets.LoadTemplate("Templates/Patient");
    ASSERT_NE(patient, nullptr);
    SceneObject& ward = world.CreateObject("Ward");
    // Two copies under the same parent make a mix-up visible: a reference resolved by name from
    // the ward could land in the wrong copy.
    SceneObject* first = patient->Instantiate(world, &ward);
    SceneObject* second = patient->Instantiate(world, &ward);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(first, second);

    for (SceneObject* copy : {first, second}) {
        auto* body = copy->GetComponent<Body>();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(copy->Parent(), &ward);
        EXPECT_EQ(copy->Tag(), "Unit");
        EXPECT_EQ(copy->GetTransform().LocalPosition(), glm::vec3(1, 2, 0));
        EXPECT_EQ(body->speed, 2.5);
        EXPECT_EQ(body->head.Get(), copy->Find("Head"));
        ASSERT_EQ(body->hands.size(), 2u);
        EXPECT_EQ(body->hands[1].Get(), copy->Find("Hands/Right"));
        // Recorded inside Awake, so this proves the order: references are bound first, Awake comes
        // after.
        EXPECT_TRUE(body->headBoundAtAwake);
        // Assets are shared, not copied: both copies point to the very object that a separate Load
        // returns.
        EXPECT_EQ(body->info.Get(), assets.Load<ModuleInfo>("Game/Data/Modules/Kitchen").get());

        auto* follower = copy->GetComponent<Follower>();
        EXPECT_FALSE(follower->Enabled());
        // The target is a component on a child, not an object, so the handle has to pick the Body
        // of Head and not the one on the root.
        EXPECT_EQ(follower->target.Get(), copy->Find("Head")->GetComponent<Body>());
        EXPECT_FALSE(copy->Find("Hands")->ActiveSelf());
    }
}

TEST_F(TemplateTest, ACopyOfALiveObjectPointsIntoTheCopy) {
    auto patient = assets.LoadTemplate("Templates/Patient");
    SceneObject* original = patient->Instantiate(world);
    ASSERT_NE(original, nullptr);
    // Moves the live value away from the 2.5 of the content file, so a snapshot that went back to
    // the file would fail below.
    original->GetComponent<Body>()->speed = 7;

    auto snapshot = Template::FromObject(*original, types, &assets);
    ASSERT_NE(snapshot, nullptr);
    SceneObject* copy = snapshot->Instantiate(world, original->Parent());
    ASSERT_NE(copy, nullptr);
    auto* body = copy->GetComponent<Body>();
    EXPECT_EQ(body->speed, 7);
    EXPECT_EQ(body->head.Get(), copy->Find("Head"));
    EXPECT_EQ(copy->GetComponent<Follower>()->target.Get(), copy->Find("Head")->GetComponent<Body>());
    // `awakes` is not one of Body's fields, so the copy does not take over the count of the
    // original; it starts at 0 and its own Awake makes it 1.
    EXPECT_EQ(body->awakes, 1);
}

TEST_F(TemplateTest, ACopyOfALiveObjectKeepsItsReferencesToTheOutside) {
    SceneObject& canvas = world.CreateObject("Canvas");
    Body& shared = canvas.AddComponent<Body>();
    SceneObject& item = world.CreateObject("Item", &canvas);
    // Canvas is the parent of Item and so lies outside the tree that is captured; there is no
    // counterpart in the copy to redirect to.
    item.AddComponent<Body>().head = Handle<SceneObject>(canvas);
    item.AddComponent<Follower>().target = Handle<Body>(shared);

    auto snapshot = Template::FromObject(item, types);
    ASSERT_NE(snapshot, nullptr);
    SceneObject* copy = snapshot->Instantiate(world, &canvas);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<Body>()->head.Get(), &canvas);
    EXPECT_EQ(copy->GetComponent<Follower>()->target.Get(), &shared);

    // Once the outside target is gone, a further copy reports the reference it cannot bind.
    world.Destroy(shared);
    // Lets the destruction of the component complete. Canvas itself stays, so Head can still be
    // bound and only Target fails.
    Frame();
    ScopedCapture capture;
    EXPECT_EQ(snapshot->Instantiate(world, &canvas), nullptr);
    EXPECT_TRUE(capture->Contains(LogLevel::Error, "field 'Target': no object or component at '@"));
}

// One row of the failure table: `name` becomes the test's suffix, `path` is loaded, and each entry
// of `texts` has to occur in the logged message.
struct Broken {
    const char* name;
    const char* path;
    std::vector<std::string> texts;
};

class TemplateFailures : public TemplateTest, public testing::WithParamInterface<Broken> {};

TEST_P(TemplateFailures, NameTheFileTheObjectAndTheFieldAndLeaveNothingBehind) {
    // Starts before the load, because a row may fail either there or in Instantiate.
    ScopedCapture capture;
    auto tree = assets.LoadTemplate(GetParam().path);
    // Both ways to fail end in null here, so the checks below serve every row.
    SceneObject* copy = tree ? tree->Instantiate(world) : nullptr;
    EXPECT_EQ(copy, nullptr);
    // Exactly one error is wanted, not a chain of follow-ups; the assertion also guarantees that
    // there is an entry to read next.
    ASSERT_EQ(capture->Count(LogLevel::Error), 1u);
    const std::string message = capture->Entries()[0].message;
    for (const auto& text : GetParam().texts) EXPECT_NE(message.find(text), std::string::npos) << message;
    // Objects made before the failure may still await destruction, so a frame runs before the
    // world is searched.
    Frame();
    EXPECT_EQ(world.FindComponent<Component>(), nullptr);
    // A world without an active scene counts as empty too.
    EXPECT_EQ(world.ActiveScene() ? world.ActiveScene()->RootCount() : 0u, 0u);
}

// In the first row the reference is an object path, a colon and a component type: 'Broken/Missing'
// is the object and 'Tests.Body' the component sought on it.
INSTANTIATE_TEST_SUITE_P(Table, TemplateFailures,
                         testing::Values(Broken{"BadReference",
                                                "Templates/BadReference",
                                                {"Templates/BadReference.json", "object 'Broken/Inner'",
                                                 "field 'Target'", "at 'Broken/Missing:Tests.Body'"}},
                                         Broken{"BadField",
                                                "Templates/BadField",
                                                {"Templates/BadField.json", "object 'Broken/Inner'",
                                                 "field 'Speed'", "expected a number"}},
                                         Broken{"UnknownComponent",
                                                "Templates/UnknownComponent",
                                                {"UnknownComponent.json", "object 'Broken'",
                                                 "components[0].$type", "Tests.Nope"}}),
                         [](const testing::TestParamInfo<Broken>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so the path with its slash could not be used.
                             return std::string(info.param.name);
                         });

TEST_F(TemplateTest, ScenesLoadAdditivelyOrAlone) {
    SceneLoader loader(world, assets);
    Scene* clinic = loader.Load("Scenes/Clinic");
    ASSERT_NE(clinic, nullptr);
    EXPECT_EQ(clinic->Name(), "Clinic");
    ASSERT_EQ(clinic->RootCount(), 2u);
    // Reception and Hall are separate roots, so references have to be bound across the whole scene
    // and not root by root.
    EXPECT_EQ(clinic->Find("Reception")->GetComponent<Body>()->head.Get(), clinic->Find("Hall/Desk"));
    SceneObject& kept = world.CreateObject("Kept", *clinic);
    world.KeepAcrossLoads(kept);

    Scene* garden = loader.Load("Scenes/Garden");
    ASSERT_NE(garden, nullptr);
    EXPECT_EQ(world.ActiveScene(), clinic);
    // Clinic, the garden and the persistent scene that now holds `kept`. An additive load leaves
    // the active scene as it was.
    EXPECT_EQ(world.LoadedScenes().size(), 3u);

    // A handle rather than a pointer, since it can still be asked after its object is gone.
    Handle<SceneObject> reception(clinic->Find("Reception"));
    Scene* alone = loader.Load("Scenes/Garden", SceneLoader::Mode::Single);
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(world.ActiveScene(), alone);
    Frame();
    EXPECT_FALSE(reception);
    // Clinic and the first garden are both unloaded; the new garden and the persistent scene
    // remain.
    ASSERT_EQ(world.LoadedScenes().size(), 2u);
    EXPECT_EQ(world.LoadedScenes()[0], alone);
    EXPECT_EQ(world.FindScene(World::PersistentSceneName)->Find("Kept"), &kept);
}

}  // namespace
