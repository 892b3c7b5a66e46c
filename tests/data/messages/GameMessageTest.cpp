/*
 * Exercises income and food messages: the title formatted from an amount, texts looked up by key,
 * and the sound, icon, colours and show time taken from a record or left at their starting values.
 * One test sets amounts directly under different cultures. The other loads a small text table
 * first, then passes JSON records through Read and checks the getters.
 */
#include <gtest/gtest.h>

#include "data/messages/IncomeMessage.h"
#include "data/supplies/FoodMessage.h"
#include "engine/reflect/JsonReader.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/text/Culture.h"
#include "support/LocalizationFixture.h"

namespace bw {
namespace {

// Fills a message as its record is read from configuration.
template <class T>
void Read(T& message, const char* json) {
    // The record is wrapped under "message" because the reader looks it up by that name, so
    // callers pass just the record's own object.
    const nlohmann::json source{{"message", nlohmann::json::parse(json)}};
    engine::JsonReader reader(source, engine::TypeRegistry::Shared());
    reader("message", message);
}

constexpr const char* Texts =
    "key\tEnglish\tRussian\n"
    "income_positive\tClinic income\tДоход клиники\n"
    "no_food\tThe pantry is empty\tКладовая пуста\n";

TEST(GameMessageTest, AnIncomeTitleShowsOneDecimalUnlessNegativeInTheCurrentCulture) {
    struct Case {
        const char* culture;
        double amount;
        const char* title;
    };
    // Zero takes the plus sign and one decimal; -12.4 loses its fraction and becomes "-12". The
    // decimal mark follows the culture, and -1234 gets no group separator.
    const Case cases[] = {
        {"en-US", 0, "+0.0"},     {"en-US", 12.5, "+12.5"},  {"en-US", -12.4, "-12"},
        {"ru-RU", 12.5, "+12,5"}, {"ru-RU", -1234, "-1234"},
    };
    const engine::Culture& previous = engine::Culture::Current();
    IncomeMessage message;
    // EXPECT_EQ carries on after a mismatch, so the culture is still restored below; an ASSERT
    // would return early and leave the case's culture set for later tests.
    for (const Case& c : cases) {
        engine::Culture::SetCurrent(engine::Culture::Get(c.culture));
        message.SetAmount(c.amount);
        EXPECT_EQ(message.TitleText(), c.title) << c.culture << " " << c.amount;
    }
    engine::Culture::SetCurrent(previous);
}

TEST(GameMessageTest, TextsComeFromTheLocalizationKeyAndRecordsStartWithTheirColours) {
    test::LocalizationFixture texts;
    texts.StartGeneral(Texts);
    IncomeMessage income;
    FoodMessage food;
    Read(income, R"({"messageId": "income_positive", "sound": "coin"})");
    Read(food, R"({"messageId": "no_food", "sourceIcon": "kitchen"})");
    EXPECT_EQ(income.MessageText(), "Clinic income");
    EXPECT_EQ(income.Sound(), "coin");
    EXPECT_EQ(food.TitleText(), "The pantry is empty");
    EXPECT_EQ(food.MessageText(), "");
    EXPECT_EQ(food.SourceIcon(), "kitchen");
    EXPECT_EQ(income.SourceIcon(), "") << "no source block";

    // A record takes the colours it names; the others stay clear behind white text, so that a record
    // authored with a text alone still shows.
    Read(food, R"({"messageId": "no_food", "titleColor": "#FF0000FF", "backgroundColor": "#00FF0080"})");
    // Digits run red, green, blue, alpha: FF, 00, 00, FF become 1, 0, 0, 1.
    EXPECT_EQ(food.TitleColor(), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(food.BackgroundColor().g, 1.0f);
    EXPECT_EQ(food.MessageColor(), engine::Color::White());
    EXPECT_EQ(food.SourceBorderColor(), engine::Color::Clear());
    EXPECT_EQ(income.BackgroundIconColor(), engine::Color::Clear());
    EXPECT_EQ(income.BackgroundColor(), engine::Color::Clear());
    EXPECT_EQ(income.SourceBackgroundColor(), engine::Color::Clear());
    EXPECT_EQ(income.TitleColor(), engine::Color::White());
    // Neither food record names a duration, so 6283 ms is what the message starts with.
    EXPECT_EQ(food.ShowTime(), engine::TimeSpan::FromMilliseconds(6283));
}

}  // namespace
}  // namespace bw
