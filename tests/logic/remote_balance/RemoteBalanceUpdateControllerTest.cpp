/*
 * Runs the remote balance update once over the shipped content, with chosen plain keys and remote
 * JSON values, and checks how the loaded records were rewritten. The fixture holds the assets as
 * members, Run registers them in a container and resolves the controller, which does its work
 * while it is made, and the tests then read the same shared objects. Values to compare with must
 * therefore be read, and assets replaced, before Run. Several tests feed unreadable or missing
 * input and check that the problem is logged while the update still reports completion.
 */
#include "logic/remote_balance/RemoteBalanceUpdateController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "core/remote/FirebaseRemoteData.h"
#include "data/economy/AdsInfo.h"
#include "data/economy/ChestsIds.h"
#include "data/economy/ChestsInfo.h"
#include "data/economy/GiftsInfo.h"
#include "data/economy/RemoteShopInfo.h"
#include "data/location_events/LocationEventConditionInfo.h"
#include "data/location_events/LocationEventsInfo.h"
#include "data/locations/LocationIds.h"
#include "data/locations/LocationsInfo.h"
#include "data/modules/DependentPremiumModulesInfo.h"
#include "data/modules/ModuleIds.h"
#include "data/modules/ModulesInfo.h"
#include "data/modules/PremiumModulesSlot.h"
#include "data/modules/RemotePremiumModulesInfo.h"
#include "data/params/ParamIds.h"
#include "data/profiles/ProfilesInfo.h"
#include "data/profiles/RemoteProfilesRewardInfo.h"
#include "data/quests/QuestsInfo.h"
#include "data/real_events/RemoteEventInfo.h"
#include "data/remote_balance/RemoteAggregateInfo.h"
#include "data/remote_balance/RemoteBalanceInfo.h"
#include "data/remote_balance/RemoteStartedCrystalsBalanceInfo.h"
#include "data/schedule/ScheduleInfo.h"
#include "data/units/RemoteUnitsLimits.h"
#include "data/units/UnitIds.h"
#include "data/units/UnitsInfo.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/io/Resources.h"
#include "support/ShippedContentRun.h"

using namespace bw;

namespace {

using Values = std::map<std::string, std::string>;

// The update over the shipped content, with the remote values of a run saved in the remote balance slot
// (applied by the remote-configuration controller, which has no service to wait for here, so the update
// runs while it is made). Every test loads the content anew: the update rewrites it in place.
class RemoteBalanceUpdateOnShippedContent : public testing::Test, protected test::ShippedContentRun {
protected:
    template <class T>
    std::shared_ptr<T> Load(const char* path) {
        auto asset = assets.Load<T>(path);
        // A fatal assertion cannot be used in a function that returns a value, so a missing asset
        // is reported with its path and the null pointer is passed on.
        EXPECT_NE(asset, nullptr) << path;
        return asset;
    }
    template <class T>
    void Remote(engine::ContainerBuilder& builder, const std::shared_ptr<T>& asset) {
        // One object is registered under two types, so what is written to it as FirebaseRemoteData
        // is seen by whoever resolves it as T. The word `template` is needed because the type of
        // the expression before it depends on T.
        builder.RegisterInstance(asset).template As<T, FirebaseRemoteData>();
    }

    // Runs the update with these plain keys and remote JSON values; the update's flag once it returns.
    bool Run(std::vector<KeyInfo> plainKeys, const Values& remote = {}) {
        // A test that swaps an asset member, such as limits or balance, must do so before calling
        // Run, because the registrations below take the pointers held at that moment.
        keys = std::make_shared<RemoteBalanceKeysInfo>(std::move(plainKeys));
        // The values have to be in the slot before the container is used: the update runs during
        // the Resolve at the end and would miss anything saved later.
        for (const auto& [key, value] : remote) slot.SetConfig(key, value);
        engine::ContainerBuilder builder;
        builder.RegisterInstance(keys);
        builder.RegisterInstance(time);
        builder.RegisterInstance(slot);
        builder.RegisterInstance(premiumSlot);
        builder.RegisterInstance(modules);
        builder.RegisterInstance(locations);
        builder.RegisterInstance(profiles);
        builder.RegisterInstance(units);
        builder.RegisterInstance(schedule);
        builder.RegisterInstance(chests);
        builder.RegisterInstance(events);
        builder.RegisterInstance(quests);
        builder.RegisterInstance(ads);
        builder.RegisterInstance(gifts);
        builder.RegisterInstance(aggregate);
        builder.RegisterInstance(limits);
        builder.RegisterInstance(dependent);
        Remote(builder, balance);
        Remote(builder, shop);
        Remote(builder, premium);
        Remote(builder, realEvents);
        Remote(builder, rewards);
        Remote(builder, crystals);
        // Given a function of its own because the constructor takes the container itself besides
        // the slot and the keys.
        builder.Register<RemoteBalanceController>([](engine::Container& c) {
            return std::make_shared<RemoteBalanceController>(c.Resolve<RemoteBalanceSlot>(),
                                                             c.Resolve<RemoteBalanceKeysInfo>(), c);
        });
        builder.Register<RemoteBalanceUpdateController>();
        scope = builder.Build("RemoteBalance", nullptr, &frames.loop);
        // Resolving the controller is what runs the update, so the flag is already final when it
        // is read. The container stays in a member and lives on while the test checks the records.
        return scope->Resolve<RemoteBalanceUpdateController>().IsFetchComplete().Value();
    }

