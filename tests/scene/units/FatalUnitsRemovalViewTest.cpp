/*
 * Tests how the hearse collects dead patients: its arrival, the pairs of carriers, the coffins,
 * and the one notice sent when the work is over. The fixture builds a clock, units and a
 * necessities controller around a short schedule, and keeps the hearse inactive until Open() has
 * started the scene and injected it. Dead() then lowers a patient's hunger below the fatal value,
 * Arrive() or the job brings the hearse, and the tests follow the bodies frame by frame until
 * Notices has recorded a message. That notice marks the end of a collection, so the counts of
 * units and carriers are checked after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "core/messages/IMessageSender.h"
#include "data/messages/GameMessage.h"
#include "data/profiles/IntentsInfo.h"
#include "data/supplies/NecessitiesInfo.h"
#include "data/supplies/NecessityStateMessage.h"
#include "engine/anim/Animator.h"
#include "engine/log/ScopedCapture.h"
#include "engine/reflect/JsonReader.h"
#include "engine/world/DrawnWorld.h"
#include "logic/profiles/IntentsController.h"
#include "logic/supplies/NecessitiesController.h"
#include "scene/units/FatalUnitsRemovalView.h"
#include "scene/units/UnitBodiesFixture.h"

namespace bw::test {
namespace {

// The notices the hearse sends: the units' change, and the text's key.
class Notices final : public IMessageSender<GameMessage> {
public:
    // Keeps the message's address, since the tests tell the two texts apart by comparing it with
    // the hearse's own message fields.
    struct Notice {
        int32_t delta;
        const GameMessage* message;
    };
    // Messages of other types are dropped, so the tests' counts cover the notices about units
    // alone.
    void Send(const GameMessage& message) override {
        if (const auto* state = dynamic_cast<const NecessityStateMessage*>(&message))
            sent.push_back({state->UnitsDelta(), &message});
    }
    std::vector<Notice> sent;
};

// The town's hearse, stopping at the top left of the floor with its gate at (3, 0, 9), with a carrier whose
// second animator layer is its carrying pose. The town's breakfast is its fatal-removal job here and starts
// a minute into its day (fifty frames); a patient whose hunger falls to 10 dies.
class FatalUnitsRemovalViewTest : public UnitBodiesFixture {
protected:
    FatalUnitsRemovalViewTest() {
        schedule->Read(
            {{"Location", "Job", "TimeBegin", "TimeEnd"}, {"Town", "Breakfast", "10:01", "10:30"}});
        // The units go before the clock they were built on is replaced, and new ones are made on
        // the new clock. The necessities controller further down takes both by reference, so it
        // has to be created after them.
        units.reset();
        clock = std::make_unique<ScheduleController>(*schedule, town->Slot().TimeSlot(), town->Id(), timeInfo,
                                                     town->RootModule(), messages, 0.02f);
        units = std::make_unique<UnitsController>(
            *unitsTable, unitsSlot, UnitsLocation{town->Id(), town->Slot(), town->ModuleTree(), *town},
            town->RootModule(), *clock, needs, messages);
        engine::JsonReader::Read(nlohmann::json::parse(R"({"fatalRemovalJob": "Breakfast"})"),
                                 *necessitiesInfo, engine::TypeRegistry::Shared());
        necessitiesInfo->SetRange(FloatRange(0, 100));
        necessitiesInfo->SetCriticalRate(0.3f);
        necessitiesInfo->SetProcessingGroups({Group("Guests")});
        necessitiesInfo->SetIntents(nullptr, nullptr);
        // A title row, a row of column names, then the values. With Fatal at 10, the hunger of 5
        // that Dead() sets is deadly, while Critical begins at 30.
        necessitiesInfo->Read({{"Necessities"},
                               {"Location", "Param", "Generation", "Critical", "Fatal"},
                               {"Town", "Hunger", "0", "30", "10"}});
        necessities = std::make_unique<NecessitiesController>(*necessitiesInfo, town->Id(), *clock, *units,
                                                              *intents, *town);
        engine::SceneObject& object = world.CreateObject("Hearse");
        // Inactive until Open(), so that the hearse doesn't start before its dependencies are
        // injected.
        object.SetActive(false);
        object.GetTransform().SetPosition({1, 0, 9});
        hearse = &object.AddComponent<FatalUnitsRemovalView>();
        hearse->carrierTemplate = "Game/Hearse/Carrier";
        hearse->coffinTemplate = "Game/Hearse/Coffin";
        hearse->holderTemplate = "Game/Hearse/Holder";
        hearse->coffinSize = {0.5f, 0.3f, 0.9f};
        engine::SceneObject& gate = world.CreateObject("Gate", &object);
        // Set after the hearse has its own place, because the gate is its child and would move
        // along with it.
        gate.GetTransform().SetPosition(Gate);
        hearse->spawnPlace = engine::Handle<engine::SceneObject>(gate);
        arrivals = hearse->OnArriveBegin.Subscribe([this] { ++arrived; });
    }
    // Tears down from the users to what they use: units, then the hearse, then a frame of zero
    // time to finish the removals, and last the necessities controller, while the clock and units
    // it was built on still exist.
    ~FatalUnitsRemovalViewTest() override {
        // The bodies and the hearse's people animate in the drawn world: they go first.
        for (UnitController* unit : units->All()) units->Remove(*unit);
        if (hearse) world.Destroy(hearse->Object());
        frames.Frame(0);
        necessities.reset();
    }

    // The controller, the notices and the hearse belong to the fixture and are registered by
    // reference. The hearse can be resolved both as itself and as its delivery base.
    void RegisterScene(engine::ContainerBuilder& builder) override {
        builder.RegisterInstance(*necessities);
        builder.RegisterInstance<IMessageSender<GameMessage>>(notices);
        builder.RegisterComponent(*hearse).As<FatalUnitsRemovalView, UnitsDeliveryViewBase>();
    }

    // The scene, and then the hearse in it.
    void Open() {
        // The order matters: Start() provides the scope, the injection fills the hearse, and only
        // then is it switched on. The frame at the end lets it start before a test uses it.
        Start();
        sceneScope->InjectObject(hearse->Object());
        hearse->Object().SetActive(true);
        Frame();
    }

    // A patient who dies where it stands.
    UnitView& Dead(glm::vec3 at) {
        // Call it after Open(). The frame after the change lets the necessities controller notice
        // the value, and the check makes sure the body really counts as dead before the hearse is
        // called.
        UnitView& body = Patient(at);
        IParam* hunger = nullptr;
        EXPECT_TRUE(body.Unit()->TryGetParam(Param("Hunger"), hunger));
        if (hunger) hunger->SetValue(5);
        Frame();
        EXPECT_TRUE(necessities->IsFatalUnit(*body.Unit()));
        return body;
    }

    // Returns at once if a notice is already there, so a test with several arrivals clears the
    // list before each.
    bool UntilNotice(int limit = 1500) {
        return FramesUntil([this] { return !notices.sent.empty(); }, limit);
    }

    static constexpr glm::vec3 Gate{3, 0, 9};

    engine::DrawnWorld drawn{world};
    // Declared after the drawn world, so it is destroyed before it.
    engine::Subscription drawing = world.Services().Provide(drawn);
    std::shared_ptr<NecessitiesInfo> necessitiesInfo = std::make_shared<NecessitiesInfo>();
    IntentsInfo intentsInfo{{}};
    std::unique_ptr<IntentsController> intents = std::make_unique<IntentsController>(intentsInfo);
    std::unique_ptr<NecessitiesController> necessities;
    Notices notices;
    FatalUnitsRemovalView* hearse = nullptr;
    int arrived = 0;
    engine::Subscription arrivals;
};

TEST_F(FatalUnitsRemovalViewTest, WithNobodyDeadTheHearseSaysSoAndLeavesWithoutCarriers) {
    Open();
    hearse->Arrive();
    // The notice is sent within Arrive() itself, with no frame in between, as there is nothing to
    // carry.
    ASSERT_EQ(notices.sent.size(), 1u);
    EXPECT_EQ(notices.sent[0].message, &hearse->noFatalsMessage);
    EXPECT_EQ(notices.sent[0].delta, 0);
    Frames(5);
    EXPECT_TRUE(hearse->Removers().empty());
    EXPECT_EQ(notices.sent.size(), 1u);
}

TEST_F(FatalUnitsRemovalViewTest, ThreeDeadAreCarriedByThreePairsAndToldOnceAfterTheLast) {
    Open();
    // Handles, not pointers: the bodies are destroyed during the test, and a handle can then be
    // asked whether its body is still there.
    std::vector<engine::Handle<UnitView>> dead;
    for (glm::vec3 at : {glm::vec3{2, 0, 2}, glm::vec3{5, 0, 5}, glm::vec3{8, 0, 3}})
        dead.emplace_back(&Dead(at));
    const size_t patients = units->All().size();
    hearse->Arrive();
    Frame();
    for (const auto& body : dead) EXPECT_FALSE(body->IsPersistent()) << "no longer a patient";
    // Two carriers for each of the three bodies.
    ASSERT_TRUE(FramesUntil([&] { return hearse->Removers().size() == 6; }, 20));
    for (size_t i = 0; i < 6; ++i) {
        const engine::NavAgent* agent = hearse->Removers()[i]->Agent();
        ASSERT_NE(agent, nullptr);
        // The stopping distance follows the coffin's length: 0.9 * 0.618034 is about 0.556.
        EXPECT_FLOAT_EQ(agent->StoppingDistance(), 0.9f * 0.618034f);
        // Carriers are listed in pairs, the leader at the even index and the follower at the odd
        // one after it.
        if (i % 2 == 1) {
            EXPECT_EQ(agent->Acceleration(), 4096) << "the follower keeps up";
            EXPECT_EQ(agent->AngularSpeed(), 4096);
        }
    }
    // Each body lies in its coffin once its carriers have reached it.
    size_t laid = 0;
    std::vector<bool> seen(dead.size(), false);
    // The checks run inside the wait because the pairs arrive at different times, and a body can
    // only be examined in its coffin between being laid down and being taken away.
    ASSERT_TRUE(FramesUntil(
        [&] {
            for (size_t i = 0; i < dead.size(); ++i) {
                const engine::SceneObject* holder = dead[i] ? dead[i]->Object().Parent() : nullptr;
                // A body already counted is skipped, so `laid` rises once per body even though it
                // stays in its holder for many frames.
                if (seen[i] || !holder || holder->Name() != "Holder") continue;
                seen[i] = true;
                ++laid;
                // Coffins carry no link to their body, so the one closest to the holder is taken
                // as its own. Without any coffin the value stays huge and the check fails.
                float nearest = 1e9f;
                for (const engine::SceneObject* part : hearse->Object().Children())
                    if (part->Name() == "Coffin")
                        nearest = std::min(nearest, glm::distance(part->GetTransform().Position(),
                                                                  holder->GetTransform().Position()));
                EXPECT_LT(nearest, 1e-3f) << "the holder follows its coffin";
                const auto carrying = std::ranges::count_if(hearse->Removers(), [](const auto& carrier) {
                    const auto* animator = carrier->Object().template GetComponent<engine::Animator>();
                    return animator && animator->LayerWeight(1) == 1;
                });
                // At least two, not exactly two, because other pairs may be carrying at the same
                // moment.
                EXPECT_GE(carrying, 2) << "its carriers carry";
                const glm::quat turn = dead[i]->Object().GetTransform().LocalRotation();
                // For a turn about a single axis the other two angles are zero, so the sum is -50
                // whichever axis it is.
                EXPECT_NEAR(glm::degrees(glm::yaw(turn) + glm::roll(turn) + glm::pitch(turn)), -50, 0.01f);
                EXPECT_FALSE(dead[i]->Enabled()) << "the body is still";
                EXPECT_FALSE(dead[i]->IsSpawned());
            }
            return laid == dead.size();
        },
        1500));
    EXPECT_TRUE(notices.sent.empty()) << "not before the last pair is back";
    ASSERT_TRUE(UntilNotice());
    ASSERT_EQ(notices.sent.size(), 1u);
    EXPECT_EQ(notices.sent[0].message, &hearse->anyFatalsMessage);
    // One notice for the whole arrival, with the three deaths added up, not one per body.
    EXPECT_EQ(notices.sent[0].delta, -3);
    EXPECT_EQ(units->All().size(), patients - 3);
    EXPECT_TRUE(necessities->FatalUnits().empty());
    EXPECT_TRUE(hearse->Removers().empty());
    // The unit is gone when the notice comes, but its body and the carriers' objects need one more
    // frame to disappear.
    Frame();
    for (const auto& body : dead) EXPECT_FALSE(body) << "gone with its unit";
    EXPECT_EQ(hearse->Object().GetComponentsInChildren<engine::NavMeshAgent>().size(), 0u)
        << "the carriers are gone";
}

// The second carrier, left more than 1.618034 coffin lengths behind while its way is still being found (a
// frame without a step of the crowd), jumps 0.381966 of the way to its place a coffin's length behind the
// first; then it walks on behind it.
TEST_F(FatalUnitsRemovalViewTest, ASecondCarrierLeftFarBehindJumpsTowardsItsPlace) {
    Open();
    engine::Handle<UnitView> body(&Dead({8, 0, 3}));
    hearse->Arrive();
    ASSERT_TRUE(FramesUntil(
        [&] { return body && body->Object().Parent() && body->Object().Parent()->Name() == "Holder"; },
        1500));
    // A few frames let the pair set off with the coffin before the follower is moved.
    Frames(5);
    ASSERT_EQ(hearse->Removers().size(), 2u);
    engine::NavAgent* leader = hearse->Removers()[0]->Agent();
    engine::NavAgent* follower = hearse->Removers()[1]->Agent();
    ASSERT_TRUE(leader && follower);
    // Puts the follower well away from the leader. With a coffin 0.9 long the limit is about 0.9 *
    // 1.618034 = 1.456, and the ASSERT below makes sure the gap is larger.
    ASSERT_TRUE(follower->Warp({5, 0, 1.5f}));
    const glm::vec3 a = hearse->Removers()[0]->Object().GetTransform().Position();
    const glm::vec3 b = follower->NextPosition();
    ASSERT_GT(glm::distance(a, b), 0.9f * FatalUnitsRemovalView::JumpStretch);
    // A new destination leaves the path pending. That is the state in which the jump applies, so
    // it is checked before the frame.
    ASSERT_TRUE(follower->SetDestination(a));
    ASSERT_TRUE(follower->PathPending());
    const glm::vec3 behind = a - leader->Forward() * 0.9f;
    // Were the place 2 away, the jump would cover about 0.76 and leave 1.24 to walk.
    const glm::vec3 expected = b + (behind - b) * 0.381966f;
    // With zero time the crowd doesn't step, so the path stays pending and any change of position
    // comes from the jump alone.
    frames.Frame(0);
    const glm::vec3 jumped = follower->NextPosition();
    EXPECT_NEAR(jumped.x, expected.x, 1e-3f);
    EXPECT_NEAR(jumped.z, expected.z, 1e-3f);
    // Walking again, it keeps up without jumping: the pair reaches the hearse and the body leaves.
    ASSERT_TRUE(UntilNotice());
    EXPECT_EQ(notices.sent[0].delta, -1);
}

TEST_F(FatalUnitsRemovalViewTest, ABodyTheCarriersCannotReachLeavesAllTheSame) {
    // The floor at x 25 to 30 is not joined to the rest.
    struct Case {
        const char* name;
        const char* carrier;
        glm::vec3 at;
    };
    // The missing carrier comes twice in a row, to show that its error is logged only the first
    // time.
    const std::vector<Case> cases = {
        {"beyond the floor's reach", "Game/Hearse/Carrier", {27, 0, 2}},
        {"without carriers", "Game/Hearse/Nobody", {2, 0, 2}},
        {"again without carriers", "Game/Hearse/Nobody", {2, 0, 4}},
    };
    Open();
    // Opened outside the loop, so that it counts the errors of all three arrivals together.
    engine::ScopedCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Changed between arrivals of the same hearse, so the template has to be read anew for
        // each of them.
        hearse->carrierTemplate = c.carrier;
        notices.sent.clear();
        UnitController* unit = Dead(c.at).Unit();
        const size_t before = units->All().size();
        hearse->Arrive();
        ASSERT_TRUE(UntilNotice());
        // The death is reported and the unit removed even though nobody carried the body, so a
        // collection can't get stuck on it.
        EXPECT_EQ(notices.sent[0].delta, -1);
        EXPECT_EQ(units->All().size(), before - 1);
        EXPECT_FALSE(necessities->IsFatalUnit(*unit));
        EXPECT_TRUE(hearse->Removers().empty());
        Frame();
        EXPECT_EQ(hearse->Object().GetComponentsInChildren<engine::NavMeshAgent>().size(), 0u);
    }
    EXPECT_EQ(log->Count(engine::LogLevel::Error, "'Game/Hearse/Nobody' is not found, so no dead body"), 1u)
        << "told once";
}

TEST_F(FatalUnitsRemovalViewTest, TheFatalRemovalJobBringsTheHearseOnlyWhileItIsEnabled) {
    Open();
    EXPECT_EQ(hearse->NextArriveTime(), clock->GetNextJobTime(necessitiesInfo->FatalRemovalJobId()));
    EXPECT_LT(hearse->NextArriveTime(), engine::DateTime::MaxValue());
    hearse->SetEnabled(false);
    // The latest possible time stands for "no arrival planned".
    EXPECT_EQ(hearse->NextArriveTime(), engine::DateTime::MaxValue());
    // The job starts at about fifty frames, so 70 pass its start.
    Frames(70);
    EXPECT_EQ(arrived, 0) << "the job has started without it";
    ASSERT_EQ(notices.sent.size(), 0u);
}

TEST_F(FatalUnitsRemovalViewTest, TheHearseComesWhenTheJobStarts) {
    Open();
    ASSERT_TRUE(FramesUntil([&] { return arrived > 0; }, 100));
    // With nobody dead, the notice is already there in the frame in which the arrival is seen.
    ASSERT_EQ(notices.sent.size(), 1u) << "nobody died";
}

}  // namespace
}  // namespace bw::test
