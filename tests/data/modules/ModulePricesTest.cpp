#include "data/modules/ModulePrices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/locations/LocationIds.h"
#include "data/modules/ModuleIds.h"
#include "data/modules/ModulesInfo.h"
#include "data/modules/RoomEconomyModel.h"
#include "data/params/ParamIds.h"
#include "data/remote_balance/RemoteBalanceInfo.h"
#include "data/schedule/ScheduleInfo.h"
#include "data/units/UnitIds.h"
#include "data/units/UnitsInfo.h"
#include "support/ShippedContentRun.h"

namespace bw {
namespace {

struct RoundBigCase {
    double x;
    bool isAwayZero;
    double expected;
};

// x to 1 decimal (ties to even) reaching .5 rounds up; otherwise x to an integer.
TEST(RoomEconomyModel, GetRoundBigRoundsUpFromTheHalfOfItsFirstDecimal) {
    const RoundBigCase cases[] = {
        {2.46, false, 3},   // 2.5 at one decimal
        {2.44, false, 2},   // 2.4: to an integer
        {2.5, false, 3},    // 2.5 at one decimal, not the even 2
        {1.25, true, 1},    // 1.2 at one decimal (ties to even), then 1.25 to 1
        {0.5, true, 1},     // the first branch
        {0.25, true, 0},    // 0.2 at one decimal, then 0.25 to 0
        {3.5, false, 4},    // the first branch, whatever the mode
        {-2.5, false, -2},  // negative values never take the first branch: ties to even
        {-2.5, true, -3},   // and away from zero
        {-0.46, true, 0},   // -0.5 at one decimal: -0.46 to 0
        {7, false, 7},
    };
    for (const RoundBigCase& c : cases)
        EXPECT_EQ(RoomEconomyModel::GetRoundBig(c.x, c.isAwayZero), c.expected) << c.x << " " << c.isAwayZero;
}

TEST(RoomEconomyModel, RoundingTiesGoToEvenAndIntegersOfNonFiniteValuesAreZero) {
    EXPECT_EQ(RoomEconomyModel::Round2(0.125), 0.12);
    EXPECT_EQ(RoomEconomyModel::Round2(176.470588), 176.47);
    EXPECT_EQ(RoomEconomyModel::Round0(116.5), 116);
    EXPECT_EQ(RoomEconomyModel::Round0(117.5), 118);
    EXPECT_EQ(RoomEconomyModel::ToInt(std::numeric_limits<double>::infinity()), 0);
    EXPECT_EQ(RoomEconomyModel::ToInt(std::nan("")), 0);
    EXPECT_EQ(RoomEconomyModel::ToInt(-3.7), -3);
    EXPECT_EQ(RoomEconomyModel::ToInt(1e12), std::numeric_limits<int32_t>::max());
}

// The reference location: the town of the shipped ids with a module table, a schedule and a balance of
// its own (below), so that every price can be worked out by hand.
//
// Balance: Government 10, Passive 0.5, Welcome 40, Exit 100; RegistrationTime 20, SecondRoomBuildTime 10;
// CoefficientA 2, CoefficientB 2; BoosterRevenueCoefficient 2, BoosterPriceCoefficient 0.5, both
// treatment booster price coefficients 1; room boosters: Bathroom (revenue 1, price 1); pharmacy boosters:
// Pharmacy (recovery 2, price 0.5); psychotherapy boosters: Psychotherapy (recovery 5, price 0.25); staff:
// Doctor (workLoad 0.5, salary 2); the town's record: every factor 1, laundry room 2, infirmary room 3,
// psychotherapy rooms 2 and 3, patientHP 100; Pharma seance 1200 s and 10 health, Therapist 1800 s and 20.
// The boosters take nothing off a seance (their usageDuration is 0).
//
// Location: 4 rooms (R 4), 2 room blocks (BM 2), one Bathroom of 3 grades (MS 3), one Pharmacy of 2
// grades (MS_ph 2), two Psychotherapy rooms of 3 grades (W 2, MS_ps 3), a sector, a laundry and an
// infirmary; the pharmacy job lasts 3600 s (S_ph), the therapist job 7200 s (S_ps); at most 4 doctors,
// so 4 div 2 = 2 workers at most per psychotherapy room. Every price is authored as 1.
const char* const ReferenceBalance = R"({
  "BasePatientRevenue": {"Government": 10, "Passive": 0.5, "Welcome": 40, "Exit": 100},
  "TimeEstimations": {"RegistrationTime": 20, "SecondRoomBuildTime": 10},
  "Buildings": {"LaundryTargetRoom": 1, "InfirmaryTargetRoom": 1, "CoefficientA": 2, "CoefficientB": 2},
  "Boosters": {"BoosterRevenueCoefficient": 2, "BoosterPriceCoefficient": 0.5,
    "PharmaBoosterPriceCoefficient": 1, "TherapistBoosterPriceCoefficient": 1,
    "BoostersBaseRevenue": [{"id": "Bathroom", "revenue": 1, "price": 1}],
    "PharmaBoostersBase": [{"id": "Pharmacy", "recovery": 2, "usageDuration": 0, "price": 0.5}],
    "TherapistBoostersBase": [{"id": "Psychotherapy", "recovery": 5, "usageDuration": 0, "price": 0.25}]},
  "Staff": {"Employees": [{"id": "Doctor", "workLoad": 0.5, "salary": 2}]},
  "LocationParameters": {"Locations": [{"id": "TownClinic", "basePatientRevenueCoefficient": 1,
    "employeesSalaryCoefficient": 1, "boosterRevenueCoefficientMultiplier": 1,
    "boosterPriceCoefficientMultiplier": 1, "laundryTargetRoom": 2, "infirmaryTargetRoom": 3,
    "psychotherapyTargetRoom": 2, "psychotherapy2TargetRoom": 3, "patientHP": 100}]},
  "PatientRecovery": {"Pharma": {"SeanceDurationBase": 1200, "HPPerSeanceBase": 10},
    "Therapist": {"SeanceDurationBase": 1800, "HPPerSeanceBase": 20}}
})";

