// The first clinic played by its units' graphs alone: headless on a fresh data folder, patients arrive,
// queue at the registration, are admitted, treated and discharged, which the log and the saved slots show;
// the next run goes on with the same clinic.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "TestPaths.h"
#include "data/locations/LocationSlot.h"
#include "data/units/UnitState.h"
#include "engine/text/DateTime.h"
#include "foundation/ReactiveValue.h"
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
    // A patient saved in the clinic goes on with its treatment: the first thing it does is no registration.
    // (Once it has left, a new patient may take its descriptor: the dead leave without a discharge.)
    for (const std::string& unit : afterFirst.patients) {
        const std::string name = "Unit " + unit + " ";
        const size_t first = second.log.find(name);
        ASSERT_NE(first, std::string::npos) << unit << " is back in the next run\n" << second.log;
        const std::string deed = second.log.substr(first + name.size(), 40);
        EXPECT_NE(deed.rfind("is admitted", 0), 0u) << unit << " stays admitted across the restart";
        EXPECT_NE(deed.rfind("start use Registration", 0), 0u)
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

// A patient saved dying (its hunger at 1, under the fatal 5) in the evening, before the hearse's job at
// 20:00: a day of play later the hearse has taken it away, silently (never discharged, no exit counted),
// and the clinic's slot no longer holds it; a newcomer may have its name, not its arrival.
TEST(FirstClinicPlay, TheHearseTakesASavedDeadPatientAwayWithinTheDay) {
    bw::test::TempFolder folder;
    // From 07:00 to 18:30 of the clinic's clock (time speed 60).
    const GameRun evening = Play(folder.Path(), 690);
    ASSERT_EQ(evening.status, 0) << evening.log;
    std::string dead;
    bw::engine::DateTime entered;
    {
        bw::LocationSlot slot;
        ASSERT_TRUE(bw::test::GameSerializer().Deserialize(
            bw::test::ReadFile(folder.Path() / "Location_TownClinic.slot"), slot, false));
        for (const auto& name : slot.Units.Keys()) {
            if (name.rfind("Guest", 0) != 0) continue;
            dead = name;
            const auto state = slot.Units.Get(name);
            entered = state->EnterTime.Value();
            state->params.Set("Hunger", std::make_shared<bw::ReactiveValue<double>>(1.0));
            break;
        }
        ASSERT_FALSE(dead.empty()) << "no patient in the clinic at the evening\n" << evening.log;
        std::string file;
        bw::test::GameSerializer().Serialize(slot, file);
        std::ofstream(folder.Path() / "Location_TownClinic.slot", std::ios::binary | std::ios::trunc) << file;
    }
    const double exitsBefore = ReadClinic(folder.Path()).exits;

    const GameRun day = Play(folder.Path(), 1440);
    ASSERT_EQ(day.status, 0) << day.log;
    EXPECT_LE(Units(day.log, "discharged").count(dead), Units(day.log, "admitted").count(dead))
        << dead << " left as the dead leave, not discharged\n"
        << day.log;
    bw::LocationSlot slot;
    ASSERT_TRUE(bw::test::GameSerializer().Deserialize(
        bw::test::ReadFile(folder.Path() / "Location_TownClinic.slot"), slot, false));
    const auto state = slot.Units.Get(dead);
    EXPECT_TRUE(!state || state->EnterTime.Value() != entered) << dead << " is still saved";
    EXPECT_EQ(ReadClinic(folder.Path()).exits - exitsBefore,
              static_cast<double>(Units(day.log, "discharged").size()))
        << "only the discharged count as exits";
    for (const char* fault : {"Exception occured", "did not reach the hearse", "is not found, so no dead"})
        EXPECT_EQ(day.log.find(fault), std::string::npos) << fault << "\n" << day.log;
}

}  // namespace
