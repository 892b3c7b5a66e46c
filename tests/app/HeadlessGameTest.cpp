// The game as a player starts it: headless on a fresh data folder it composes the whole start-up chain,
// writes the records start-up changed and nothing else, and a second run loads them.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "TestPaths.h"
#include "data/locations/LocationSlot.h"
#include "data/locations/LocationTimeSlot.h"
#include "data/locations/LocationsSlot.h"
#include "data/units/UnitState.h"
#include "support/GameProcess.h"
#include "support/GameSlotFiles.h"
#include "support/TempFolder.h"
#include "support/TestServices.h"

namespace fs = std::filesystem;

namespace {

using bw::test::GameRun;

GameRun Play(const fs::path& folder, int gameSeconds = 30, std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {"--headless", "--game-seconds", std::to_string(gameSeconds),
                                     "--data-dir", folder.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return bw::test::RunGame(BW_GAME_EXECUTABLE, std::move(args));
}

size_t Count(const std::string& text, const std::string& what) {
    size_t count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
}

TEST(HeadlessGame, ComposesTheChainWritesWhatStartUpChangedAndLoadsItAgain) {
    bw::test::TempFolder folder;
    // A player who allowed personalised data, so that the SDK fetches the remote configuration, in a
    // country that the id settings' "amplitude_countries" list, so that Amplitude starts too.
    fs::create_directories(folder / "korvenit");
    std::ofstream(folder / "korvenit" / "gconsent.json")
        << R"({"gdpr":true,"personalized":true,"asked":true})";
    bw::test::TestServices services;
    ASSERT_TRUE(services.IsRunning());
    services.SwitchReply("/iseu.php", {{"body", "0,KZ"}});
    const std::vector<std::string> kazakhstan = {"--services-url", services.Url("")};
    const GameRun first = Play(folder.Path(), 30, kazakhstan);
    ASSERT_EQ(first.status, 0) << first.log;
    for (const char* stage : {"The SDK is initialized", "The configuration tables and the storage are ready",
                              "The remote balance scope is built", "The controller scope is created",
                              "The controller scope is built"}) {
        EXPECT_EQ(Count(first.log, stage), 1u) << stage;
    }
    EXPECT_LT(first.log.find("Time synced"), first.log.find("The controller scope is built"))
        << "the time server answers within the run";
    for (const char* written : {"RemoteBalance.slot", "Trade.slot", "Time.slot", "Locations.slot"})
        EXPECT_TRUE(fs::exists(folder / written)) << written;
    for (const char* untouched : {"Tutorial.slot", "Purchases.slot"})
        EXPECT_FALSE(fs::exists(folder / untouched)) << untouched;
    EXPECT_EQ(Count(first.log, "Begin load remote FiR config"), 1u);
    EXPECT_EQ(Count(first.log, "Update interstitial cooldown"), 1u) << "the remote balance ran once";
    for (const char* failed :
         {"UpdateBalance ", "UpdateLocationInitialBalance ", "UpdateProfilesNeedHealingPatient ",
          "UpdateChestsInfo ", "UpdateInternalEventsInfo ", "cannot be read"})
        EXPECT_EQ(Count(first.log, failed), 0u) << failed;
    EXPECT_EQ(Count(first.log, "Currency rates loaded"), 1u)
        << "purchases are converted with the services' rates";
    const std::string adjust = bw::test::ReadFile(folder / "analytics" / "adjust.jsonl");
    EXPECT_EQ(Count(adjust, R"("call":"start")"), 1u) << adjust;
    EXPECT_EQ(Count(adjust, R"("enabled":true)"), 1u) << adjust;
    EXPECT_EQ(Count(bw::test::ReadFile(folder / "analytics" / "facebook.jsonl"), R"("call":"init")"), 1u);
    const std::string amplitude = bw::test::ReadFile(folder / "analytics" / "amplitude.jsonl");
    EXPECT_EQ(Count(amplitude, R"("call":"init")"), 1u) << first.log;
    EXPECT_EQ(Count(amplitude, R"("name":"session_id")"), 1u) << amplitude;

    const GameRun second = Play(folder.Path(), 30, kazakhstan);
    ASSERT_EQ(second.status, 0) << second.log;
    for (const char* loaded : {"RemoteBalance.slot", "Trade.slot", "Time.slot"})
        EXPECT_EQ(Count(second.log, "loading " + (folder / loaded).string()), 1u) << loaded;
}

// The owned locations as the Locations slot of the folder holds them.
std::vector<std::string> OwnedLocations(const fs::path& folder) {
    bw::LocationsSlot slot;
    std::vector<std::string> names;
    if (!bw::test::GameSerializer().Deserialize(bw::test::ReadFile(folder / "Locations.slot"), slot, false))
        return names;
    for (const auto& name : slot.OwnedLocations) names.push_back(name->Value());
    return names;
}

TEST(HeadlessGame, AFreshFolderOwnsTheFirstLocationWritesItsSlotsAndASecondRunKeepsThem) {
    bw::test::TempFolder folder;
    const GameRun first = Play(folder.Path());
    ASSERT_EQ(first.status, 0) << first.log;
    EXPECT_EQ(Count(first.log, "The location scope is built"), 1u) << "one scope for the one owned location";
    EXPECT_EQ(OwnedLocations(folder.Path()), std::vector<std::string>{"TownClinic"});
    for (const char* written : {"Location_TownClinic.slot", "LocationTime_TownClinicTime.slot"})
        EXPECT_TRUE(fs::exists(folder / written)) << written;
    EXPECT_FALSE(fs::exists(folder / "Location_HillsideSanatorium.slot")) << "a location not owned has none";
    bw::LocationSlot town;
    ASSERT_TRUE(bw::test::GameSerializer().Deserialize(
        bw::test::ReadFile(folder / "Location_TownClinic.slot"), town, false));
    EXPECT_TRUE(town.ModuleParams.ContainsKey("Root")) << "the root's saved params";
    // A headless player did not allow personalised data: of the analytics services with files only Adjust
    // starts, and disabled, and the remote configuration is not fetched.
    const std::string adjust = bw::test::ReadFile(folder / "analytics" / "adjust.jsonl");
    EXPECT_EQ(Count(adjust, R"("enabled":false)"), 1u) << adjust;
    EXPECT_FALSE(fs::exists(folder / "analytics" / "facebook.jsonl"));
    EXPECT_EQ(Count(first.log, "Begin load remote FiR config"), 0u);

    const GameRun second = Play(folder.Path());
    ASSERT_EQ(second.status, 0) << second.log;
    for (const char* loaded :
         {"Location_TownClinic.slot", "LocationTime_TownClinicTime.slot", "Locations.slot"})
        EXPECT_EQ(Count(second.log, "loading " + (folder / loaded).string()), 1u) << loaded;
    EXPECT_EQ(OwnedLocations(folder.Path()), std::vector<std::string>{"TownClinic"});
}

// The first clinic's clock (in game seconds since its first day began) and its money, as the folder holds
// them.
struct TownClinic {
    double clockSeconds = -1;
    double money = -1;
};

TownClinic ReadTownClinic(const fs::path& folder) {
    TownClinic town;
    bw::LocationTimeSlot time;
    if (bw::test::GameSerializer().Deserialize(
            bw::test::ReadFile(folder / "LocationTime_TownClinicTime.slot"), time, false))
        town.clockSeconds =
            static_cast<double>(time.Time.Value().Ticks()) / bw::engine::TimeSpan::TicksPerSecond;
    bw::LocationSlot location;
    if (bw::test::GameSerializer().Deserialize(bw::test::ReadFile(folder / "Location_TownClinic.slot"),
                                               location, false)) {
        if (const auto root = location.ModuleParams.Get("Root"))
            if (const auto money = root->Get("MoneySoft")) town.money = money->Value();
    }
    return town;
}

// An hour of play moves the clinic's clock by an hour × its time speed (60) and pays its hourly income;
// a second hour continues from the saved clock and money. The clock runs while the location's scope lives,
// which the start-up chain builds within the first seconds of the run.
TEST(HeadlessGame, AnHourOfPlayAdvancesTheFirstClinicsClockAndPaysItsIncomeAndASecondHourContinues) {
    constexpr double HourOfPlayInGameSeconds = 3600.0 * 60;
    constexpr double StartOfFirstDay = 7 * 3600.0;
    bw::test::TempFolder folder;
    const GameRun first = Play(folder.Path(), 3600);
    ASSERT_EQ(first.status, 0) << first.log;
    const TownClinic afterOne = ReadTownClinic(folder.Path());
    constexpr double StartUp = 0.01 * HourOfPlayInGameSeconds;
    EXPECT_LE(afterOne.clockSeconds, StartOfFirstDay + HourOfPlayInGameSeconds + 2);
    EXPECT_GE(afterOne.clockSeconds, StartOfFirstDay + HourOfPlayInGameSeconds - StartUp);
    EXPECT_GT(afterOne.money, 0.0) << "sixty game hours of income";

    const GameRun second = Play(folder.Path(), 3600);
    ASSERT_EQ(second.status, 0) << second.log;
    const TownClinic afterTwo = ReadTownClinic(folder.Path());
    EXPECT_LE(afterTwo.clockSeconds, afterOne.clockSeconds + HourOfPlayInGameSeconds + 2);
    EXPECT_GE(afterTwo.clockSeconds, afterOne.clockSeconds + HourOfPlayInGameSeconds - StartUp);
    EXPECT_GT(afterTwo.money, afterOne.money) << "the income goes on from the saved money";
}

// The first clinic's slot, as its file holds it.
void ReadTownSlot(const fs::path& folder, bw::LocationSlot& location) {
    EXPECT_TRUE(bw::test::GameSerializer().Deserialize(
        bw::test::ReadFile(folder / "Location_TownClinic.slot"), location, false));
}

// The module's saved remaining upgrade time; -1 when none is saved.
float UpgradeRemain(const fs::path& folder, const std::string& module) {
    bw::LocationSlot location;
    ReadTownSlot(folder, location);
    const auto remain = location.ModuleUpgradeDurationRemain.Get(module);
    return remain ? remain->Value() : -1.0f;
}

// A room under construction, the game killed at some moment: the file holds the remaining time of a save
// that finished (lowered by the construction, never back at its start nor lost), and the next run goes on
// counting down from it.
TEST(HeadlessGame, KilledMidUpgradeARoomGoesOnFromItsLastSavedRemain) {
    constexpr float Started = 100000;
    const std::string room = "Room_1";
    bw::test::TempFolder folder;
    const GameRun first = Play(folder.Path());
    ASSERT_EQ(first.status, 0) << first.log;
    {
        bw::LocationSlot town;
        ReadTownSlot(folder.Path(), town);
        town.ModuleUpgradeDurationRemain.Set(room, std::make_shared<bw::ReactiveValue<float>>(Started));
        // The first clinic's builder is the player's first hire: here, one hired already.
        town.Units.Set("Builder", std::make_shared<bw::UnitState>());
        std::string file;
        bw::test::GameSerializer().Serialize(town, file);
        std::ofstream(folder.Path() / "Location_TownClinic.slot", std::ios::binary | std::ios::trunc) << file;
    }

    bw::test::GameProcess game(
        BW_GAME_EXECUTABLE, {"--headless", "--game-seconds", "50000", "--data-dir", folder.Path().string()});
    // Killed a second after a save pass first wrote a counted-down remain: the start-up chain and the
    // location take a few seconds before it, longer on a busy machine.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (UpgradeRemain(folder.Path(), room) >= Started && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto saved = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    ::kill(game.pid, SIGKILL);
    auto [status, log] = game.Finish();
    ASSERT_TRUE(WIFSIGNALED(status)) << "the game ended before the kill:\n" << log;
    const float killed = UpgradeRemain(folder.Path(), room);
    EXPECT_GT(killed, 0.0f) << "the construction's remain was lost";
    EXPECT_LT(killed, Started) << "the construction was not counted down, or not saved";

    const GameRun next = Play(folder.Path(), 30);
    ASSERT_EQ(next.status, 0) << next.log;
    // A construction goes on while the game is not running, so the next run also counts down the time
    // since the killed run's last save, which this bounds from above.
    const float away = std::chrono::duration<float>(std::chrono::steady_clock::now() - saved).count();
    const float after = UpgradeRemain(folder.Path(), room);
    EXPECT_LT(after, killed) << "the next run counts down";
    // Thirty game seconds and the time away at one builder's rate, and a little more: on a busy machine the
    // run's last frames step a little past its end before the final save (seen up to 0.6 s), while a second
    // builder or a doubled rate would take twice as much.
    EXPECT_GE(after, killed - 30.0f - away - 3.0f) << "from the saved remain, by one builder's rate";
}

}  // namespace