// The reference balance with the members of `patch` merged in: a value fetched whole, so that no section
// comes from the shipped resource.
std::string Balance(const char* patch = "{}") {
    nlohmann::json balance = nlohmann::json::parse(ReferenceBalance);
    balance.merge_patch(nlohmann::json::parse(patch));
    return balance.dump();
}

using Grid = std::vector<std::vector<std::string>>;

// One grade row: before (upgrade duration), grading (price), after (recovery), VIP.
std::vector<std::string> Grade(const char* location, const char* module, const char* price,
                               const char* recovery = "") {
    return {location, module, "5", price, recovery, ""};
}

Grid ReferenceModules() {
    Grid grid{{"", "", "before", "grading", "after", ""},
              {"Location", "Module", "UpgradeDuration", "MoneySoft_cost", "Recovery", "Vip"}};
    for (int i = 0; i < 4; ++i) grid.push_back(Grade("TownClinic", "Room", "1"));
    for (int i = 0; i < 2; ++i) grid.push_back(Grade("TownClinic", "Rooms", "1"));
    grid.push_back(Grade("TownClinic", "Bathroom", "1"));
    grid.push_back(Grade("", "", "1"));
    grid.push_back(Grade("", "", "0"));
    grid.push_back(Grade("TownClinic", "Pharmacy", "1", "3"));
    grid.push_back(Grade("", "", "1"));
    for (int i = 0; i < 2; ++i) {
        grid.push_back(Grade("TownClinic", "Psychotherapy", "1", "1"));
        grid.push_back(Grade("", "", "1", "1"));
        grid.push_back(Grade("", "", "1"));
    }
    grid.push_back(Grade("TownClinic", "Sector", "1"));
    grid.push_back(Grade("TownClinic", "Laundry", "1"));
    grid.push_back(Grade("TownClinic", "Infirmary", "1"));
    return grid;
}

