// The clinic's analytics as a headless player produces them: its properties reach the maker's service,
// whose client keeps them in the preferences, the visits count on in the next run, and a player who
// allowed personalised data also gets the Firebase records.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "TestPaths.h"
#include "engine/io/Preferences.h"
#include "sdk/analytics/MorvalithAnalitycs.h"
#include "support/FileContent.h"
#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

bw::test::GameRun Play(const fs::path& folder) {
    return bw::test::RunGame(BW_GAME_EXECUTABLE,
                             {"--headless", "--game-seconds", "1800", "--data-dir", folder.string()});
}

// The user properties the maker's service keeps, by name, as their JSON values.
std::map<std::string, nlohmann::json> Properties(const fs::path& folder) {
    std::map<std::string, nlohmann::json> properties;
    bw::engine::Preferences preferences(bw::engine::Preferences::FileIn(folder));
    const std::string stored = preferences.GetString(bw::MorvalithAnalitycs::UserPropertiesKey);
    if (stored.empty()) return properties;
    const nlohmann::json parsed = nlohmann::json::parse(stored);
    for (const auto& item : parsed.at("UserProperties")) {
        // 0 integer, 1 floating, 2 boolean, 3 text.
        const int type = item.value("type", 3);
        properties[item.value("key", "")] = type == 0   ? nlohmann::json(item.value("longValue", int64_t{0}))
                                            : type == 1 ? nlohmann::json(item.value("doubleValue", 0.0))
                                            : type == 2 ? nlohmann::json(item.value("boolValue", false))
                                                        : nlohmann::json(item.value("stringValue", ""));
    }
    return properties;
}

TEST(HeadlessAnalytics, TheClinicsPropertiesReachTheMakersServiceAndVisitsCountOn) {
    bw::test::TempFolder folder;
    fs::create_directories(folder / "korvenit");
    std::ofstream(folder / "korvenit" / "gconsent.json")
        << R"({"gdpr":true,"personalized":true,"asked":true})";
    const auto first = Play(folder.Path());
    ASSERT_EQ(first.status, 0) << first.log;
    auto properties = Properties(folder.Path());
    for (const char* name :
         {"m_location_times_entered", "player_location", "player_money_soft", "player_money_soft_gen",
          "player_staff", "player_staff_doctor", "player_guests", "player_guests_ok", "m_buildings"})
        EXPECT_TRUE(properties.contains(name)) << name;
    EXPECT_EQ(properties["m_location_times_entered"].dump(), "1");
    EXPECT_EQ(properties["player_location"], "TownClinic");
    const std::string firebase = bw::test::ReadContent(folder / "analytics" / "firebase.jsonl");
    EXPECT_NE(firebase.find("setCrashlyticsCollectionEnabled"), std::string::npos) << firebase;
    EXPECT_NE(firebase.find("Employees_Add"), std::string::npos) << "the staff of the new clinic arrive";

    const auto second = Play(folder.Path());
    ASSERT_EQ(second.status, 0) << second.log;
    EXPECT_EQ(Properties(folder.Path())["m_location_times_entered"].dump(), "2");
}

}  // namespace
