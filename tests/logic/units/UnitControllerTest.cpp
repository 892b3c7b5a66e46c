/*
 * Tests one UnitController without a town: where its params come from, how they are saved, and how
 * generators and time change them. Make() builds a unit from its record and a UnitState, and a
 * second unit made over the same state stands for a restored one. Time passes only through
 * Update(), which takes the current time for expirations and the elapsed span for growth. The
 * location's activity decides whether Update() does anything.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/units/UnitsFixture.h"
#include "logic/units/LocationActivity.h"
#include "logic/units/UnitController.h"

namespace bw {
namespace {

using engine::DateTime;
using engine::TimeSpan;

class UnitControllerTest : public test::UnitsFixture {
protected:
    // The controller shares the state with the caller, so a test that passes its own can watch
    // what is saved. A new state is made when none is given.
    std::unique_ptr<UnitController> Make(const char* kind, std::shared_ptr<UnitState> state = nullptr) {
        if (!state) state = std::make_shared<UnitState>();
        return std::make_unique<UnitController>(Record(*units, kind), state, UnitDescriptor(Unit(kind), 1),
                                                units->UnitCommonParamIds(), *params, needs, location,
                                                ModuleDescriptor());
    }
    // A missing param fails the test and yields -1, since an ASSERT_ macro cannot leave a function
    // that returns a value.
    static double Value(UnitController& unit, const char* name) {
        IParam* param = nullptr;
        EXPECT_TRUE(unit.TryGetParam(Param(name), param)) << name;
        return param ? param->Value() : -1;
    }
    static bool Has(UnitController& unit, const char* name) {
        IParam* param = nullptr;
        return unit.TryGetParam(Param(name), param);
    }

    std::shared_ptr<ParamsInfo> params = Params();
    std::shared_ptr<UnitsInfo> units = Units();
    NecessitiesInfo needs;
    test::LocationActivity location;
};

TEST_F(UnitControllerTest, ParamsComeFromTheGroupsAndTheCommonListUpToTheFirstWithoutRecord) {
    auto patient = Make("Patient");
    EXPECT_TRUE(Has(*patient, "Recovery"));
    EXPECT_TRUE(Has(*patient, "Hunger"));
    EXPECT_TRUE(Has(*patient, "Reputation")) << "a common param";
    EXPECT_EQ(patient->AllParams().size(), 3u);
    EXPECT_EQ(patient->ToString(), "Unit[Patient_1]");

    // Vips name Hunger again below Guests, then Orphan, which has no record: no crash, Hunger once, and
    // nothing after Orphan.
    auto vip = Make("Vip");
    EXPECT_TRUE(Has(*vip, "Hunger"));
    // Reading stops at Orphan, so the common list that follows the groups is not reached either,
    // and Reputation is missing from a vip though a patient has it.
    EXPECT_FALSE(Has(*vip, "Comfort"));
    EXPECT_FALSE(Has(*vip, "Reputation"));
    EXPECT_EQ(vip->AllParams().size(), 2u);
    EXPECT_THROW(vip->TryAddParam(Param("Comfort"), 1), std::logic_error) << "a unit's params are fixed";
}

TEST_F(UnitControllerTest, DefaultsFollowTheStayEffectsAndSavedValuesFollowTheParams) {
    // Read before Make(), because the unit takes its defaults when it is built. The first row
    // marks the last column as a stay effect, so Hunger starts at 5, while Recovery has no column
    // and starts at 0.
    units->Read({{"", "", "", "", "", "", "", "", "stay"},
                 {"Location", "Unit", "I", "M", "D", "H", "S", "P", "Hunger"},
                 {"Town", "Patient", "0", "5", "5", "0", "1", "", "5"}});
    auto state = std::make_shared<UnitState>();
    auto patient = Make("Patient", state);
    EXPECT_DOUBLE_EQ(Value(*patient, "Hunger"), 5) << "the stay effect gives the default";
    EXPECT_DOUBLE_EQ(Value(*patient, "Recovery"), 0);
    ASSERT_TRUE(state->params.ContainsKey("Hunger")) << "persistent for units: saved";
    EXPECT_FALSE(state->params.ContainsKey("Reputation")) << "not persistent for units";
    // The effect is a plain amount and not a rate: 5 + 3 = 8.
    patient->AddEffect("Bonus", ParamEffect(Param("Hunger"), false, 3));
    EXPECT_DOUBLE_EQ(state->params.Get("Hunger")->Value(), 8) << "the saved value follows the value";

    auto restored = Make("Patient", state);
    EXPECT_DOUBLE_EQ(Value(*restored, "Hunger"), 8) << "a restored unit starts from its saved value";
    // The restored unit took 8 as its base and knows no effect named Bonus, so removing it takes
    // nothing away; the value does not fall back to 5.
    restored->RemoveEffect("Bonus", ParamEffect(Param("Hunger"), false, 3));
    EXPECT_DOUBLE_EQ(Value(*restored, "Hunger"), 8) << "its base holds the effect it was saved with";
}

TEST_F(UnitControllerTest, GeneratorsGrowParamsByGameHoursWhileTheLocationIsShown) {
    auto patient = Make("Patient");
    std::vector<std::string> started;
    int finished = 0;
    engine::Subscription s1 = patient->OnGenerationStarted.Subscribe(
        [&](const ParamId* id, IParam&) { started.push_back(id->Name()); });
    engine::Subscription s2 = patient->OnGenerationFinished.Subscribe([&](const ParamId*) { ++finished; });
    patient->SetGenerator(Param("Recovery"), "Bed", 2, false);
    patient->SetGenerator(Param("Recovery"), "Doctor", 3, false);
    // A rate that is not a number is refused without an event, and so is a generator for Comfort,
    // which a patient does not have. If the first were kept, the sum below would not be a number
    // either.
    patient->SetGenerator(Param("Recovery"), "Broken", std::numeric_limits<double>::quiet_NaN(), false);
    patient->SetGenerator(Param("Comfort"), "Lamp", 1, false);
    EXPECT_EQ(started, (std::vector<std::string>{"Recovery", "Recovery"}));

    patient->Update(DateTime(), TimeSpan(0, 30, 0));
    // The rates of a param add up and are per game hour: (2 + 3) * 0.5 = 2.5.
    EXPECT_DOUBLE_EQ(Value(*patient, "Recovery"), 2.5);

    // The same source name replaces the old rate of 3. One hour would give 2.5 + 2002 = 2004.5,
    // which the range cuts to 1000.
    patient->SetGenerator(Param("Recovery"), "Doctor", 2000, false);
    patient->Update(DateTime(), TimeSpan(1, 0, 0));
    EXPECT_DOUBLE_EQ(Value(*patient, "Recovery"), 1000) << "clamped to the record's range";

    // A removal raises the finish event when no generator that is not silent remains for the
    // param. Taking Bed away leaves Doctor, so nothing is raised; taking Doctor away leaves only
    // Ambient and raises it; taking Ambient away raises it once more.
    patient->SetGenerator(Param("Recovery"), "Ambient", 1, true);
    patient->RemoveGenerator(Param("Recovery"), "Ambient");
    EXPECT_EQ(finished, 0) << "a silent one leaves while others generate";
    patient->SetGenerator(Param("Recovery"), "Ambient", 1, true);
    patient->RemoveGenerator(Param("Recovery"), "Bed");
    EXPECT_EQ(finished, 0);
    patient->RemoveGenerator(Param("Recovery"), "Doctor");
    EXPECT_EQ(finished, 1) << "only a silent one is left";
    patient->RemoveGenerator(Param("Recovery"), "Ambient");
    EXPECT_EQ(finished, 2);
    EXPECT_TRUE(patient->AllGenerators().empty());
}

TEST_F(UnitControllerTest, RecoveryAndExpiredAssignmentsAndNothingWhileHidden) {
    auto state = std::make_shared<UnitState>();
    auto patient = Make("Patient", state);
    patient->SetGenerator(Param("Recovery"), "Bed", 100, false);
    const DateTime noon(1, 1, 1, 12, 0, 0);
    state->SetModule(ModuleDescriptor(Module("Room"), 0), noon);

    location.active = false;
    // At 100 an hour these 5 hours would add 500, and the time is already past the expiration.
    // Neither takes effect.
    patient->Update(noon + TimeSpan(1, 0, 0), TimeSpan(5, 0, 0));
    EXPECT_DOUBLE_EQ(Value(*patient, "Recovery"), 0);
    EXPECT_TRUE(state->HasModule()) << "nothing changes while the location is hidden";

    location.active = true;
    // The hidden hours are not made up for: the value is 2 * 100 = 200, not 700. One second before
    // noon the assignment still holds.
    patient->Update(noon - TimeSpan(0, 0, 1), TimeSpan(2, 0, 0));
    EXPECT_TRUE(state->HasModule()) << "not yet expired";
    EXPECT_FALSE(patient->IsRecoveryComplete()) << "200 of 300";
    patient->Update(noon, TimeSpan());
    EXPECT_FALSE(state->HasModule()) << "expired at its time, even with no time passing";
    patient->CompleteRecovery();
    EXPECT_TRUE(patient->IsRecoveryComplete());
    // Recovery counts as complete at 300, well below the 1000 that the param's range allows.
    EXPECT_DOUBLE_EQ(Value(*patient, "Recovery"), 300);
}

}  // namespace
}  // namespace bw