class ModulePricesTest : public testing::Test, protected test::ShippedContentRun {
protected:
    ModulePricesTest() {
        balance->FetchData("economy", Balance());
        modules->Read(ReferenceModules());
        schedule->Read({{"Location", "Job", "TimeBegin", "TimeEnd"},
                        {"TownClinic", "Pharmacy", "09:00", "10:00"},
                        {"TownClinic", "Therapist", "11:00", "13:00"}});
        std::shared_ptr<UnitInfo> doctor;
        const UnitId* doctorId = nullptr;
        EXPECT_TRUE(UnitIds::TryGet("Doctor", doctorId));
        EXPECT_TRUE(units->TryGet(Town(), doctorId, doctor));
        doctor->SetAmountMax(4);
    }

    static const LocationId* Town() {
        const LocationId* id = nullptr;
        EXPECT_TRUE(LocationIds::TryGet("TownClinic", id));
        return id;
    }
    const ModuleInfo& Record(const char* kind, int index) const {
        const ModuleId* id = nullptr;
        EXPECT_TRUE(ModuleIds::TryGet(kind, id)) << kind;
        std::shared_ptr<ModuleInfo> info;
        EXPECT_TRUE(modules->TryGet(Town(), id, index, info)) << kind;
        return *info;
    }
    // The prices of a module's grades, as positive amounts (0 for a grade without one).
    std::vector<double> Prices(const char* kind, int index = 0) const {
        std::vector<double> prices;
        for (const ModuleGrade& grade : Record(kind, index).Grades()) {
            ParamEffect effect;
            prices.push_back(grade.TryGetGrading(ParamIds::MoneySoft(), effect) ? -effect.Value() : 0);
        }
        return prices;
    }
    std::vector<double> Recoveries(const char* kind, int index = 0) const {
        const ParamId* recovery = nullptr;
        EXPECT_TRUE(ParamIds::TryGet("Recovery", recovery));
        std::vector<double> values;
        for (const ModuleGrade& grade : Record(kind, index).Grades()) {
            ParamEffect effect;
            values.push_back(grade.TryGetAfter(recovery, effect) ? effect.Value() : -1);
        }
        return values;
    }
    void Update() { ModulePrices(*balance, *modules, schedule.get(), units.get()).Update(Town()); }

    std::shared_ptr<RemoteBalanceInfo> balance =
        assets.Load<RemoteBalanceInfo>("Game/Data/RemoteBalance/RemoteBalanceInfo");
    std::shared_ptr<ModulesInfo> modules = assets.Load<ModulesInfo>("Game/Data/Modules/ModulesInfo");
    std::shared_ptr<ScheduleInfo> schedule = assets.Load<ScheduleInfo>("Game/Data/Schedule/ScheduleInfo");
    std::shared_ptr<UnitsInfo> units = assets.Load<UnitsInfo>("Game/Data/Units/UnitsInfo");
};

