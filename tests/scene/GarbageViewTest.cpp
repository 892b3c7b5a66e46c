/*
 * Runs a small town frame by frame and checks how its garbage is put down, cleaned and counted.
 * The controller holds the count and the spawn event, the view turns them into items on module
 * floors, and an item hands out a cleaning action whose progress follows the game clock. Tests
 * show a saved count first, then add a piece, drive an action by hand through its active flag, or
 * order a unit to clean and wait for its start and finish events.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/supplies/GarbageInfo.h"
#include "engine/log/CaptureSink.h"
#include "engine/log/Log.h"
#include "logic/supplies/GarbageController.h"
#include "scene/GarbageItemView.h"
#include "scene/GarbageView.h"
#include "scene/units/UnitBodiesFixture.h"

namespace bw::test {
namespace {

// The town with its garbage: cleaning a piece takes 2 minutes of game time, a hundred steps of the
// town's clock (2 s of frames). The garbage view's object stays inactive until a test shows it, as a
// scene loaded after the modules were bought would be.
class GarbageScene : public UnitBodiesFixture {
protected:
    // The view is added while its object is inactive, so its templates, module ids and shader
    // properties are set before Show() activates it. Only Room is listed as outside: its garbage
    // gets 1 in "Outdoors", garbage elsewhere 0.
    GarbageScene() {
        engine::SceneObject& object = world.CreateObject("Garbage", &root);
        object.SetActive(false);
        view = &object.AddComponent<GarbageView>();
        view->itemTemplates = {"Game/Props/Garbage"};
        view->outsideModulesId = {ModulesFixture::Module("Room")};
        view->insideProperty = {"Outdoors", 0};
        view->outsideProperty = {"Outdoors", 1};
    }

    void RegisterScene(engine::ContainerBuilder& builder) override {
        builder.RegisterInstance(*garbageInfo);
        builder.RegisterInstance(*garbage);
        builder.RegisterComponent(*view);
    }

    // Starts the town and then shows its garbage with `saved` pieces counted.
    void Show(int saved) {
        // The order matters: the town starts before its scope is used, the count is set before the
        // view wakes so that it stands for saved garbage and not for a spawn, and injection comes
        // before activation.
        Start();
        garbage->GarbageCount().SetValue(saved);
        sceneScope->Inject(*view);
        view->Object().SetActive(true);
        Frame();
    }

    // One more piece, as the location's garbage reports it.
    void Litter() {
        garbage->GarbageCount().SetValue(garbage->GarbageCount().Value() + 1);
        garbage->OnGarbageSpawned.Raise();
    }

    // at() throws for an index past the shown items. The reference is good only while the item
    // exists, which a finished cleaning ends.
    GarbageItemView& Item(size_t index = 0) { return *view->ItemViewsViews().at(index).Get(); }
    std::shared_ptr<CleanAction> Take(GarbageItemView& item, IActorView& actor) {
        std::shared_ptr<CleanAction> action;
        EXPECT_TRUE(item.TryStartAction(actor, Picking::Fast, action));
        return action;
    }

    // Declared before the controller, whose initializer dereferences it; members are built in this
    // order and destroyed in reverse.
    std::shared_ptr<GarbageInfo> garbageInfo = assets.Load<GarbageInfo>("Game/Data/Garbage/GarbageInfo");
    std::unique_ptr<GarbageController> garbage = std::make_unique<GarbageController>(
        *garbageInfo, UnitsLocation{town->Id(), town->Slot(), town->ModuleTree(), *town}, *clock, *units,
        *unitsTable, nullptr);
    GarbageView* view = nullptr;
};

TEST_F(GarbageScene, TheSavedCountReappearsAtOwnedUsableModulesWithTheirShaderValue) {
    Show(3);
    ASSERT_EQ(view->ItemViewsViews().size(), 3u);
    for (const auto& handle : view->ItemViewsViews()) {
        GarbageItemView& item = *handle.Get();
        const std::string name = item.Object().Name();
        EXPECT_EQ(item.Object().Parent(), &view->Object());
        ModuleView* at = name == "Room" ? room : name == "Bed" ? bed : name == "Bed_1" ? farBed : otherBed;
        // The inverse matrix brings the item into the module's own space, with w = 1 so that
        // translation counts. There the floor bounds compare directly, even for a moved or turned
        // module.
        const glm::vec3 local = glm::vec3(glm::inverse(at->Object().GetTransform().LocalToWorld()) *
                                          glm::vec4(PositionOf(item), 1.0f));
        const engine::Bounds floor = at->LocalBounds();
        EXPECT_TRUE(local.x >= floor.Min().x - 1e-3f && local.x <= floor.Max().x + 1e-3f &&
                    local.z >= floor.Min().z - 1e-3f && local.z <= floor.Max().z + 1e-3f)
            << name << " lies on its module's floor";
        ASSERT_EQ(item.Renderers().size(), 1u);
        const auto shade = item.Renderers()[0].Get()->GetPropertyBlock().FindFloat("Outdoors");
        ASSERT_TRUE(shade.has_value()) << name;
        EXPECT_EQ(*shade, name == "Room" ? 1.0f : 0.0f) << name << ": the room's garbage lies outdoors";
    }
    EXPECT_EQ(garbage->GarbageCount().Value(), 3) << "showing the saved garbage counts nothing new";
}

TEST_F(GarbageScene, ASpawnAddsOneItemAndAnnouncesIt) {
    Show(0);
    std::vector<GarbageItemView*> announced;
    const auto listening =
        view->OnItemSpawned.Subscribe([&](GarbageItemView& item) { announced.push_back(&item); });
    Litter();
    ASSERT_EQ(view->ItemViewsViews().size(), 1u);
    EXPECT_EQ(announced, std::vector<GarbageItemView*>{&Item()});
    EXPECT_FALSE(Item().IsCleaned());
}

TEST_F(GarbageScene, WithoutAnOwnedUsableModuleNothingIsPutDownAndTheCountStands) {
    for (ModuleView* at : {room, bed, farBed, otherBed}) {
        for (UsableModule* usable : at->Object().GetComponents<UsableModule>()) world.Destroy(*usable);
    }
    frames.Frame(0);
    auto sink = std::make_shared<engine::CaptureSink>();
    // The sink listens from before the town starts until after the extra piece, so it holds one
    // warning for the three saved pieces together and one for the spawn: 1 + 1 = 2. The checks in
    // between are EXPECTs, so the removal is reached even when one fails.
    engine::Log::AddSink(sink);
    Show(3);
    EXPECT_TRUE(view->ItemViewsViews().empty());
    EXPECT_EQ(garbage->GarbageCount().Value(), 3);
    EXPECT_EQ(sink->Count(engine::LogLevel::Warning, "No owned usable module to put garbage at"), 1u)
        << "the saved garbage is not tried piece by piece";
    Litter();
    engine::Log::RemoveSink(sink);
    EXPECT_TRUE(view->ItemViewsViews().empty());
    EXPECT_EQ(garbage->GarbageCount().Value(), 4);
    EXPECT_EQ(sink->Count(engine::LogLevel::Warning, "No owned usable module to put garbage at"), 2u);
}

// The progress of a cleaning, by the game clock: each row is a speed of the clock and a number of frames,
// and the progress expected after them (the cleaning takes 100 steps at speed 1).
TEST_F(GarbageScene, ACleaningAdvancesWithGameTimeOnlyWhileItsActorIsActive) {
    struct Row {
        const char* what;
        float timeScale;
        int frames;
        float progress;
    };
    // Frames times speed over 100 gives the progress: 40 * 1 / 100 = 0.4, 20 * 2 / 100 = 0.4 and
    // 40 * 0 / 100 = 0.
    const Row rows[] = {
        {"game speed", 1, 40, 0.4f},
        {"double speed, half the frames", 2, 20, 0.4f},
        {"the clock stands", 0, 40, 0.0f},
    };
    // One piece for each row, so that no row continues another's cleaning.
    Show(static_cast<int>(std::size(rows)));
    UnitView& cleaner = Patient();
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].what);
        clock->SetTimeScale(rows[i].timeScale);
        auto action = Take(Item(i), cleaner);
        action->IsActive().SetValue(true);
        Frames(rows[i].frames);
        // A step at speed 1 adds 0.01, so the margin forgives one frame counted early or late.
        EXPECT_NEAR(action->Progress().Value(), rows[i].progress, 0.011f);
        action->Dispose();
    }
}

TEST_F(GarbageScene, AnInterruptedCleaningGoesOnFromWhereItStoodAndCleansTheItemAtOne) {
    Show(1);
    UnitView& cleaner = Patient();
    GarbageItemView& item = Item();
    int cleaned = 0;
    const auto listening = item.OnCleaned.Subscribe([&] { ++cleaned; });
    auto action = Take(item, cleaner);
    action->IsActive().SetValue(true);
    // The active frames add up to 40 + 59 = 99 of the 100 steps, one short of clean; the 3 after
    // them carry it past the end, where progress is held at 1.
    Frames(40);
    action->IsActive().SetValue(false);
    Frames(30);
    EXPECT_NEAR(action->Progress().Value(), 0.4f, 0.011f) << "no progress while inactive";
    action->IsActive().SetValue(true);
    Frames(59);
    EXPECT_FALSE(item.IsCleaned());
    Frames(3);
    EXPECT_FLOAT_EQ(action->Progress().Value(), 1.0f);
    EXPECT_EQ(cleaned, 1) << "cleaned, and gone from the scene";
    EXPECT_TRUE(view->ItemViewsViews().empty());
    EXPECT_EQ(garbage->GarbageCount().Value(), 0);
    action->IsActive().SetValue(false);
    action->IsActive().SetValue(true);
    Frames(5);
    EXPECT_EQ(cleaned, 1) << "an item is cleaned once";
}

TEST_F(GarbageScene, ACleaningTakesTheActorsOwnTimeOnTopAndNeverLessThanOneSecond) {
    Show(1);
    UnitView& cleaner = Patient();
    auto action = Take(Item(), cleaner);
    EXPECT_DOUBLE_EQ(action->DurationSeconds(), 120) << "the patient has no cleaning-time param";
    action->Dispose();

    // Reads the table anew with a cleaning time of zero for the town. The item is then taken
    // again, so the duration is checked on an action made after the change.
    garbageInfo->Read({{"", ""}, {"Town", "10", "0", "1", "1"}});
    action = Take(Item(), cleaner);
    EXPECT_DOUBLE_EQ(action->DurationSeconds(), 1) << "a cleaning time of none lasts one second";
}

TEST_F(GarbageScene, AUnitCleansTheNearestItemWhichThenGoes) {
    Show(2);
    UnitView& cleaner = Patient();
    std::vector<std::string> events;
    const auto started = cleaner.OnCleanStart.Subscribe([&](GarbageItemView*) { events.push_back("start"); });
    const auto finished =
        cleaner.OnCleanFinish.Subscribe([&](GarbageItemView*) { events.push_back("finish"); });
    // The expected piece is worked out before the unit moves; on a tie the first stays, as the
    // comparison is strict.
    GarbageItemView* nearest = &Item(0);
    if (glm::distance(PositionOf(Item(1)), PositionOf(cleaner)) <
        glm::distance(PositionOf(Item(0)), PositionOf(cleaner)))
        nearest = &Item(1);
    // The handle gives null once the item is destroyed, which the last check relies on; the plain
    // pointer may be followed only before that.
    const engine::Handle<GarbageItemView> item(nearest);

    ASSERT_TRUE(cleaner.TryClean(MoveSpeed::Run));
    ASSERT_TRUE(FramesUntil([&] { return !events.empty(); }, 600));
    EXPECT_LT(glm::distance(PositionOf(cleaner), PositionOf(*nearest)), 0.2f);
    auto* cleaning = dynamic_cast<CleanAction*>(cleaner.ActionValue());
    ASSERT_NE(cleaning, nullptr);
    EXPECT_EQ(cleaning->Interactable(), nearest);
    EXPECT_TRUE(cleaning->InProgress().Value());
    EXPECT_FALSE(cleaner.Agent()->settings.updateRotation);

    // The 100 steps of a cleaning fit in 110 frames with ten to spare.
    ASSERT_TRUE(FramesUntil([&] { return events.size() == 2; }, 110));
    EXPECT_EQ(events, (std::vector<std::string>{"start", "finish"}));
    EXPECT_EQ(cleaner.ActionValue(), nullptr);
    EXPECT_TRUE(cleaner.Agent()->settings.updateRotation);
    EXPECT_FLOAT_EQ(cleaner.AgentSpeed(), 4);
    // The list and the count must have dropped by the time the finish is seen; the object itself
    // gets 40 more frames to vanish.
    EXPECT_EQ(view->ItemViewsViews().size(), 1u);
    EXPECT_EQ(garbage->GarbageCount().Value(), 1);
    Frames(40);
    EXPECT_EQ(item.Get(), nullptr) << "the cleaned item has shrunk away";
}

// Cancelled on its way or while it cleans, a cleaning ends where it is: the speed, the current action and
// the agent's turning are put back, the item is free again and not cleaned, and no finish comes.
TEST_F(GarbageScene, CancellingACleaningRestoresTheBodyAndRaisesNoFinish) {
    // A cleaningFrames of -1 means a cancel one frame after the order, before the cleaning starts;
    // otherwise it is how long to clean before cancelling.
    struct Row {
        const char* what;
        int cleaningFrames;
    };
    const Row rows[] = {{"on the way", -1}, {"while cleaning", 30}};
    // Both rows use the same piece, so the second order succeeds only if the first cancel left it
    // free.
    Show(1);
    UnitView& cleaner = Patient({18, 0, 8});
    int finishes = 0;
    bool cleaning = false;
    const auto started = cleaner.OnCleanStart.Subscribe([&](GarbageItemView*) { cleaning = true; });
    const auto finished = cleaner.OnCleanFinish.Subscribe([&](GarbageItemView*) { ++finishes; });
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        cleaning = false;
        ASSERT_TRUE(cleaner.TryClean(MoveSpeed::Walk));
        Frame();
        if (row.cleaningFrames < 0) {
            EXPECT_FLOAT_EQ(cleaner.AgentSpeed(), 4 * UnitView::WalkShare);
        } else {
            ASSERT_TRUE(FramesUntil([&] { return cleaning; }, 900));
            // 30 of 100 steps leave the piece about 0.3 clean, well short of the finish.
            Frames(row.cleaningFrames);
        }
        cleaner.Cancel();
        EXPECT_FLOAT_EQ(cleaner.AgentSpeed(), 4);
        EXPECT_EQ(cleaner.ActionValue(), nullptr);
        EXPECT_TRUE(cleaner.Agent()->settings.updateRotation);
        EXPECT_TRUE(Item().RunningActions().empty());
        // 150 frames outlast a full cleaning of 100 steps, so one that went on after the cancel
        // would show up as a finish.
        Frames(150);
        EXPECT_EQ(finishes, 0);
        EXPECT_FALSE(Item().IsCleaned());
    }
}

}  // namespace
}  // namespace bw::test
