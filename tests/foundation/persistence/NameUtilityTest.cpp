/*
 * Checks how NameUtility turns type names into kind names, joins kind and slot name into a full
 * name, and splits that again.
 */
#include <gtest/gtest.h>

#include "foundation/persistence/NameUtility.h"

using namespace bw;

// "Slot" is removed wherever it stands, not just at the end: "SlotMachineSlot" becomes "Machine".
TEST(NameUtility, KindNamesLoseEverySlot) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"TradeSlot", "Trade"},
        {"LocationTimeSlot", "LocationTime"},
        {"SlotMachineSlot", "Machine"},
        {"RemoteBalance", "RemoteBalance"},
        {"Trade", "Trade"},
    };
    for (const auto& [type, kind] : cases) EXPECT_EQ(NameUtility::UnifyType(type), kind) << type;
}

TEST(NameUtility, KeysAndFullNames) {
    EXPECT_EQ(NameUtility::UnifySlot("TradeSlot", ""), "Trade");
    // A name of nothing but blanks counts as no name, so the kind name takes its place.
    EXPECT_EQ(NameUtility::UnifySlot("TradeSlot", "  \t"), "Trade");
    EXPECT_EQ(NameUtility::UnifySlot("LocationSlot", "hospital"), "hospital");
    EXPECT_EQ(NameUtility::GetFullName("TradeSlot", "Trade", "_"), "Trade");
    EXPECT_EQ(NameUtility::GetFullName("LocationSlot", "hospital", "_"), "Location_hospital");
    EXPECT_EQ(NameUtility::GetFullName("LocationTimeSlot", "hospitalTime", "_"), "LocationTime_hospitalTime");
    // A named slot whose name equals its kind is saved as if it were unique.
    EXPECT_EQ(NameUtility::GetFullName("LocationSlot", "Location", "_"), "Location");
}

TEST(NameUtility, SeparateFullNameSplitsAtTheFirstSeparator) {
    std::string type, name;
    EXPECT_TRUE(NameUtility::SeparateFullName("Location_north_wing", "_", type, name));
    EXPECT_EQ(type, "Location");
    EXPECT_EQ(name, "north_wing");
    // Without a separator the result is false, yet both outputs are filled with the whole text.
    // That matches GetFullName, which writes a slot named like its kind as the kind alone.
    EXPECT_FALSE(NameUtility::SeparateFullName("Trade", "_", type, name));
    EXPECT_EQ(type, "Trade");
    EXPECT_EQ(name, "Trade");
}