// Room n, worked by hand (hp = health per pharmacy seance, 10 + 2 × stage with stage ceil(n / (4 / 2));
// over = Round2(3600 / 1200 × 0.5) = 1.5 for every room; heal = GetHealTime; revenue = boosters + rooms +
// 10, boosters = n × 2^(min(ceil(n / (4 / 3)), 3) - 1); salaries = 2 × GetRoundBig(0.5 n, true);
// build = 2 (n - 1)^2 + 10; price = GetRoundBig((revenue - salaries) × build)):
// - room 0: the full block's heal divides by 0 full blocks: heal is infinite, the revenue not a number,
//   so the room keeps its authored 1 and the model's value is logged.
// - room 1: hp 12; q 0, r 1, the last block is not overloaded (1.5 >= 1 mod 2): heal = 100 / 24 / 2 × 360
//   = 750; income 40 + 100 + 375 = 515 over 770; revenue 1 + 515 / 770 × 2 + 10 = 12.3377; salaries 2
//   (0.5 → 1); build 10; price 103.38 → 103.
// - room 2: q 1, r 0: the full block is overloaded (1.5 < 2): 100 / (72 + 0 + 0) × 360 = 500 (no therapist
//   worker below room 2 and none at it: (2 - 2) × 1 = 0); heal 500 / 1; income 390 over 520, revenue
//   2 × 2 + 3 + 10 = 17; salaries 2; build 12; price 180.
// - room 3: hp 14, pharma 14 × 6 = 84; therapist stage ceil(2 / (2 / 3)) = 3 capped at MS_ph 2, health
//   20 + 2 × 5 = 30, 1 worker, 7200 / 1800 × 30 × 1 = 120; full block 100 / 204 × 360 = 176.47; last block
//   100 / 28 / 2 × 360 = 642.857; heal Round2(1 / (1 / 176.47 + 1 / 642.857)) = 138.46; income 209.23 over
//   158.46, revenue 3 × 4 + 7.9224 + 10 = 29.9224; salaries 2 × 2 (1.5 → 2) = 4; build 18;
//   price 466.6 → 467.
TEST_F(ModulePricesTest, RoomsArePricedByTheModelAndTheRestCopiesThem) {
    Update();
    EXPECT_EQ(Prices("Room", 0), std::vector<double>{1});
    EXPECT_EQ(Prices("Room", 1), std::vector<double>{103});
    EXPECT_EQ(Prices("Room", 2), std::vector<double>{180});
    EXPECT_EQ(Prices("Room", 3), std::vector<double>{467});
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "UpdateRoomPrice: the balance gives NaN for Room 0"))
        << "the non-finite price is told";
    // Blocks copy room i × (4 div 2): rooms 0 and 2; the sector copies block 0; the laundry room 2 - 1 and
    // the infirmary room 3 - 1.
    EXPECT_EQ(Prices("Rooms", 0), std::vector<double>{1});
    EXPECT_EQ(Prices("Rooms", 1), std::vector<double>{180});
    EXPECT_EQ(Prices("Sector"), std::vector<double>{1});
    EXPECT_EQ(Prices("Laundry"), std::vector<double>{103});
    EXPECT_EQ(Prices("Infirmary"), std::vector<double>{180});
}

// Boosters, grade k priced at the room where its stage becomes due:
// - Bathroom: first level floor(4 / 3 × (k - 1) + 1) = 1, 2, 3; price ceil(Round2(price(level) × 1 × 0.5)):
//   ceil(51.69) = 52, 90; its third grade is authored free and stays so.
// - Pharmacy: first level floor(4 / 2 × (k - 1) + 1) = 1, 3; Round2(price × 1 × 0.5): 51.69 and 233.3;
//   grade 0 then copies room 0 × (4 div 1), which kept its authored 1.
// - Psychotherapy rooms (two, one booster of each run): the first from T1 2, first level
//   floor((4 - 2) / 3 × (k - 1) + 2) = 2, 2, 3 → Round0(price × 0.25) = 45, 45, 117; the second from T2 3,
//   level 3 for every grade → 117. Grade 0 then copies room T1 - 1 = 1 (103) and T2 - 1 = 2 (180).
TEST_F(ModulePricesTest, BoostersArePricedFromTheRoomWhereTheirStageIsDue) {
    Update();
    EXPECT_EQ(Prices("Bathroom"), (std::vector<double>{52, 90, 0}));
    EXPECT_EQ(Prices("Pharmacy"), (std::vector<double>{1, 233.3}));
    EXPECT_EQ(Prices("Psychotherapy", 0), (std::vector<double>{103, 45, 117}));
    EXPECT_EQ(Prices("Psychotherapy", 1), (std::vector<double>{180, 117, 117}));
}

// The root treatment modules hold absolute values: base + grade × recovery, written into the grade's
// after-effect or added to a grade without one.
TEST_F(ModulePricesTest, TreatmentParamsOfTheRootModulesAreAbsolute) {
    Update();
    EXPECT_EQ(Recoveries("Pharmacy"), (std::vector<double>{10, 12}));
    EXPECT_EQ(Recoveries("Psychotherapy", 0), (std::vector<double>{20, 25, 30}));
    EXPECT_EQ(Recoveries("Psychotherapy", 1), (std::vector<double>{20, 25, 30}));
}

