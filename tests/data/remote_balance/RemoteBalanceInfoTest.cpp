/*
 * Feeds JSON balance values to a record and checks which numbers it ends up with. A section
 * present in the value is read from it, a section it lacks comes from the shipped resource for the
 * same key, and members missing inside a present section take built-in defaults. Malformed values
 * fall back to the resource with an error, and blank ones are ignored. The last test loads the
 * shipped asset and uses it before any value has arrived.
 */
#include "data/remote_balance/RemoteBalanceInfo.h"

#include <gtest/gtest.h>

#include <string>

#include "TestPaths.h"
#include "data/DataTypes.h"
#include "data/locations/LocationIds.h"
#include "data/params/ParamIds.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/log/ScopedCapture.h"
#include "engine/objects/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "foundation/SingletonUtility.h"
#include "support/LoopFixture.h"

namespace bw {
namespace {

// The balance record over the shipped ids and the shipped resource "remote_balance_economy".
class RemoteBalanceInfoTest : public testing::Test {
protected:
    RemoteBalanceInfoTest() { DataTypes::Register(engine::TypeRegistry::Shared()); }

    // ASSERT_ macros can only be used in functions returning void, so this reports with EXPECT_
    // and gives null for an unknown name.
    static const LocationId* Location(const char* name) {
        const LocationId* id = nullptr;
        EXPECT_TRUE(LocationIds::TryGet(name, id)) << name;
        return id;
    }
    const LocationData& Data(const char* location) const {
        const LocationData* data = nullptr;
        EXPECT_TRUE(balance.Locations() && balance.Locations()->TryGetLocation(Location(location), data));
        return *data;
    }
    // Checks that all seven sections exist, then samples three numbers that the tests' own values
    // do not contain, so they can only come from the resource. A failed ASSERT_ leaves this
    // helper, not the test calling it.
    void ExpectSectionsFromTheResource() const {
        ASSERT_TRUE(balance.BasePatientRevenue() && balance.TimeEstimations() && balance.Buildings() &&
                    balance.Boosters() && balance.Staff() && balance.Locations() &&
                    balance.PatientRecovery());
        EXPECT_EQ(Data("HillsideSanatorium").HealedPatients(), 150);
        EXPECT_DOUBLE_EQ(balance.Buildings()->LaundryTargetRoom(), 5);
        EXPECT_EQ(balance.Staff()->Employees().size(), 4u);
    }

    // Declared first so that it also captures what is logged while the members after it are built.
    engine::ScopedCapture log;
    test::LoopFixture frames;
    engine::World world{frames.loop};
    engine::AssetDatabase assets{BW_CONTENT_DIR, engine::TypeRegistry::Shared()};
    SingletonUtility::Run run{world, assets};
    // The key "economy" is what FetchData is called with below and also the end of the resource's
    // name; the directory tells the record where to look.
    RemoteBalanceInfo balance{"economy", BW_CONTENT_DIR};
};

TEST_F(RemoteBalanceInfoTest, SectionsTheValueLacksComeFromTheResource) {
    // The section name is in lower case here and must still be recognised as Boosters.
    balance.FetchData("economy", R"({"boosters": {"BoosterRevenueCoefficient": 4}})");
    ASSERT_TRUE(balance.Boosters());
    EXPECT_DOUBLE_EQ(balance.Boosters()->BoosterRevenueCoefficient(), 4);
    // This is the float 0.2 widened to double. EXPECT_DOUBLE_EQ would reject a plain 0.2, so the
    // literal keeps the float's exact digits.
    EXPECT_DOUBLE_EQ(balance.Boosters()->BoosterPriceCoefficient(), 0.20000000298023224);
    // Fallback works by section, not by member: Boosters was in the value, so its missing list is
    // empty and is not filled from the resource.
    EXPECT_TRUE(balance.Boosters()->BoostersBaseRevenues().empty());
    ExpectSectionsFromTheResource();
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0u);
}

TEST_F(RemoteBalanceInfoTest, MissingMembersTakeTheirDefaults) {
    balance.FetchData("economy", R"({"BasePatientRevenue": {"Welcome": 60},
        "LocationParameters": {"Locations": [{"id": "TownClinic", "coefficientBMultiplier": 1.5},
                                             {"id": "HillsideSanatorium", "coefficientAMultiplier": 0}]}})");
    ASSERT_TRUE(balance.BasePatientRevenue());
    // Again a default stored as float, here 8.6, compared with its exact double digits.
    EXPECT_DOUBLE_EQ(balance.BasePatientRevenue()->Government(), 8.600000381469727);
    EXPECT_DOUBLE_EQ(balance.BasePatientRevenue()->Passive(), 0.17000000178813934);
    EXPECT_DOUBLE_EQ(balance.BasePatientRevenue()->Welcome(), 60);
    EXPECT_DOUBLE_EQ(balance.BasePatientRevenue()->Exit(), 200);
    EXPECT_FLOAT_EQ(balance.Locations()->StartingBalance(), 0);
    EXPECT_FLOAT_EQ(Data("TownClinic").PatientHP(), 0);
    EXPECT_EQ(Data("TownClinic").HealedPatients(), 0);
    // The multipliers default to 1 while the other missing numbers become 0, so a location that
    // names none is left unscaled.
    EXPECT_FLOAT_EQ(Data("TownClinic").CoefficientAMultiplier(), 1);
    EXPECT_FLOAT_EQ(Data("TownClinic").CoefficientBMultiplier(), 1.5f);
    EXPECT_FLOAT_EQ(Data("HillsideSanatorium").CoefficientAMultiplier(), 1) << "0 means 1";
}

