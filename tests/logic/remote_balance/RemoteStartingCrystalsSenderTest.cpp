/*
 * Checks that the starting crystals which a remote JSON value sets for a location reach the player
 * once and only under the right conditions. The fixture loads one valid value into `crystals`; a
 * sender is then made from a location, its shown state, the trade, the version check and the
 * preferences, and the outcome is read as a change of the Hard balance. The mark of a payment lies
 * in the preferences file in `folder` and the money in `slot`, so both outlive a sender and carry
 * over from one start to the next within a test.
 */
#include "TestPaths.h"
#include "logic/remote_balance/RemoteStartingCrystalsSender.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/trade/TradeFixture.h"
#include "data/DataTypes.h"
#include "data/PlayerSlot.h"
#include "data/locations/LocationIds.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/log/ScopedCapture.h"
#include "engine/objects/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "foundation/SingletonUtility.h"
#include "logic/units/LocationActivity.h"
#include "support/LoopFixture.h"
#include "support/TempFolder.h"

namespace bw {
namespace {

// The shipped locations; the remote value gives the town 10 crystals and the sanatorium none.
class RemoteStartingCrystalsSenderTest : public testing::Test {
protected:
    RemoteStartingCrystalsSenderTest() {
        DataTypes::Register(engine::TypeRegistry::Shared());
        // The value mixes lower and upper case keys, names a location that does not exist and
        // lists TownClinic twice, so one load covers spelling, unknown names and duplicates.
        crystals.FetchData("starting_crystals", R"({"StartingCrystalsBalance": [
            {"location": "TownClinic", "crystals": 10}, {"Location": "HillsideSanatorium", "Crystals": 0},
            {"location": "Atlantis", "crystals": 99}, {"location": "TownClinic", "crystals": 50}]})");
    }

    static const LocationId* Location(const char* name) {
        const LocationId* id = nullptr;
        EXPECT_TRUE(LocationIds::TryGet(name, id)) << name;
        return id;
    }
    // One start of the location's scope for a player who started at `startVersion`; the preferences are
    // opened anew, as a restart opens them.
    double StartLocation(const char* location, const std::string& startVersion) {
        engine::Preferences preferences(folder / "preferences.db");
        PlayerSlot player;
        player.SaveVersion(startVersion);
        const VersionController version(player, "17.0", nullptr);
        // The balance grows over the test, so the payment is measured as a difference: with 10
        // crystals already held, a start that pays nothing returns 0, not 10.
        const double before = Crystals();
        RemoteStartingCrystalsSender sender(Location(location), shown, trade.Trade(), crystals, version,
                                            preferences);
        sender.Start();
        return Crystals() - before;
    }
    double Crystals() { return slot->GetMoney("Hard").Value(); }

    // Members are built in this order: the world needs the loop, the run needs the world and the
    // assets, and the trade scope needs both the info and the slot.
    test::LoopFixture frames;
    engine::World world{frames.loop};
    engine::AssetDatabase assets{BW_CONTENT_DIR, engine::TypeRegistry::Shared()};
    SingletonUtility::Run run{world, assets};
    engine::ScopedCapture log;
    test::TempFolder folder;
    test::TradeRecords records;
    std::unique_ptr<TradeSlot> slot = records.Fresh();
    TradeInfo info;
    test::TradeScope trade{info, *slot};
    RemoteStartedCrystalsBalanceInfo crystals{"starting_crystals"};
    test::LocationActivity shown;
};

TEST_F(RemoteStartingCrystalsSenderTest, CrystalsArePaidOnceFromVersion17OnAlsoAcrossARestart) {
    EXPECT_EQ(StartLocation("TownClinic", "16.9"), 0) << "too old a start version";
    EXPECT_EQ(StartLocation("TownClinic", "17.0.1"), 0) << "a version that is no number";
    EXPECT_EQ(StartLocation("HillsideSanatorium", "17"), 0) << "an entry of 0 crystals";
    EXPECT_EQ(StartLocation("TownClinic", "17"), 10) << "the first record of the location wins";
    EXPECT_EQ(StartLocation("TownClinic", "17"), 0) << "paid once, also after a restart";
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Not found Location Atlantis"));

    // Reading the file again shows what was stored. The sanatorium's sender also ran at version
    // 17, yet an entry of 0 leaves no mark.
    engine::Preferences preferences(folder / "preferences.db");
    EXPECT_EQ(preferences.GetInt("TownClinic:wasSendStartingCrystal", 0), 1);
    EXPECT_EQ(preferences.GetInt("HillsideSanatorium:wasSendStartingCrystal", 0), 0);
}

TEST_F(RemoteStartingCrystalsSenderTest, ALocationNotShownPaysTheFirstTimeItIsShown) {
    engine::Preferences preferences(folder / "preferences.db");
    PlayerSlot player;
    player.SaveVersion("18.1");
    const VersionController version(player, "18.1", nullptr);
    shown.Set(false);
    RemoteStartingCrystalsSender sender(Location("TownClinic"), shown, trade.Trade(), crystals, version,
                                        preferences);
    sender.Start();
    // Repeating the hidden state must not pay either; further down, the repeated shown state must
    // leave the balance at 10, not 20.
    shown.Set(false);
    EXPECT_EQ(Crystals(), 0);
    shown.Set(true);
    shown.Set(true);
    EXPECT_EQ(Crystals(), 10);
    EXPECT_TRUE(sender.IsWasSend()->Value());
}

TEST_F(RemoteStartingCrystalsSenderTest, AValueThatCannotBeReadKeepsTheRecords) {
    // The bad values are an array in place of the object, a word for the amount, 4294967296, which
    // is 2^32 and too large for 32 bits, and broken JSON. After each one the lookup must still
    // give the 10 loaded by the constructor.
    for (const char* bad :
         {"[1, 2]", R"({"StartingCrystalsBalance": [{"location": "TownClinic", "crystals": "ten"}]})",
          R"({"StartingCrystalsBalance": [{"location": "TownClinic", "crystals": 4294967296}]})",
          "{not json"}) {
        SCOPED_TRACE(bad);
        crystals.FetchData("starting_crystals", bad);
        const LocationCrystalInfo* record = nullptr;
        ASSERT_TRUE(crystals.TryGet(Location("TownClinic"), record));
        EXPECT_EQ(record->Crystals(), 10);
    }
    crystals.FetchData("starting_crystals", "  ");
    EXPECT_EQ(crystals.LocationCrystalInfos().size(), 4u) << "a blank value changes nothing";
}

}  // namespace
}  // namespace bw