TEST_F(ModulePricesTest, TheTherapistStageIsCappedAtThePharmacyMaximumAndWorkersWaitForTheFirstTarget) {
    ModulePrices prices(*balance, *modules, schedule.get(), units.get());
    prices.Update(Town());
    const RoomEconomyState& state = prices.State();
    EXPECT_EQ(state.blockRoomsMax, 2);
    EXPECT_EQ(state.boostersMaxStagePharma, 2);
    EXPECT_EQ(state.boostersMaxStagePsychotherapist, 3);
    EXPECT_DOUBLE_EQ(state.pharmaSessionDuration, 3600);
    const RoomEconomyModel model(*balance, *modules, units.get(), state);
    EXPECT_EQ(model.GetCurrentBoosterStageTherapist(1, 2), 0) << "below the target room";
    EXPECT_EQ(model.GetCurrentBoosterStageTherapist(2, 2), 2);
    EXPECT_EQ(model.GetCurrentBoosterStageTherapist(4, 2), 2) << "ceil(3 / (2 / 3)) = 5, capped at 2";
    // Workers of the second target room wait for the first: none at room 1 with T1 = 2, although
    // (1 - 0) × (2 / 4) would give one from a target room 0.
    EXPECT_EQ(model.GetPsychotherapyWorkers(1, 0), 0);
    EXPECT_EQ(model.GetPsychotherapyWorkers(4, 3), 2);
    EXPECT_DOUBLE_EQ(model.GetRoomBuildTime(1), 10) << "the constant term alone";
    EXPECT_DOUBLE_EQ(model.GetRoomBuildTime(0), 12) << "(-1)^2 = 1";
}

// The seance length of a root treatment module ("usageduration") is the base less a minute per grade for
// each minute the booster takes off.
TEST_F(ModulePricesTest, TheSeanceLengthOfTheRootTreatmentModulesShortensWithEveryGrade) {
    balance->FetchData("economy", Balance(R"({"Boosters": {"PharmaBoostersBase": [
        {"id": "Pharmacy", "recovery": 2, "usageDuration": 1, "price": 0.5}]}})"));
    Update();
    const ParamId* length = nullptr;
    ASSERT_TRUE(ParamIds::TryGet("usageduration", length));
    std::vector<double> lengths;
    for (const ModuleGrade& grade : Record("Pharmacy", 0).Grades()) {
        ParamEffect effect;
        if (grade.TryGetAfter(length, effect)) lengths.push_back(effect.Value());
    }
    EXPECT_EQ(lengths, (std::vector<double>{1200, 1140}));
}

// A location without employees in the balance pays no salaries.
TEST_F(ModulePricesTest, WithoutEmployeesTheSalariesAreZero) {
    balance->FetchData("economy", Balance(R"({"Staff": {"Employees": []}})"));
    ModulePrices prices(*balance, *modules, schedule.get(), units.get());
    prices.Update(Town());
    const RoomEconomyModel model(*balance, *modules, units.get(), prices.State());
    for (int32_t n : {0, 1, 3}) EXPECT_EQ(model.GetTotalSalaries(n), 0) << n;
}

// Five psychotherapy boosters of one kind over two psychotherapy rooms: two groups of two, priced from
// the first and the second target room; the fifth is left over and keeps its authored price.
TEST_F(ModulePricesTest, BoostersLeftOverAfterTheGroupsOfThePsychotherapyRoomsKeepTheirPrice) {
    balance->FetchData("economy", Balance(R"({"Boosters": {"TherapistBoostersBase": [
        {"id": "Psychotherapy", "recovery": 5, "usageDuration": 0, "price": 0.25},
        {"id": "Kitchen", "recovery": 0, "usageDuration": 0, "price": 0.25}]}})"));
    Grid grid = ReferenceModules();
    for (int i = 0; i < 5; ++i) grid.push_back(Grade("TownClinic", "Kitchen", "1"));
    modules->Read(grid);
    Update();
    // One grade each, k = 1: from T1 2 the first level is 2 (45), from T2 3 it is 3 (117).
    std::vector<double> kitchens;
    for (int i = 0; i < 5; ++i) kitchens.push_back(Prices("Kitchen", i).front());
    EXPECT_EQ(kitchens, (std::vector<double>{45, 45, 117, 117, 1}));
}