    // The complaints of the run, one a line, but the one of the missing SDK: without it the remote
    // configuration applies the saved values at once, which is how the update is run here.
    std::string Complaints() const {
        std::string text;
        for (const engine::LogEntry& entry : log->Entries()) {
            // Warnings count as complaints just as errors do, so a test that expects an empty text
            // accepts neither.
            if (entry.level == engine::LogLevel::Information ||
                entry.message.starts_with("Start Fetch exception"))
                continue;
            text += entry.context + ": " + entry.message + "\n";
        }
        return text;
    }
    static const LocationId* Location(const char* name) {
        const LocationId* id = nullptr;
        EXPECT_TRUE(LocationIds::TryGet(name, id)) << name;
        return id;
    }
    const LocationInfo& LocationRecord(const char* name) const {
        for (const auto& info : locations->All()) {
            // Ids are compared as pointers, which relies on one shared object for each id.
            if (info->Id() == Location(name)) return *info;
        }
        // There is no record to refer to here, so an exception ends the test; the framework
        // reports it as a failure with the location's name.
        throw std::logic_error(name);
    }
    const UnitInfo& TownDoctor() const {
        const UnitId* doctor = nullptr;
        EXPECT_TRUE(UnitIds::TryGet("Doctor", doctor));
        std::shared_ptr<UnitInfo> info;
        EXPECT_TRUE(units->TryGet(Location("TownClinic"), doctor, info));
        // The local shared pointer ends with the call, so the reference is good only as long as
        // `units` holds the record.
        return *info;
    }
    double ChestPrice(const char* name) const {
        const ChestId* id = nullptr;
        EXPECT_TRUE(ChestsIds::TryGet(name, id)) << name;
        // The amount is read afresh at each call, so a call before Run and one after it can be
        // compared.
        return chests->TryGetInfo(id)->Price()->Amount();
    }
    static const LocationEventConditionInfo& Condition(const char* name) {
        // The entry is looked up through the class and not through the loaded `events` member, so
        // this helper can stay static.
        const LocationEventConditionInfo* entry = nullptr;
        EXPECT_TRUE(LocationEventConditionsInfo::TryGet(name, entry)) << name;
        return *entry;
    }
    // The after-effect values on the money generator of the location's modules of a kind, grade by grade.
    std::vector<double> Generation(const char* location, const char* kind) const {
        const ModulesInfo::KindLists* lists = nullptr;
        EXPECT_TRUE(modules->TryGet(Location(location), lists));
        const ModuleId* module = nullptr;
        EXPECT_TRUE(ModuleIds::TryGet(kind, module));
        const ParamId* generator = nullptr;
        EXPECT_TRUE(ParamIds::TryGet("MoneyGeneration", generator));
        std::vector<double> values;
        // Reads the first module of the kind alone. A grade without the effect is left out, so the
        // list can be shorter than the grades; AfterValues differs here, as it keeps a -1 in that
        // place.
        for (const ModuleGrade& grade : lists->at(module).front()->Grades()) {
            ParamEffect effect;
            if (grade.TryGetAfter(generator, effect)) values.push_back(effect.Value());
        }
        return values;
    }

    // The soft-money prices of a module's grades, as positive amounts (0 for a free grade).
    std::vector<double> Prices(const char* location, const char* kind, int index) const {
        const ModuleId* module = nullptr;
        EXPECT_TRUE(ModuleIds::TryGet(kind, module)) << kind;
        std::shared_ptr<ModuleInfo> info;
        EXPECT_TRUE(modules->TryGet(Location(location), module, index, info)) << kind;
        std::vector<double> prices;
        for (const ModuleGrade& grade : info->Grades()) {
            ParamEffect effect;
            // A cost is stored as a negative effect on the soft money, so the sign is turned: an
            // effect of -58 is given as 58.
            prices.push_back(grade.TryGetGrading(ParamIds::MoneySoft(), effect) ? -effect.Value() : 0);
        }
        return prices;
    }
    double FirstPrice(const char* location, const char* kind, int index = 0) const {
        // The first grade's price is what building the module costs; the module must have at least
        // one grade, as front() of an empty vector is undefined.
        return Prices(location, kind, index).front();
    }
    // The after-effect values on a param of the town's first module of a kind, grade by grade (-1 for a
    // grade without one).
    std::vector<double> AfterValues(const char* kind, const char* param) const {
        const ModuleId* module = nullptr;
        EXPECT_TRUE(ModuleIds::TryGet(kind, module)) << kind;
        const ParamId* id = nullptr;
        EXPECT_TRUE(ParamIds::TryGet(param, id)) << param;
        std::shared_ptr<ModuleInfo> info;
        EXPECT_TRUE(modules->TryGet(Location("TownClinic"), module, 0, info)) << kind;
        std::vector<double> values;
        for (const ModuleGrade& grade : info->Grades()) {
            ParamEffect effect;
            // The -1 keeps each value at the index of its grade, so a missing effect shows up in a
            // comparison instead of shifting the later values.
            values.push_back(grade.TryGetAfter(id, effect) ? effect.Value() : -1);
        }
        return values;
    }
    // The "economy" that the local services serve.
    static std::string ServedEconomy() {
        const auto document = engine::Resources(BW_CONTENT_DIR).LoadJson("services/remote-config.json");
        EXPECT_TRUE(document && document->is_object());
        // The section is itself JSON text kept inside a JSON string, so it is returned unparsed,
        // ready to be saved in the slot. Without a document the empty object lets the test go on
        // to its own checks.
        return document ? (*document)["economy"].get<std::string>() : "{}";
    }

