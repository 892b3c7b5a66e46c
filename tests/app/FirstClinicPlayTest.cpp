// The first clinic played by its units' graphs alone: headless on a fresh data folder, patients arrive,
// queue at the registration, are admitted, treated and discharged, which the log and the saved slots show;
// the next run goes on with the same clinic.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "TestPaths.h"
#include "data/locations/LocationSlot.h"
#include "support/GameProcess.h"
#include "support/GameSlotFiles.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

using bw::test::GameRun;

GameRun Play(const fs::path& folder, int gameSeconds) {
    return bw::test::RunGame(BW_GAME_EXECUTABLE, {"--headless", "--game-seconds", std::to_string(gameSeconds),
                                                  "--data-dir", folder.string()});
}

// The descriptors ("Guest_3") of the units that the log's lines "Unit {0} is {what}" name.
std::multiset<std::string> Units(const std::string& log, const std::string& what) {
    std::multiset<std::string> units;
    const std::string tail = " is " + what;
    for (size_t at = log.find(tail); at != std::string::npos; at = log.find(tail, at + 1)) {
        const size_t begin = log.rfind("Unit ", at);
        if (begin != std::string::npos) units.insert(log.substr(begin + 5, at - begin - 5));
    }
    return units;
}

struct Clinic {
    double money = -1;
    double exits = -1;
    std::set<std::string> patients;
};

Clinic ReadClinic(const fs::path& folder) {
    Clinic clinic;
    bw::LocationSlot slot;
    if (!bw::test::GameSerializer().Deserialize(bw::test::ReadFile(folder / "Location_TownClinic.slot"), slot,
                                                false))
        return clinic;
    if (const auto root = slot.ModuleParams.Get("Root")) {
        if (const auto money = root->Get("MoneySoft")) clinic.money = money->Value();
        if (const auto exits = root->Get("GuestsExits")) clinic.exits = exits->Value();
    }
    for (const auto& name : slot.Units.Keys())
        if (name.rfind("Guest", 0) == 0) clinic.patients.insert(name);
    return clinic;
}

TEST(FirstClinicPlay, PatientsAreAdmittedTreatedAndDischargedAndTheNextRunGoesOnWithThem) {
    bw::test::TempFolder folder;
    const GameRun first = Play(folder.Path(), 1800);
    ASSERT_EQ(first.status, 0) << first.log;
    const auto admitted = Units(first.log, "admitted");
    const auto discharged = Units(first.log, "discharged");
    EXPECT_GE(admitted.size(), 3u) << first.log;
    EXPECT_GE(discharged.size(), 1u) << first.log;
    // A descriptor goes to the next patient once its patient has left.
    for (const std::string& unit : discharged)
        EXPECT_GE(admitted.count(unit), discharged.count(unit)) << unit << " was admitted before it left";
    EXPECT_NE(first.log.find("start use Room"), std::string::npos) << "the patients rest in the ward";
    for (const char* fault : {"Cannot load graph", "Exception occured", "graph 'Game/Graphs/"})
        EXPECT_EQ(first.log.find(fault), std::string::npos) << fault << "\n" << first.log;

    const Clinic afterFirst = ReadClinic(folder.Path());
    EXPECT_EQ(afterFirst.exits, static_cast<double>(discharged.size())) << "every discharge is counted";
    EXPECT_GT(afterFirst.money, 0.0) << "the clinic earns";
    EXPECT_EQ(afterFirst.patients.size(), admitted.size() - discharged.size())
        << "the patients still in the clinic are saved";

    const GameRun second = Play(folder.Path(), 600);
    ASSERT_EQ(second.status, 0) << second.log;
    // A patient saved in the clinic is not admitted again: the next thing it does is to leave.
    for (const std::string& unit : afterFirst.patients) {
        const size_t admittedAgain = second.log.find("Unit " + unit + " is admitted");
        const size_t leaves = second.log.find("Unit " + unit + " is discharged");
        EXPECT_TRUE(admittedAgain == std::string::npos ||
                    (leaves != std::string::npos && leaves < admittedAgain))
            << unit << " stays admitted across the restart";
    }
    const Clinic afterSecond = ReadClinic(folder.Path());
    EXPECT_GE(afterSecond.exits, afterFirst.exits) << "the discharges go on from the saved count";
    EXPECT_GT(afterSecond.money, afterFirst.money) << "and so does the money";
}

// The clinic opens with its kitchen and one stove: over an hour of play the cook works at the stove, each
// use ending with a meal in the food cart, and the stock of meals is saved with the clinic, no more than
// the cart holds.
TEST(FirstClinicPlay, TheCookFillsTheFoodCartAndTheClinicSavesItsStock) {
    constexpr int FoodCartCapacity = 12;
    bw::test::TempFolder folder;
    const GameRun run = Play(folder.Path(), 3600);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_NE(run.log.find("Unit Chef start use KitchenBurner"), std::string::npos) << run.log;
    EXPECT_EQ(run.log.find("param 'null' is not reachable"), std::string::npos) << run.log;

    bw::LocationSlot slot;
    ASSERT_TRUE(bw::test::GameSerializer().Deserialize(
        bw::test::ReadFile(folder.Path() / "Location_TownClinic.slot"), slot, false));
    const auto meals = slot.items.Get("Meal");
    ASSERT_TRUE(meals) << "no stock of meals";
    EXPECT_GE(meals->Value(), 1);
    EXPECT_LE(meals->Value(), FoodCartCapacity);
}

}  // namespace