// A first psychotherapy target room of 0 names no room: the copying stops quietly, so neither room takes
// a room's price for its first grade and the booster prices stay.
TEST_F(ModulePricesTest, AFirstPsychotherapyTargetRoomOfZeroStopsTheCopy) {
    balance->FetchData("economy", Balance(R"({"LocationParameters": {"Locations": [{"id": "TownClinic",
        "basePatientRevenueCoefficient": 1, "employeesSalaryCoefficient": 1,
        "boosterRevenueCoefficientMultiplier": 1, "boosterPriceCoefficientMultiplier": 1,
        "laundryTargetRoom": 2, "infirmaryTargetRoom": 3, "psychotherapyTargetRoom": 0,
        "psychotherapy2TargetRoom": 3, "patientHP": 100}]}})"));
    Update();
    // The second room's boosters are all priced from its target room 3, at the same first level.
    const std::vector<double> second = Prices("Psychotherapy", 1);
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(second[0], second[1]) << "its first grade keeps the booster price";
    EXPECT_NE(second[0], Prices("Room", 2).front()) << "and takes no room's";
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, "UpdatePsychotherapistsPrice"));
}

// A copy from a free room is a fault of the table: the writer stops there, the targets after it keep their
// prices, and the next writer goes on. The blocks copy rooms 0 and 2, the pharmacy room 0.
TEST_F(ModulePricesTest, ACopyFromAFreeRoomStopsItsWriter) {
    Grid grid = ReferenceModules();
    grid[2] = Grade("TownClinic", "Room", "");
    modules->Read(grid);
    Update();
    EXPECT_EQ(Prices("Room", 0), std::vector<double>{0});
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "UpdateRoomsPrice Room 0 has no price for Rooms 0"));
    EXPECT_EQ(Prices("Rooms", 1), std::vector<double>{1}) << "not copied from room 2";
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Error, "UpdatePharmaciesPrice Room 0 has no price for Pharmacy 0"));
    EXPECT_EQ(Prices("Pharmacy"), (std::vector<double>{51.69, 233.3})) << "its booster prices stay";
    EXPECT_EQ(Prices("Laundry"), std::vector<double>{103}) << "the later writers still copy";
}

// A build time beyond the doubles makes every price infinite: each keeps its authored value, told per grade.
TEST_F(ModulePricesTest, ANonFinitePriceKeepsTheAuthoredOneAndIsLogged) {
    balance->FetchData("economy", Balance(R"({"TimeEstimations": {"SecondRoomBuildTime": 1e308},
        "Buildings": {"CoefficientA": 1e308}})"));
    Update();
    EXPECT_EQ(Prices("Room", 1), std::vector<double>{1}) << "an infinite price";
    EXPECT_EQ(Prices("Bathroom"), (std::vector<double>{1, 1, 0}));
    EXPECT_GE(log->Count(engine::LogLevel::Warning, "the balance gives"), 4u);
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Warning, "UpdateRoomPrice: the balance gives Infinity for Room 3"));
}

struct FailureCase {
    const char* name;
    const char* balance;
    const char* logged;
    double laundry;
};

class ModulePricesFailure : public ModulePricesTest, public testing::WithParamInterface<FailureCase> {};

// Each writer logs its own failure and the next one goes on.
TEST_P(ModulePricesFailure, IsLoggedByItsWriter) {
    balance->FetchData("economy", Balance(GetParam().balance));
    Update();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, GetParam().logged)) << GetParam().logged;
    EXPECT_EQ(Prices("Laundry"), std::vector<double>{GetParam().laundry}) << "the later writers still run";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ModulePricesFailure,
    testing::Values(
        // The psychotherapy writers need the location's record; the laundry then copies room 2 - 1 of the
        // "Buildings" section.
        FailureCase{"NoLocationRecord",
                    R"({"LocationParameters": {"Locations": []}, "Buildings": {"LaundryTargetRoom": 2}})",
                    "UpdatePsychotherapistSubmodulesPrice the location has no balance record", 103},
        // Room 0 fails first, so no room is priced: the laundry copies the authored 1.
        FailureCase{"NoPharmaRecovery", R"({"PatientRecovery": {"Pharma": null}})",
                    "UpdateRoomPrice the balance has no \"PatientRecovery.Pharma\" section", 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bw