    // The framework makes a new fixture object for each test, so these initializers load the
    // content again every time. They can use `assets` because base classes are constructed before
    // members.
    std::shared_ptr<ModulesInfo> modules = Load<ModulesInfo>("Game/Data/Modules/ModulesInfo");
    std::shared_ptr<LocationsInfo> locations = Load<LocationsInfo>("Game/Data/Locations/LocationsInfo");
    std::shared_ptr<ProfilesInfo> profiles = Load<ProfilesInfo>("Game/Data/Profiles/ProfilesInfo");
    std::shared_ptr<UnitsInfo> units = Load<UnitsInfo>("Game/Data/Units/UnitsInfo");
    std::shared_ptr<ScheduleInfo> schedule = Load<ScheduleInfo>("Game/Data/Schedule/ScheduleInfo");
    std::shared_ptr<ChestsInfo> chests = Load<ChestsInfo>("Game/Data/Skins/ChestsInfo");
    std::shared_ptr<LocationEventsInfo> events =
        Load<LocationEventsInfo>("Game/Data/LocationEvents/LocationEventsInfo");
    std::shared_ptr<QuestsInfo> quests = Load<QuestsInfo>("Game/Data/Quests/QuestsInfo");
    std::shared_ptr<AdsInfo> ads = Load<AdsInfo>("Game/Data/Ads/AdsInfo");
    std::shared_ptr<GiftsInfo> gifts = Load<GiftsInfo>("Game/Data/Gift/GiftsInfo");
    std::shared_ptr<RemoteAggregateInfo> aggregate =
        Load<RemoteAggregateInfo>("Game/Data/RemoteBalance/RemoteAggregateInfo");
    std::shared_ptr<RemoteUnitsLimits> limits =
        Load<RemoteUnitsLimits>("Game/Data/RemoteBalance/RemoteUnitsLimits");
    std::shared_ptr<DependentPremiumModulesInfo> dependent =
        Load<DependentPremiumModulesInfo>("Game/Data/Modules/DependentPremiumModulesInfo");
    // This asset and the five after it also take remote values, and Run registers them through
    // Remote; the ones above are registered under their own type alone.
    std::shared_ptr<RemoteBalanceInfo> balance =
        Load<RemoteBalanceInfo>("Game/Data/RemoteBalance/RemoteBalanceInfo");
    std::shared_ptr<RemoteShopInfo> shop = Load<RemoteShopInfo>("Game/Data/Shop/RemoteShopInfo");
    std::shared_ptr<RemotePremiumModulesInfo> premium =
        Load<RemotePremiumModulesInfo>("Game/Data/Modules/RemotePremiumModulesInfo");
    std::shared_ptr<RemoteEventInfo> realEvents =
        Load<RemoteEventInfo>("Game/Data/RealEvents/RemoteEventInfo");
    std::shared_ptr<RemoteProfilesRewardInfo> rewards =
        Load<RemoteProfilesRewardInfo>("Game/Data/Profiles/RemoteProfilesRewardInfo");
    std::shared_ptr<RemoteStartedCrystalsBalanceInfo> crystals =
        Load<RemoteStartedCrystalsBalanceInfo>("Game/Data/Locations/RemoteStartedCrystalsBalanceInfo");
    // Null until Run fills it with the plain keys of the test.
    std::shared_ptr<RemoteBalanceKeysInfo> keys;
    TimeInfo time;
    RemoteBalanceSlot slot;
    // A test that needs an owned premium module puts it here before Run, as ownership is weighed
    // during the update.
    PremiumModulesSlot premiumSlot;
    // Declared last and so destroyed first, while the assets, the slots and the time registered in
    // it still exist.
    std::unique_ptr<engine::Container> scope;
};

TEST_F(RemoteBalanceUpdateOnShippedContent, IntervalsKeepTheLowSixteenBitsAndAnUnparsableValueIsZero) {
    ASSERT_TRUE(Run({{"int_min_interval", "70000"}, {"loan_offer_min_interval", "600"}}));
    // 70000 is 65536 + 4464, and the low sixteen bits keep the 4464; 600 fits into them and passes
    // unchanged.
    EXPECT_DOUBLE_EQ(ads->InterstitialCooldown().TotalSeconds(), 4464);
    EXPECT_DOUBLE_EQ(gifts->AvailabilityInterval().TotalSeconds(), 600);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Information, "Update interstitial cooldown 4464"));
}

