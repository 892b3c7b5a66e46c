#include "core/remote/RemoteBalanceKeysInfo.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/io/Resources.h"
#include "engine/log/ScopedCapture.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/extensions/To.h"

using namespace bw;
using bw::engine::LogLevel;

TEST(RemoteBalanceKeysInfo, LocationOpenTypeIsTheKeysIntegerValueOrZero) {
    struct Case {
        const char* name;
        std::vector<KeyInfo> keys;
        int32_t expected;
    };
    const Case cases[] = {
        {"an integer", {{"location_open_type", "2"}}, 2},
        {"not a number", {{"location_open_type", "two"}}, 0},
        {"blank", {{"location_open_type", ""}}, 0},
        {"a percentage", {{"location_open_type", "250%"}}, 2},
        {"not listed", {{"talents_mode", "3"}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RemoteBalanceKeysInfo keys(c.keys);
        EXPECT_EQ(keys.LocationOpenType(), c.expected);
    }
}

TEST(RemoteBalanceKeysInfo, LookupIsOrdinalAndAKeyListedTwiceKeepsItsFirstEntry) {
    engine::ScopedCapture log;
    const RemoteBalanceKeysInfo keys({{"crystals_rv", "5"}, {"crystals_rv", "9"}, {"talents_mode", "1"}});
    KeyInfo* info = nullptr;
    ASSERT_TRUE(keys.TryGet("crystals_rv", info));
    EXPECT_EQ(info->Value(), "5");
    EXPECT_TRUE(log->Contains(LogLevel::Error, "key crystals_rv is listed more than once"));
    EXPECT_FALSE(keys.TryGet("Crystals_RV", info));
    EXPECT_EQ(info, nullptr);
    EXPECT_EQ(keys.Infos().size(), 2u);

    ASSERT_TRUE(keys.TryGet("talents_mode", info));
    info->UpdateValue("0");
    EXPECT_EQ(info->Value(), "0");
    EXPECT_TRUE(log->Contains(LogLevel::Information, "Update key talents_mode old value 1 new value 0"));
}

// The game's keys asset lists every plain key the game reads by name, with its editor default.
TEST(RemoteBalanceKeysInfo, TheContentAssetListsThePlainKeysWithTheirDefaults) {
    engine::TypeRegistry types;
    types.Register<RemoteBalanceKeysInfo>("Core.RemoteBalanceKeysInfo").Base<engine::Asset>();
    engine::AssetDatabase assets(engine::Resources::DefaultRoot(), types);
    const auto keys = assets.Load<RemoteBalanceKeysInfo>("Game/Core/RemoteBalanceKeysInfo");
    ASSERT_TRUE(keys);

    const std::map<std::string, std::string> expected = {
        {"location_open_type", "0"},
        {"module_visiting_room_2", "1"},
        {"int_min_interval", "60"},
        {"loan_offer_min_interval", "300"},
        {"loan_offer_mode", "1"},
        {"loan_offer_cap", "3"},
        {"revenue_interval", "30"},
        {"talents_mode", "1"},
        {"offline_income_max_interval", "3600"},
        {"offline_income_price_crystal", "10"},
        {"offline_income_button_mode", "1"},
        {"first_patient_reward_crystals_price", "10"},
        {"first_patient_reward_mode", "1"},
        {"offers_inactivity_interval", "30"},
        {"global_offers_min_interval", "180"},
        // The automatic offers' own keys: the events the starter pack's and the skin chest's offers wait
        // for, the interstitial the upgrade screen's closing may show instead of a crystal pack, and the
        // one the gift screen's closing shows once the clinic has its registration.
        {"starter_pack_offer_events", "0"},
        {"upgrade_close_interstitial", "0"},
        {"int_gift_close", "1"},
        {"skin_offer_events", "1"},
        // Whether the hypnotherapy lesson shows its room: a whole number above 0; anything else hides it.
        {"hypnotherapy_mode", "1"},
        {"crystals_rv", "5"},
        {"crystals_rv_min_interval", "300"},
        // The odds of the location events, listed per event by the remote balance's aggregate table.
        {"kitchen_fire_probability", "0.03"},
        {"kitchen_fire_coefficient_max", "0.1"},
        {"laundry_flood_probability", "0.02"},
        {"laundry_flood_coefficient_max", "0.1"},
    };
    std::map<std::string, std::string> listed;
    for (const auto& [key, info] : keys->Infos()) listed.emplace(key, info->Value());
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(keys->LocationOpenType(), 0);

    // The income period is read as a number of minutes per half hour of income: the default keeps the
    // one-hour period that the time settings start with (30 x 2 x 60 s).
    KeyInfo* revenue = nullptr;
    ASSERT_TRUE(keys->TryGet("revenue_interval", revenue));
    ASSERT_TRUE(To::Double(revenue->Value()));
    EXPECT_EQ(*To::Double(revenue->Value()) * 2 * 60, 3600);
}
