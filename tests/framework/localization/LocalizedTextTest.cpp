/*
 * Checks how LocalizedText::Compose turns a key, a list of arguments and a case into display text,
 * using a small tab-separated grid. Each test creates its own LocalizationFixture and loads the
 * grid before the first Compose call, because the lookups need that data in place. The argument
 * list is passed as a variable that the call may resize, and the retry test reads its size
 * afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/ScopedCapture.h"
#include "engine/text/Culture.h"
#include "framework/localization/LocalizedText.h"
#include "support/LocalizationFixture.h"

using namespace bw;
using bw::engine::FormatArg;
using bw::engine::LogLevel;
using bw::engine::ScopedCapture;
using bw::test::LocalizationFixture;

namespace {

// The columns are key, English and Russian. The row "third" uses index 2 alone, so two arguments
// are too few for it; "broken" has a brace that is never closed, so no number of arguments can
// fill it.
constexpr std::string_view Grid =
    "key\tEnglish\tRussian\n"
    "level\tLevel {0}\tУровень {0}\n"
    "third\tA{2}B\tА{2}Б\n"
    "broken\tHello {name\tПривет {name\n"
    "price_label\tPrice\tЦена\n"
    "blank\t \t \n"
    "title\tclinic\tклиника\n";

}  // namespace

TEST(LocalizedText, FillsArgumentsOnlyWhenThereAreAny) {
    LocalizationFixture f;
    f.StartGeneral(Grid);
    std::vector<FormatArg> none;
    std::vector<FormatArg> five{5};
    EXPECT_EQ(LocalizedText::Compose("level", five, CaseType::Normal, "Label"), "Level 5");
    // With an empty list the text is not formatted at all, so the placeholder stays as written.
    EXPECT_EQ(LocalizedText::Compose("level", none, CaseType::Normal, "Label"), "Level {0}");
    EXPECT_EQ(LocalizedText::Compose("title", none, CaseType::UpperCase, "Label"), "CLINIC");
    EXPECT_EQ(LocalizedText::Compose("title", none, CaseType::Capitalize, "Label"), "Clinic");
    Localizator::SetLanguage(SystemLanguage::Russian);
    EXPECT_EQ(LocalizedText::Compose("level", five, CaseType::Normal, "Label"), "Уровень 5");
}

TEST(LocalizedText, MissingAndBlankTexts) {
    LocalizationFixture f;
    f.StartGeneral(Grid);
    std::vector<FormatArg> none;
    EXPECT_EQ(LocalizedText::Compose("{price_label}", none, CaseType::Normal, "Label"), "Price")
        << "a missing key is read as a phrase with references";
    EXPECT_EQ(LocalizedText::Compose("no_such_key", none, CaseType::Normal, "Label"), "no_such_key");
    EXPECT_EQ(LocalizedText::Compose("", none, CaseType::Normal, "Label"), "Undefined");
    EXPECT_EQ(LocalizedText::Compose("blank", none, CaseType::Normal, "Label"), "blank")
        << "a blank text is no text: the key shows";
}

TEST(LocalizedText, AFailedFillingRetriesWithTenArguments) {
    LocalizationFixture f;
    f.StartGeneral(Grid);
    ScopedCapture capture;
    std::vector<FormatArg> two{1, 2};
    // Index 2 is out of reach for two arguments. The caller's list is then grown to ten entries
    // and the text is filled again; the added entries print as nothing, so "A{2}B" becomes "AB"
    // and no exception is logged.
    EXPECT_EQ(LocalizedText::Compose("third", two, CaseType::Normal, "Label"), "AB");
    EXPECT_EQ(two.size(), 10u);
    EXPECT_EQ(capture->Count(LogLevel::Exception), 0u);

    std::vector<FormatArg> one{"x"};
    EXPECT_EQ(LocalizedText::Compose("broken", one, CaseType::Normal, "Label"), "Hello {name");
    // The retry cannot mend an unclosed brace, so the raw text comes back, with one logged
    // exception for the whole call rather than one per attempt.
    EXPECT_EQ(capture->Count(LogLevel::Exception), 1u);

    std::vector<FormatArg> many(12, FormatArg(7));
    EXPECT_EQ(LocalizedText::Compose("broken", many, CaseType::Normal, "Label"), "Hello {name");
    EXPECT_EQ(many.size(), 10u) << "entries beyond the tenth are dropped";
}