TEST_F(RemoteBalanceUpdateOnShippedContent, AnUnparsableIntervalIsZeroAndAnAbsentOneStays) {
    ASSERT_TRUE(Run({{"int_min_interval", "soon"}}));
    EXPECT_DOUBLE_EQ(ads->InterstitialCooldown().TotalSeconds(), 0);
    // The key for the gifts is not given, so the shipped 300 seconds remain, whereas the
    // unreadable text above did overwrite its interval, with zero.
    EXPECT_DOUBLE_EQ(gifts->AvailabilityInterval().TotalSeconds(), 300);
}

// `value` is the raw text of the key. `refused` tells whether a warning naming the key is
// expected, which is not the same as falling back: the text "x" gives the hour without that
// warning.
struct RevenueCase {
    const char* name;
    const char* value;
    double periodSeconds;
    bool refused;
};

// Joins the content fixture with a case as parameter, so every case runs on content loaded for it
// alone.
class RemoteBalanceUpdateRevenue : public RemoteBalanceUpdateOnShippedContent,
                                   public testing::WithParamInterface<RevenueCase> {};

// The soft income period is half minutes of the key; a number no period can be falls back to 30 (an hour),
// as a text that does not parse does, with a warning naming the key, and the update completes.
TEST_P(RemoteBalanceUpdateRevenue, SetsTheSoftIncomePeriodOrFallsBackToAnHour) {
    const RevenueCase& c = GetParam();
    ASSERT_TRUE(Run({{"revenue_interval", c.value}}));
    // One unit of the key counts for 120 seconds here: 15 gives 1800, and the fallback of 30 gives
    // 3600.
    EXPECT_DOUBLE_EQ(time.SoftIncomePeriod().TotalSeconds(), c.periodSeconds);
    EXPECT_EQ(log->Contains(engine::LogLevel::Warning, "Remote key revenue_interval"), c.refused);
    // A refused number has to be dealt with inside the step, so no error may name UpdateTimeInfo
    // even when the warning is there.
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, "UpdateTimeInfo"));
}

// NaN, 1e308 and the thirty digits do read as numbers and are turned down afterwards, hence the
// warning that "x" does not cause. The function at the end makes the case's name part of the
// test's name, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemoteBalanceUpdateRevenue,
    testing::Values(RevenueCase{"Fifteen", "15", 1800, false}, RevenueCase{"NotANumber", "x", 3600, false},
                    RevenueCase{"NaN", "NaN", 3600, true}, RevenueCase{"Huge", "1e308", 3600, true},
                    RevenueCase{"ThirtyDigits", "123456789012345678901234567890", 3600, true},
                    RevenueCase{"Negative", "-1", 3600, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteBalanceUpdateOnShippedContent, LocationBalancesAndRequirementsComeFromTheirRecords) {
    // The general StartingBalance of 77 stands beside the list on purpose: it must reach neither
    // the sanatorium, whose record says 900, nor the town, which has no record and stays at 30.
    const Values remote{{"economy", R"({"LocationParameters": {"StartingBalance": 77, "Locations": [
        {"id": "HillsideSanatorium", "startingBalance": 900, "healedPatients": 40}]}})"}};
    ASSERT_TRUE(Run({}, remote));
    EXPECT_DOUBLE_EQ(LocationRecord("HillsideSanatorium").MoneySoftInitial(), 900);
    EXPECT_DOUBLE_EQ(LocationRecord("HillsideSanatorium").RequirePreviousParamAmount(), 40);
    // Without a record of its own the town keeps its table values.
    EXPECT_DOUBLE_EQ(LocationRecord("TownClinic").MoneySoftInitial(), 30);
    EXPECT_DOUBLE_EQ(LocationRecord("TownClinic").RequirePreviousParamAmount(), 0);
}

