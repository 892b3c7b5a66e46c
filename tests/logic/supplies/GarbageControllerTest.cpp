#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/supplies/GarbageInfo.h"
#include "logic/supplies/GarbageController.h"
#include "logic/units/LocationUnitsFixture.h"

namespace bw {
namespace {

// What the garbage does to the need generators, call by call.
class RecordedGenerators final : public INecessityEffects {
public:
    void AddEffect(const std::string& source, const ParamEffect& effect) override {
        Record("+", source, effect);
    }
    void RemoveEffect(const std::string& source, const ParamEffect& effect) override {
        Record("-", source, effect);
    }

    std::vector<std::string> calls;

private:
    void Record(const char* sign, std::string_view source, const ParamEffect& effect) {
        calls.push_back(sign + std::string(source) + ":" + effect.ParamId()->Name() +
                        (effect.IsMultiplier() ? "*" : "+") +
                        std::to_string(static_cast<int>(effect.Value() * 100)));
    }
};

// The town's garbage: its patients litter every 10 minutes × the factor, its one manager cleans, and the
// grades change the hunger's generator from 2 pieces and again from 4. The patients' group has no capacity
// maximum, which counts as 1 place: with one patient present the factor is 1.
class GarbageControllerTest : public test::LocationUnitsFixture {
protected:
    void Open() {
        Finish();
        Buy(*ward);
        ASSERT_TRUE(units->TryGetCountPersistent(GroupNamed("Guests"), present));
        IParam* places = nullptr;
        ASSERT_FALSE(units->TryGetCapacityMax(GroupNamed("Guests"), places));
        ASSERT_DOUBLE_EQ(present->Value(), 2);
        present->SetValue(1);
        garbage =
            std::make_unique<GarbageController>(*info, Location(), *clock, *units, *unitsTable, &generators);
        spawned = garbage->OnGarbageSpawned.Subscribe([this] { ++pieces; });
    }
    static const UnitsGroup* GroupNamed(const char* name) { return test::GroupNamed(name); }
    static engine::TimeSpan Minutes(int minutes) { return engine::TimeSpan(0, minutes, 0); }

    std::shared_ptr<GarbageInfo> info = assets.Load<GarbageInfo>("Game/Data/Garbage/GarbageInfo");
    RecordedGenerators generators;
    IParam* present = nullptr;
    std::unique_ptr<GarbageController> garbage;
    engine::Subscription spawned;
    int pieces = 0;
};

TEST_F(GarbageControllerTest, APiecePerSpawnPeriodWithTheRemainderCarriedAndTheGradesFollowingTheCount) {
    Open();
    EXPECT_EQ(garbage->CleanDuration(), Minutes(2));
    garbage->Tick(Minutes(25));
    EXPECT_EQ(pieces, 1) << "at most one piece a tick";
    EXPECT_EQ(slot.GarbageCount.Value(), 1);
    garbage->Tick(engine::TimeSpan(0, 0, 1));
    EXPECT_EQ(pieces, 2) << "15 minutes carried over";
    garbage->Tick(engine::TimeSpan(0, 0, 1));
    EXPECT_EQ(pieces, 2);
    EXPECT_EQ(generators.calls,
              (std::vector<std::string>{"-garbage:Hunger*10", "+garbage:Hunger*10", "-garbage:Hunger*10",
                                        "+garbage:Hunger*20", "+garbage:Recovery+-100"}));

    slot.GarbageCount.SetValue(0);
    present->SetValue(2);
    garbage->Tick(Minutes(2));
    EXPECT_EQ(pieces, 3) << "twice the patients: every 5 minutes, 5 of the 7 carried";
    garbage->Tick(Minutes(2));
    EXPECT_EQ(pieces, 3);
    garbage->Tick(Minutes(1));
    EXPECT_EQ(pieces, 4);
    EXPECT_EQ(slot.GarbageCount.Value(), 2) << "counted on from what the scene's cleaning left";
}

TEST_F(GarbageControllerTest, NoPatientsNoCleanerRateOrAHiddenLocationMakeNoGarbage) {
    Open();
    present->SetValue(0);
    garbage->Tick(Minutes(600));
    EXPECT_EQ(pieces, 0) << "no generator is present";
    present->SetValue(1);

    const RemoteData::Row titles{"Location", "SpawnPeriod", "UseDuration", "CleanerRate", "Capacity"};
    info->Read({titles, {"Town", "10", "3", "0", "1"}});
    for (int i = 0; i < 10; ++i) garbage->Tick(Minutes(60));
    EXPECT_EQ(pieces, 0) << "a factor of 0 makes no garbage rather than a piece every step";
    info->Read({titles, {"Town", "10", "3", "1", "1"}});
    EXPECT_EQ(garbage->CleanDuration(), Minutes(3)) << "the fetched settings";
    garbage->Tick(Minutes(1));
    EXPECT_EQ(pieces, 0) << "and gathers no time meanwhile";

    activity.active = false;
    garbage->Tick(Minutes(600));
    EXPECT_EQ(pieces, 0) << "the location is not shown";
    EXPECT_TRUE(generators.calls.empty());
}

// Garbage grows only while the location is shown and no lesson holds it back: the two switches are kept
// apart, so that a switch of location and back keeps a lesson's hold, and a lesson's release does not
// start garbage in a location that is not shown.
TEST_F(GarbageControllerTest, GrowsWhileShownAndNotHeldBack) {
    Open();
    EXPECT_FALSE(garbage->IsGrowing());
    EXPECT_TRUE(garbage->IsEnabled());
    garbage->SetShown(true);
    garbage->SetShown(true);
    // 1.2 game seconds a step: 10 minutes are 500 steps.
    for (int i = 0; i < 510; ++i) clock->FixedTick();
    EXPECT_EQ(pieces, 1) << "one subscription, one piece";

    garbage->SetIsEnabled(false);
    for (int i = 0; i < 1000; ++i) clock->FixedTick();
    EXPECT_EQ(pieces, 1) << "held back";
    // The location is left and shown again: the hold stays.
    garbage->SetShown(false);
    garbage->SetShown(true);
    EXPECT_FALSE(garbage->IsGrowing());
    for (int i = 0; i < 1000; ++i) clock->FixedTick();
    EXPECT_EQ(pieces, 1) << "still held back after a switch and return";

    // Released while the location is not shown: nothing grows until it is shown.
    garbage->SetShown(false);
    garbage->SetIsEnabled(true);
    EXPECT_FALSE(garbage->IsGrowing());
    for (int i = 0; i < 1000; ++i) clock->FixedTick();
    EXPECT_EQ(pieces, 1) << "not shown";
    garbage->SetShown(true);
    EXPECT_TRUE(garbage->IsGrowing());
    for (int i = 0; i < 500; ++i) clock->FixedTick();
    EXPECT_EQ(pieces, 2);
}

}  // namespace
}  // namespace bw
