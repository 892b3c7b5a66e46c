/*
 * Checks the texts of unit income messages: how an amount becomes a title, which message a group
 * gets, and how a bonus message adds its prefix. The messages for groups come from the units
 * fixture, while the bonus messages are read from JSON written in the test. Texts depend on the
 * current culture and on the localization table, so the tests set these up before they read any.
 */
#include <gtest/gtest.h>

#include "data/units/UnitIncomeMessage.h"
#include "data/units/UnitsFixture.h"
#include "engine/reflect/JsonReader.h"
#include "engine/text/Culture.h"
#include "support/LocalizationFixture.h"

namespace bw {
namespace {

class UnitIncomeMessageTest : public test::UnitsFixture {
protected:
    std::shared_ptr<UnitsInfo> units = Units();
};

TEST_F(UnitIncomeMessageTest, TitlesShowWholeAmountsWithTheirSign) {
    // The current culture is shared by the whole process, so it is put back at the end. The loop
    // uses EXPECT, which carries on after a failure, so a wrong title does not skip that step.
    const engine::Culture& previous = engine::Culture::Current();
    engine::Culture::SetCurrent(engine::Culture::Get("en-US"));
    UnitIncomeMessage message;
    // Amounts are rounded to whole numbers, 12.6 to 13, and zero gets a plus. The first element is
    // written as std::pair to give the list its type.
    for (const auto& [amount, title] : {std::pair{12.6, "+13"}, {-12.6, "-13"}, {0.0, "+0"}}) {
        message.SetAmount(amount);
        EXPECT_EQ(message.TitleText(), title) << amount;
    }
    engine::Culture::SetCurrent(previous);
}

TEST_F(UnitIncomeMessageTest, GroupsFindTheirOwnMessageOrTheOneAboveAndBonusTextsCarryTheirPrefix) {
    test::LocalizationFixture texts;
    texts.StartGeneral(
        "key\tEnglish\tRussian\nunit_enter\tAdmitted\tПринят\nunit_exit\tDischarged\tВыписан\n"
        "unique\tUnique\tУникальный\n");
    UnitIncomeMessage* message = nullptr;
    ASSERT_TRUE(units->TryGetEnterMessage(Group("Vips"), message))
        << "the parent's message serves the subgroup";
    EXPECT_EQ(message->MessageText(), "Admitted");
    EXPECT_EQ(message->Icon(), "coin");
    // The Vips message stands earlier in the list but is passed over for Guests, since a message
    // serves its own group and those below it. For Vips both fit, and the earlier one wins.
    ASSERT_TRUE(units->TryGetExitMessage(Group("Guests"), message));
    EXPECT_EQ(message->MessageText(), "Discharged") << "a message of a group below does not serve its parent";
    ASSERT_TRUE(units->TryGetExitMessage(Group("Vips"), message));
    EXPECT_EQ(message->MessageId(), "vip_exit") << "the first that fits, in the list's order";
    EXPECT_FALSE(units->TryGetEnterMessage(Group("Staff"), message));
    // A failed lookup also clears the pointer, so the message found before does not linger in it.
    EXPECT_EQ(message, nullptr);

    // Both entries use the same message id, so the prefix alone makes the difference between the
    // two texts.
    const nlohmann::json source{{"bonus", {{"messageId", "unit_exit"}}},
                                {"prefixed", {{"messageId", "unit_exit"}, {"prefixMessageId", "unique"}}}};
    engine::JsonReader reader(source, engine::TypeRegistry::Shared());
    UnitBonusIncomeMessage bonus;
    UnitBonusIncomeMessage prefixed;
    reader("bonus", bonus);
    reader("prefixed", prefixed);
    EXPECT_EQ(bonus.MessageText(), "[] Discharged") << "an empty prefix leaves empty brackets";
    EXPECT_EQ(prefixed.MessageText(), "[Unique] Discharged");
}

}  // namespace
}  // namespace bw