// The town's profiles share the 40 patients that open the sanatorium by their numbers of traits; the
// sanatorium's share the 10000 of the last location, leaving out the profile the town tuned already.
TEST_F(RemoteBalanceUpdateOnShippedContent, ProfilesSplitThePatientsThatOpenTheNextLocation) {
    const Values remote{{"economy", R"({"LocationParameters": {"Locations": [
        {"id": "HillsideSanatorium", "healedPatients": 40}]}})"}};
    ASSERT_TRUE(Run({{"location_open_type", "1"}}, remote));
    // Collects the profiles already given a range. The town has to come first in the loop, because
    // what it tunes is left out of the sanatorium's rows and also of its total.
    std::vector<const ProfileId*> tuned;
    for (const auto& [location, need] :
         {std::pair{"TownClinic", 40}, std::pair{"HillsideSanatorium", 10000}}) {
        std::vector<const ProfileInfo*> rows;
        int total = 0;
        for (const ProfileInfo& row : profiles->GetProfileInfos(Location(location))) {
            if (std::find(tuned.begin(), tuned.end(), row.Id()) != tuned.end()) continue;
            rows.push_back(&row);
            total += static_cast<int>(row.EnumerateTraitIds(false).size());
        }
        ASSERT_GT(total, 0) << location;
        // Patients for each trait, rounded up so that the ranges together reach the need. With a
        // need of 40 and, say, 12 traits, k is (40 + 11) / 12 = 4 and the last range ends at 48.
        const int k = (need + total - 1) / total;
        int start = 0;
        for (const ProfileInfo* row : rows) {
            SCOPED_TRACE(std::string(location) + " " + row->Id()->Name());
            // The ranges join without gaps: each begins where the one before it ended and is as
            // wide as its number of traits times k. The order of the rows therefore matters.
            EXPECT_EQ(row->RangePatientsDischarged().Min(), start);
            EXPECT_EQ(row->RangePatientsDischarged().Max(),
                      start + static_cast<int>(row->EnumerateTraitIds(false).size()) * k);
            start = row->RangePatientsDischarged().Max();
            tuned.push_back(row->Id());
        }
        // Rounding k up can carry the end past the need, so reaching it is enough and equality is
        // not asked for.
        EXPECT_GE(start, need) << location;
    }
    const ProfileInfo* townAnxiety = nullptr;
    const ProfileInfo* hillAnxiety = nullptr;
    // Picked by position, so the checks below rely on the second row of the town being a profile
    // that the sanatorium has as well.
    const ProfileId* anxiety = profiles->GetProfileInfos(Location("TownClinic"))[1].Id();
    ASSERT_TRUE(profiles->TryGet(Location("TownClinic"), anxiety, townAnxiety));
    ASSERT_TRUE(profiles->TryGet(Location("HillsideSanatorium"), anxiety, hillAnxiety));
    EXPECT_EQ(hillAnxiety->RangePatientsDischarged().Max(), 0) << "tuned in the town only";
    EXPECT_GT(townAnxiety->RangePatientsDischarged().Max(), 0);
}

TEST_F(RemoteBalanceUpdateOnShippedContent, InTheModeZeroEveryProfileIsOpenFromTheStart) {
    ASSERT_TRUE(Run({{"location_open_type", "0"}}));
    // A range from 0 to 0 asks for no discharged patients, and the walk covers the rows of all
    // locations, not the town's alone.
    for (const ProfileInfo& row : profiles->RemoteProfiles()) {
        EXPECT_EQ(row.RangePatientsDischarged().Min(), 0) << row.Id()->Name();
        EXPECT_EQ(row.RangePatientsDischarged().Max(), 0) << row.Id()->Name();
    }
}

TEST_F(RemoteBalanceUpdateOnShippedContent, ChestsArePricedByTheirIdsWithoutUnderscores) {
    // SmallChest is listed twice and the first price, 45, must win over the 60. The key Big_Chest
    // finds no chest, so BigChest keeps the price read before the run and the 10 goes nowhere.
    const Values remote{
        {"shop", R"({"IapGroups": [], "IapPrices": [{"key": "SmallChest", "crystalsPrice": "45"},
        {"key": "SmallChest", "crystalsPrice": "60"}, {"key": "Big_Chest", "crystalsPrice": "10"}]})"}};
    const double big = ChestPrice("BigChest");
    ASSERT_TRUE(Run({}, remote));
    EXPECT_DOUBLE_EQ(ChestPrice("SmallChest"), 45);
    EXPECT_DOUBLE_EQ(ChestPrice("BigChest"), big);
}

TEST_F(RemoteBalanceUpdateOnShippedContent, EventOddsComeFromTheirKeysAndAnUnparsableKeyIsLogged) {
    // Read before the run because an unreadable probability leaves the old one in place, unlike an
    // unreadable interval, which becomes zero.
    const float laundry = Condition("FewCleaners").Probability();
    ASSERT_TRUE(Run({{"kitchen_fire_probability", "0.5"},
                     {"kitchen_fire_coefficient_max", "0.7"},
                     {"laundry_flood_probability", "often"}}));
    // The names do not show the link: the kitchen_fire keys set the FewChefs condition, and the
    // laundry_flood key belongs to FewCleaners.
    EXPECT_FLOAT_EQ(Condition("FewChefs").Probability(), 0.5f);
    EXPECT_FLOAT_EQ(Condition("FewChefs").CoefficientMax(), 0.7f);
    EXPECT_FLOAT_EQ(Condition("FewCleaners").Probability(), laundry);
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Error, "Parsing error! Remote key name - laundry_flood_probability"));
}