TEST_F(RemoteBalanceInfoTest, ValuesOfTheWrongFormFallBackToTheResourceAndSayWhy) {
    // The faults sit at different depths: the whole text, a section of the wrong type, a single
    // member such as patientHP "x", and a list item that is no object. In each case the sampled
    // sections must hold the resource's numbers.
    for (const std::string value :
         {"[1, 2]", "{not json", R"({"LocationParameters": 5})",
          R"({"LocationParameters": {"Locations": [{"id": "TownClinic", "patientHP": "x"}]}})",
          R"({"Staff": {"Employees": [3]}, "Buildings": null})"}) {
        // Without this the error of an earlier value would satisfy the count for the next one.
        log->Clear();
        balance.FetchData("economy", value);
        ExpectSectionsFromTheResource();
        EXPECT_GE(log->Count(engine::LogLevel::Error, "cannot be read"), 1u) << value;
    }
}

TEST_F(RemoteBalanceInfoTest, ABlankValueChangesNothing) {
    balance.FetchData("economy", R"({"Boosters": {"BoosterRevenueCoefficient": 4}})");
    // The 4 read just before must survive: a blank value does not send the record back to the
    // resource.
    balance.FetchData("economy", "  \n");
    EXPECT_DOUBLE_EQ(balance.Boosters()->BoosterRevenueCoefficient(), 4);
}

TEST_F(RemoteBalanceInfoTest, IdsThatNameNoEntryAreLoggedAndTheRecordsKept) {
    balance.FetchData("economy",
                      R"({"Boosters": {"BoostersBaseRevenue": [{"id": "Jacuzzi", "revenue": 3, "price": 2}],
        "PharmaBoostersBase": [{"id": "Pharmacy", "recovery": 5, "usageDuration": 2, "price": 1}]},
        "Staff": {"Employees": [{"id": "Juggler", "salary": 9}]}})");
    ASSERT_EQ(balance.Boosters()->BoostersBaseRevenues().size(), 1u);
    const BoostersBaseRevenue& booster = balance.Boosters()->BoostersBaseRevenues()[0];
    EXPECT_EQ(booster.Id(), nullptr);
    // The id could not be resolved and is null, but the text it was read from is kept as the key,
    // along with the numbers.
    EXPECT_EQ(booster.Key(), "Jacuzzi");
    EXPECT_DOUBLE_EQ(booster.Revenue(), 3);
    EXPECT_DOUBLE_EQ(booster.Price(), 2);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Not found Module Jacuzzi"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Not found Unit Juggler"));
    EXPECT_DOUBLE_EQ(balance.Staff()->Employees()[0].Salary(), 9);
    // The shipped params have a "Recovery" and a "UsageDuration": the pharmacy booster changes both.
    const BoostersBaseRecovery& pharma = balance.Boosters()->PharmaBoostersBase()[0];
    const ParamId* recovery = nullptr;
    const ParamId* usageDuration = nullptr;
    ASSERT_TRUE(ParamIds::TryGet("Recovery", recovery));
    ASSERT_TRUE(ParamIds::TryGet("UsageDuration", usageDuration));
    // recovery 5 and usageDuration 2 become two entries looked up by param id; the price is not
    // one of them.
    ASSERT_EQ(pharma.Parameters().size(), 2u);
    double value = 0;
    EXPECT_TRUE(pharma.TryGetParam(recovery, value));
    EXPECT_DOUBLE_EQ(value, 5);
    EXPECT_TRUE(pharma.TryGetParam(usageDuration, value));
    EXPECT_DOUBLE_EQ(value, 2);
    EXPECT_FALSE(pharma.TryGetParam(nullptr, value));
    // A failed lookup resets the output to 0, so the 2 left by the call before does not remain.
    EXPECT_DOUBLE_EQ(value, 0);
}

TEST_F(RemoteBalanceInfoTest, WithoutAResourceTheMissingSectionsAreNone) {
    // No resource exists for this key, so nothing can fill the gaps. Even the empty Boosters
    // object counts as a present section, while the absent ones stay null and the error names the
    // resource that was looked for.
    RemoteBalanceInfo other{"unshipped", BW_CONTENT_DIR};
    other.FetchData("unshipped", R"({"Boosters": {}})");
    EXPECT_TRUE(other.Boosters());
    EXPECT_FALSE(other.Locations());
    EXPECT_FALSE(other.BasePatientRevenue());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "remote_balance_unshipped"));
}

TEST_F(RemoteBalanceInfoTest, TheShippedAssetHoldsTheResourceBeforeAnyValue) {
    // No FetchData is called in this test, so the starting balance of 30 can only come from what
    // the loaded asset already holds.
    auto shipped = assets.Load<RemoteBalanceInfo>("Game/Data/RemoteBalance/RemoteBalanceInfo");
    ASSERT_NE(shipped, nullptr);
    EXPECT_EQ(shipped->Key(), "economy");
    ASSERT_TRUE(shipped->Locations());
    EXPECT_FLOAT_EQ(shipped->Locations()->StartingBalance(), 30);
    EXPECT_NE(shipped->IDs().PharmaJobId(), nullptr);
    EXPECT_NE(shipped->IDs().PsychotherapistId(), nullptr);
    // The log is not cleared here, so this covers the setup of the fixture's own record as well as
    // the load.
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace bw
