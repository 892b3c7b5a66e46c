/*
 * Checks which modules a group recovers in and how a recovery message carries its icon. The lookup
 * runs over a hand-built list whose order decides the answer, and the message is sent twice from
 * one object.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/profiles/ProfilesFixture.h"
#include "data/profiles/RecoveryInfo.h"
#include "data/profiles/RecoveryMessage.h"

namespace bw {
namespace {

class RecoveryInfoTest : public test::ProfilesFixture {};

TEST_F(RecoveryInfoTest, AGroupRecoversInTheModulesOfTheFirstEntryAboveIt) {
    using Modules = std::vector<const ModuleId*>;
    // Guests stands first and also matches Vips, so the later Vips entry with Lamp is not reached
    // when Vips is asked for. Putting Vips first would change the result.
    const RecoveryInfo info(
        nullptr, nullptr, nullptr,
        {RecoveryInfo::GroupRecoveryInfo(Group("Guests"), {Module("Room"), Module("Bed")}),
         RecoveryInfo::GroupRecoveryInfo(Group("Vips"), {Module("Lamp")}),
         RecoveryInfo::GroupRecoveryInfo(Group("Chefs"), {})});
    EXPECT_EQ(info.GetRecoveryModules(Group("Vips")), (Modules{Module("Room"), Module("Bed")}))
        << "first match";
    EXPECT_EQ(info.GetRecoveryModules(Group("Guests")), (Modules{Module("Room"), Module("Bed")}));
    EXPECT_TRUE(info.GetRecoveryModules(Group("Chefs")).empty()) << "an entry without modules";
    EXPECT_TRUE(info.GetRecoveryModules(Group("Staff")).empty()) << "no entry above Staff";
    EXPECT_TRUE(info.GetRecoveryModules(nullptr).empty());
}

TEST_F(RecoveryInfoTest, TheMessageTakesTheIconItIsSentWith) {
    RecoveryMessage message;
    EXPECT_EQ(message.With("room").Icon(), "room");
    // The second With replaces the icon left by the first on the same message.
    EXPECT_EQ(message.With("bed").Icon(), "bed");
    EXPECT_EQ(message.TitleColor(), message.MessageColor());
    EXPECT_TRUE(message.MessageText().empty());
}

}  // namespace
}  // namespace bw