TEST_F(RemoteBalanceUpdateOnShippedContent, AnOwnedPremiumModuleIsSwitchedOnAndItsEffectsApplied) {
    const Values remote{
        {"premium_modules", R"({"PremiumModules": [{"id": "VisitingRoom", "status": false}]})"}};
    const std::vector<double> rooms = Generation("TownClinic", "Room");
    // Stops the test if the number of grades changes, since the last comparison indexes the three
    // values directly.
    ASSERT_EQ(rooms.size(), 3u);
    const ModuleId* visiting = nullptr;
    ASSERT_TRUE(ModuleIds::TryGet("VisitingRoom", visiting));
    // The module must be owned before the run. Ownership then outweighs the status false that is
    // served for it, and the module ends up active.
    ASSERT_TRUE(premiumSlot.TryOwnModule(visiting));
    ASSERT_TRUE(Run({}, remote));
    EXPECT_TRUE(premium->IsActive(visiting));
    for (double value : Generation("TownClinic", "VisitingRoom")) EXPECT_DOUBLE_EQ(value, 150);
    // The grades gain the running sum of 1, 1, 2.
    EXPECT_EQ(Generation("TownClinic", "Room"),
              (std::vector<double>{rooms[0] + 1, rooms[1] + 2, rooms[2] + 4}));
}

TEST_F(RemoteBalanceUpdateOnShippedContent, APremiumModuleSwitchedOffAndNotOwnedChangesNothing) {
    const Values remote{
        {"premium_modules", R"({"PremiumModules": [{"id": "VisitingRoom", "status": false}]})"}};
    const std::vector<double> rooms = Generation("TownClinic", "Room");
    const ModuleId* visiting = nullptr;
    ASSERT_TRUE(ModuleIds::TryGet("VisitingRoom", visiting));
    // The remote value is the same as in the test of the owned module, and nothing is put into the
    // premium slot, so here the served status decides.
    ASSERT_TRUE(Run({}, remote));
    EXPECT_FALSE(premium->IsActive(visiting));
    EXPECT_EQ(Generation("TownClinic", "Room"), rooms);
}

// The limit and the number of quests are separate expectations because they do not move together:
// mode 2 gives three doctors but only seven quests.
struct TalentsCase {
    const char* name;
    const char* mode;
    int doctorsMax;
    size_t quests;
};

class RemoteBalanceUpdateTalents : public RemoteBalanceUpdateOnShippedContent,
                                   public testing::WithParamInterface<TalentsCase> {};

// The talents' mode sets the doctors' limits and keeps or removes the quests of the talents.
TEST_P(RemoteBalanceUpdateTalents, SetsTheUnitLimitsAndTheQuests) {
    const TalentsCase& c = GetParam();
    ASSERT_TRUE(Run({{"talents_mode", c.mode}}));
    EXPECT_EQ(TownDoctor().AmountInitial(), 1);
    EXPECT_EQ(TownDoctor().AmountMax(), c.doctorsMax);
    EXPECT_EQ(quests->Quests().size(), c.quests);
}

// Mode 1 alone keeps all nine quests. A mode above one still raises the doctors' maximum to 3, and
// a text that is not an integer behaves like mode 0.
INSTANTIATE_TEST_SUITE_P(Cases, RemoteBalanceUpdateTalents,
                         testing::Values(TalentsCase{"Off", "0", 2, 7}, TalentsCase{"On", "1", 3, 9},
                                         TalentsCase{"AboveOne", "2", 3, 7},
                                         TalentsCase{"NotAnInteger", "on", 2, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteBalanceUpdateOnShippedContent, AFailureOfTheUnitLimitsSkipsTheQuestsAndStillCompletes) {
    RemoteUnitsLimits::UnitLimit broken;
    // This key matches no unit, which makes the step of the limits fail. The list is swapped
    // before Run, while the registration can still pick it up.
    broken.key = "nobody";
    limits = std::make_shared<RemoteUnitsLimits>(std::vector<RemoteUnitsLimits::UnitLimit>{broken});
    ASSERT_TRUE(Run({{"talents_mode", "0"}}));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "UpdateBalance the unit limit nobody names no unit"));
    // Mode 0 normally leaves seven quests, so nine shows that the removal was skipped along with
    // the failed limits.
    EXPECT_EQ(quests->Quests().size(), 9u);
}

// What the local services serve applies to the shipped records without a complaint.
TEST_F(RemoteBalanceUpdateOnShippedContent, TheServedRemoteConfigurationAppliesCleanly) {
    const auto document = engine::Resources(BW_CONTENT_DIR).LoadJson("services/remote-config.json");
    ASSERT_TRUE(document && document->is_object());
    Values remote;
    // Every value of the served document is a string holding JSON text, which is the form the slot
    // takes; a value of another type would make get throw and fail the test.
    for (const auto& [key, value] : document->items()) remote[key] = value.get<std::string>();
    // Run builds the plain keys from what it is given and does not load the shipped ones, so they
    // are copied over here with their own values.
    const auto shipped = Load<RemoteBalanceKeysInfo>("Game/Core/RemoteBalanceKeysInfo");
    std::vector<KeyInfo> plain;
    for (const auto& [name, info] : shipped->Infos()) plain.emplace_back(name, info->Value());
    ASSERT_TRUE(Run(plain, remote));
    EXPECT_EQ(Complaints(), "");
    EXPECT_DOUBLE_EQ(ads->InterstitialCooldown().TotalSeconds(), 90);
    EXPECT_DOUBLE_EQ(ChestPrice("BigChest"), 90);
    EXPECT_DOUBLE_EQ(LocationRecord("HillsideSanatorium").RequirePreviousParamAmount(), 150);
    EXPECT_EQ(quests->Quests().size(), 9u) << "the talents are on";
}

// The town's prices follow from the shipped balance (content/Resources/remote_balance_economy.json with
// the served "economy"): rooms 1 to 5 from the room model, the free first room keeps none, the copies take
// the prices of their target rooms (psychotherapy and infirmary room 6, laundry room 5), and the boosters
// are priced from the room where their stage is due: the dining room and the bathroom (the room boosters,
// from rooms 1 and 4), the pharmacy (from rooms 1 and 4; its first grade has no construction, so it takes
// no copy of the free first room) and the therapy (its upgrades both from room number 6, one beyond the
// last, as its target room is the last). The sanatorium has no rooms of the kind "Room" and keeps its table
// prices.
TEST_F(RemoteBalanceUpdateOnShippedContent, TheTownsPricesComeFromTheRoomModel) {
    // Read before the run as the reference for the last check, since the update works on the same
    // records.
    const std::vector<double> sanatorium = Prices("HillsideSanatorium", "Rooms", 3);
    ASSERT_TRUE(Run({}, {{"economy", ServedEconomy()}}));
    EXPECT_EQ(Prices("TownClinic", "Room", 0), (std::vector<double>{0, 58, 215}));
    std::vector<double> rooms;
    // Starts at index 1 because the room at index 0 is the free one. As a result rooms[4] is the
    // sixth room counted from one and rooms[3] the fifth, which are the target rooms of the copies
    // below.
    for (int i = 1; i < 6; ++i) rooms.push_back(FirstPrice("TownClinic", "Room", i));
    EXPECT_EQ(rooms, (std::vector<double>{20, 39, 91, 262, 491}));
    EXPECT_EQ(Prices("TownClinic", "Room", 1)[1], 58) << "upgrades keep their table prices";
    // The first grade alone is a copy of a room's price; the two upgrades are priced as boosters
    // and come out equal.
    EXPECT_EQ(Prices("TownClinic", "Psychotherapy", 0), (std::vector<double>{rooms[4], 2648, 2648}));
    EXPECT_EQ(FirstPrice("TownClinic", "Infirmary"), rooms[4]);
    EXPECT_EQ(FirstPrice("TownClinic", "Laundry"), rooms[3]);
    // The vectors are compared for exact equality of their doubles, so even a change in the order
    // of the arithmetic or in the rounding can show up here.
    EXPECT_EQ(Prices("TownClinic", "Pharmacy", 0), (std::vector<double>{76.5, 1009.24}));
    EXPECT_EQ(Prices("TownClinic", "DinningRoom", 0), (std::vector<double>{48, 630}));
    EXPECT_EQ(Prices("TownClinic", "Bathroom", 0), (std::vector<double>{112, 1468}));
    EXPECT_EQ(Complaints(), "");
    EXPECT_EQ(Prices("HillsideSanatorium", "Rooms", 3), sanatorium);
}

// The lists hold one expected value for each grade: two for the pharmacy and three for the
// therapy. The lengths are in seconds.
struct TreatmentCase {
    const char* name;
    const char* economy;  // what is served besides the locations' records
    std::vector<double> pharmacyRecovery, pharmacyLength, therapyRecovery, therapyLength;
};

class RemoteBalanceUpdateTreatment : public RemoteBalanceUpdateOnShippedContent,
                                     public testing::WithParamInterface<TreatmentCase> {};

// The shipped balance writes into the town's pharmacy and therapy the health per seance and the seance
// lengths that the module table gives them, so the clinic plays as the table says; a served balance
// changes them.
TEST_P(RemoteBalanceUpdateTreatment, WritesTheHealthPerSeanceAndTheSeanceLengths) {
    const TreatmentCase& c = GetParam();
    nlohmann::json economy = nlohmann::json::parse(ServedEconomy());
    // A merge patch goes into nested objects key by key, so a case changes just the members it
    // names and the rest of the served economy stays; the patch {} changes nothing.
    economy.merge_patch(nlohmann::json::parse(c.economy));
    // Taken before the run, because afterwards the same records hold the values written by the
    // update.
    const std::vector<double> table = AfterValues("Pharmacy", "Recovery");
    ASSERT_TRUE(Run({}, {{"economy", economy.dump()}}));
    EXPECT_EQ(AfterValues("Pharmacy", "Recovery"), c.pharmacyRecovery);
    EXPECT_EQ(AfterValues("Pharmacy", "UsageDuration"), c.pharmacyLength);
    EXPECT_EQ(AfterValues("Psychotherapy", "Recovery"), c.therapyRecovery);
    EXPECT_EQ(AfterValues("Psychotherapy", "UsageDuration"), c.therapyLength);
    EXPECT_EQ(table, (std::vector<double>{10, 15})) << "the table's own";
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, "SubmoduleParam"));
}

// The served base sets the first grade and the steps between grades stay: a base of 12 gives 12
// and 17, as 10 and 15 were 5 apart, and the therapy goes from 40 in steps of 10. The seance
// length has no steps, so one base applies to all grades.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemoteBalanceUpdateTreatment,
    testing::Values(TreatmentCase{"Shipped", "{}", {10, 15}, {900, 900}, {50, 60, 70}, {1800, 1800, 1800}},
                    TreatmentCase{"Served",
                                  R"({"PatientRecovery": {
                                      "Pharma": {"SeanceDurationBase": 600, "HPPerSeanceBase": 12},
                                      "Therapist": {"SeanceDurationBase": 1200, "HPPerSeanceBase": 40}}})",
                                  {12, 17},
                                  {600, 600},
                                  {40, 50, 60},
                                  {1200, 1200, 1200}}),
    [](const auto& info) { return std::string(info.param.name); });

// A location that is not listed is not priced.
TEST_F(RemoteBalanceUpdateOnShippedContent, AnUnlistedLocationKeepsItsTablePrices) {
    // The second row names the columns and the third is the town's record, with IsListed false in
    // the last cell. The assertion that follows makes sure the record was read that way before the
    // update runs.
    locations->Read(
        {{"Location", "Money", "", "Guests", "", "", "Prices", "Require", "", "List"},
         {"Id", "MoneySoftInitial", "MoneySoftBaseIncome", "GuestsGroupPeriod", "GuestsGroupSizeMin",
          "GuestsGroupSizeMax", "PricesMultiplier", "GuestsExits", "Note", "IsListed"},
         {"TownClinic", "30", "12", "60", "1", "2", "1", "0", "", "false"}});
    ASSERT_FALSE(LocationRecord("TownClinic").IsListed());
    const double room = FirstPrice("TownClinic", "Room", 2);
    ASSERT_TRUE(Run({}));
    EXPECT_EQ(FirstPrice("TownClinic", "Room", 2), room);
}

// Without a "Boosters" section no location is priced; the steps after the prices still run.
TEST_F(RemoteBalanceUpdateOnShippedContent, WithoutBoostersThePricesFailAndTheUpdateGoesOn) {
    // This balance is pointed at the build directory instead of the shipped content, and the
    // economy served below has locations only, so no "Boosters" section is found. The swap has to
    // come before Run.
    balance = std::make_shared<RemoteBalanceInfo>("economy", BW_BINARY_DIR);
    const double room = FirstPrice("TownClinic", "Room", 2);
    ASSERT_TRUE(Run({}, {{"economy", R"({"LocationParameters": {"Locations": [
        {"id": "HillsideSanatorium", "healedPatients": 40}]}})"}}));
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Error, "UpdatePrices the balance has no \"Boosters\" section"));
    EXPECT_EQ(FirstPrice("TownClinic", "Room", 2), room);
    EXPECT_DOUBLE_EQ(LocationRecord("HillsideSanatorium").RequirePreviousParamAmount(), 40);
}

// Values of the wrong form leave each reader with what it had, and start-up goes on.
TEST_F(RemoteBalanceUpdateOnShippedContent, RemoteValuesOfTheWrongFormAreLoggedAndTheUpdateCompletes) {
    // One bad value for each of the six assets registered through Remote: a list in place of an
    // object, a number in place of a list, and texts where a flag or a number belongs.
    const Values remote{
        {"economy", "[1, 2]"},
        {"shop", R"({"IapPrices": 5})"},
        {"premium_modules", R"({"PremiumModules": [{"id": "VisitingRoom", "status": "yes"}]})"},
        {"real_events", R"({"GeneralEventsParameters": {"IsEnabledAllEvents": "yes"}})"},
        {"profiles_reward", R"({"CardReward": {"BaseIncomeReward": "lots"}})"},
        {"starting_crystals",
         R"({"StartingCrystalsBalance": [{"location": "TownClinic", "crystals": "ten"}]})"}};
    ASSERT_TRUE(Run({}, remote));
    // At least one error is due for each of the six values; the count is a lower bound, so a
    // reader that logs more than once does not fail the test.
    EXPECT_GE(log->Count(engine::LogLevel::Error, "cannot be read"), 6u);
    // The balance's sections came from the shipped resource.
    ASSERT_TRUE(balance->Locations());
    EXPECT_DOUBLE_EQ(LocationRecord("HillsideSanatorium").RequirePreviousParamAmount(), 150);
    // The record with the unreadable status is not kept in part: the list of premium modules stays
    // empty.
    EXPECT_TRUE(premium->PremiumModules().empty());
}

}  // namespace
