/*
 * Pins the behaviour of the static Localizator: lookup by key, language choice, composed texts,
 * table selection and session lifetime. A LocalizationFixture starts a session with tables and a
 * device language, after which the static calls answer from that session. A language choice is
 * written to the fixture's preferences as a number and refills the lookup before listeners are
 * told. Because the service is shared by the whole process, each test starts its own session, and
 * the last two tests cover how sessions replace each other and end.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/log/ScopedCapture.h"
#include "framework/localization/Localizator.h"
#include "support/LocalizationFixture.h"

using namespace bw;
using bw::engine::LogLevel;
using bw::engine::ScopedCapture;
using bw::test::LocalizationFixture;

namespace {

// Holds the edge cases on purpose: "hello" appears twice, "only_en" has no Russian text, one row
// has no key, and "blank_texts" has only blank cells.
constexpr std::string_view Grid =
    "key\tEnglish\tRussian\n"
    "hello\tHello\tПривет\n"
    "only_en\tEnglish only\t\n"
    "price_label\tPrice\tЦена\n"
    "two_lines\tone\\ntwo\tодна\\nдве\n"
    "hello\tHello again\tСнова привет\n"
    "\tno key\tбез ключа\n"
    "blank_texts\t \t\n";

// Records every missed key with its table name.
struct MissLog {
    std::vector<std::pair<std::string, std::string>> misses;
    // The callback captures this, so a MissLog must stay where it was created. Declared after
    // misses, the subscription is destroyed before the vector it fills.
    engine::Subscription subscription = Localizator::OnMissedKey().Subscribe(
        [this](const std::string& key, const std::string& table) { misses.emplace_back(key, table); });
};

}  // namespace

TEST(Localizator, LooksUpTheCurrentLanguagesColumn) {
    LocalizationFixture f;
    f.StartGeneral(Grid, SystemLanguage::Russian);
    EXPECT_EQ(Localizator::Language(), SystemLanguage::Russian) << "without a choice: the device's language";
    EXPECT_EQ(Localizator::Get("price_label"), "Цена");
    EXPECT_EQ(Localizator::Get("hello"), "Снова привет") << "a later row with the same key wins";
    EXPECT_EQ(Localizator::Get("two_lines"), "одна\nдве") << "newline tokens are line breaks";
    EXPECT_EQ(Localizator::Languages(), (std::vector{SystemLanguage::English, SystemLanguage::Russian}));
    // The index is zero-based and counts within Languages(), so Russian as the second column gives
    // 1.
    EXPECT_EQ(Localizator::LanguageIndex(), 1);
}

TEST(Localizator, AMissGivesTheKeyAndRaisesOnMissedKey) {
    LocalizationFixture f;
    f.StartGeneral(Grid, SystemLanguage::Russian);
    MissLog log;
    EXPECT_EQ(Localizator::Get("only_en"), "only_en") << "no fallback to another language";
    // Asking whether a key can be localized does not count as a miss. The list below holds just
    // the three failed Get calls.
    EXPECT_FALSE(Localizator::IsLocalizable("only_en"));
    EXPECT_EQ(Localizator::Get("hello", "absent_table"), "hello");
    EXPECT_EQ(Localizator::Get("blank_texts"), "blank_texts");
    // A lookup without a table argument reports an empty table name, while a named one reports the
    // name it was given, even if no such table exists.
    EXPECT_EQ(log.misses, (std::vector<std::pair<std::string, std::string>>{
                              {"only_en", ""}, {"hello", "absent_table"}, {"blank_texts", ""}}));

    std::string text;
    EXPECT_FALSE(Localizator::TryGet("only_en", text));
    // On failure the output receives the key, so the caller still has something to show.
    EXPECT_EQ(text, "only_en");
    EXPECT_EQ(log.misses.size(), 3u) << "TryGet raises nothing";
    EXPECT_TRUE(Localizator::TryGet("hello", text));
    EXPECT_EQ(text, "Снова привет");
}

TEST(Localizator, HeaderCellsNameLanguages) {
    // The word row is "one", "два", "три". Names, codes and enum numbers all select a language.
    // "Deutsch" is not recognized, but its column still counts, so "ru" reads the second text,
    // "два". A blank header cell ends the header, which hides the Russian column behind it and
    // leaves "one". German has no column in the first case and gets the English text.
    const struct {
        const char* header;
        SystemLanguage current;
        const char* expected;
        std::vector<SystemLanguage> languages;
    } cases[] = {
        {"key\tEnglish\tRussian",
         SystemLanguage::German,
         "one",
         {SystemLanguage::English, SystemLanguage::Russian}},
        {"key\ten\tru", SystemLanguage::Russian, "два", {SystemLanguage::English, SystemLanguage::Russian}},
        {"key\tENG\tRus", SystemLanguage::Russian, "два", {SystemLanguage::English, SystemLanguage::Russian}},
        {"key\tDeutsch\tru", SystemLanguage::Russian, "два", {SystemLanguage::Russian}},
        {"key\t10\t30", SystemLanguage::Russian, "два", {SystemLanguage::English, SystemLanguage::Russian}},
        {"key\tEnglish\t\tRussian", SystemLanguage::Russian, "one", {SystemLanguage::English}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        // A fresh session per case keeps the language and tables of one case out of the next.
        LocalizationFixture f;
        f.StartGeneral(std::string(c.header) + "\nword\tone\tдва\tтри\n", c.current);
        EXPECT_EQ(Localizator::Get("word"), c.expected);
        EXPECT_EQ(Localizator::Languages(), c.languages);
    }
}

TEST(Localizator, SetLanguageStoresTheNumberAndRedraws) {
    LocalizationFixture f;
    f.StartGeneral(Grid, SystemLanguage::English);
    int changes = 0;
    auto counting = Localizator::OnLanguageChanged().Subscribe([&] { ++changes; });

    Localizator::SetLanguage(SystemLanguage::Russian);
    // The stored value is the enum number, 30 for Russian and 10 for English, so these numbers
    // must stay stable for saved choices to remain valid.
    EXPECT_EQ(f.preferences.GetInt("localizatorForceLanguage"), 30);
    EXPECT_EQ(Localizator::Get("hello"), "Снова привет") << "the table refilled before the texts redraw";
    Localizator::SetLanguage(SystemLanguage::Russian);
    EXPECT_EQ(changes, 2) << "raised also when the language did not change";

    Localizator::LocalizatorSetEnglish();
    EXPECT_EQ(f.preferences.GetInt("localizatorForceLanguage"), 10);
    // An index out of range is clamped: 99 picks the last language, Russian, and -5 the first,
    // English.
    Localizator::SetLanguageIndex(99);
    EXPECT_EQ(Localizator::Language(), SystemLanguage::Russian);
    Localizator::SetLanguageIndex(-5);
    EXPECT_EQ(Localizator::Language(), SystemLanguage::English);

    // A stored choice is put back first so that there is a key to delete. Returning to the default
    // removes it and goes back to the device language given at the start, here English.
    f.preferences.SetInt("localizatorForceLanguage", 30);
    Localizator::LocalizatorSetDefault();
    EXPECT_FALSE(f.preferences.HasKey("localizatorForceLanguage"));
    EXPECT_EQ(Localizator::Language(), SystemLanguage::English);
    EXPECT_EQ(Localizator::Get("hello"), "Hello again");
}

TEST(Localizator, GetComplexFillsReferencesButNotPlaceholders) {
    LocalizationFixture f;
    f.StartGeneral(Grid);
    MissLog log;
    // A number in braces is a format placeholder and is left for later formatting, while other
    // braces are looked up as keys.
    EXPECT_EQ(Localizator::GetComplex("{price_label}: {0} {hello}"), "Price: {0} Hello again");
    EXPECT_EQ(Localizator::GetComplex("{missing_key}!"), "missing_key!");
    // Only the inner pair is a reference, so "{{price_label}}" becomes "{Price}" with the outer
    // braces kept.
    EXPECT_EQ(Localizator::GetComplex("{{price_label}} {12}"), "{Price} {12}");
    // The single miss is "missing_key". The placeholders {0} and {12} were never looked up.
    EXPECT_EQ(log.misses.size(), 1u);
}

TEST(Localizator, TablesByNameAndTheGeneralOne) {
    LocalizationFixture f;
    ScopedCapture capture;
    // "General" and "general" both count as the general table, yet remain separate entries.
    auto upper = LocalizationFixture::Table("General", "key\ten\nword\tfirst\n");
    auto lower = LocalizationFixture::Table("general", "key\ten\nword\tsecond\n");
    auto quests = LocalizationFixture::Table("quests", "key\ten\nword\tquest word\n");
    auto twin = LocalizationFixture::Table("quests", "key\ten\nword\ttwin\n");
    auto unnamed = LocalizationFixture::Table(" ", "key\ten\nword\tnone\n");
    f.Start({upper, lower, quests, twin, unnamed});

    // Of the five tables, the second "quests" and the one with a blank name are refused, which
    // leaves three.
    EXPECT_EQ(Localizator::Tables().size(), 3u);
    EXPECT_EQ(Localizator::GeneralTable(), lower.get()) << "the later general table wins";
    EXPECT_EQ(Localizator::Get("word"), "second");
    // For an ordinary name the first table stays, the opposite of the rule for the general one.
    EXPECT_EQ(Localizator::Get("word", "quests"), "quest word");
    EXPECT_TRUE(Localizator::IsLocalizable("word", "quests"));
    EXPECT_FALSE(Localizator::IsLocalizable("word", "absent"));
    EXPECT_EQ(Localizator::TryGetTable("quests"), quests);
    EXPECT_TRUE(
        capture->Contains(LogLevel::Warning, "Localizator: table with name \"quests\" already exist"));
    EXPECT_TRUE(capture->Contains(LogLevel::Warning, "Localizator: table name is empty"));
    EXPECT_TRUE(capture->Contains(LogLevel::Information,
                                  "Localizator: general table 'general' is loaded with languages: English"));
}

TEST(Localizator, WithoutTablesEveryLookupMisses) {
    LocalizationFixture f;
    ScopedCapture capture;
    f.Start({});
    EXPECT_TRUE(capture->Contains(LogLevel::Warning, "Localizator: no tables exist"));
    EXPECT_EQ(Localizator::Get("hello"), "hello");
    // No value at all means there was no table to search. A blank key in an existing table gives
    // an empty map instead, as a later test shows.
    EXPECT_FALSE(Localizator::GetAllValuesForKey("hello").has_value());
    EXPECT_EQ(Localizator::LanguageIndex(), -1);
    // With no languages there is nothing to clamp the index to, so no choice is stored.
    Localizator::SetLanguageIndex(3);
    EXPECT_FALSE(f.preferences.HasKey("localizatorForceLanguage"));
}

// Tables without the general one (its file missing from the build): every general text would show its key,
// which the log says once, naming the file.
TEST(Localizator, WithoutTheGeneralTableTheLogNamesItsFile) {
    LocalizationFixture f;
    ScopedCapture capture;
    f.Start({LocalizationFixture::Table("quests", "key\ten\nword\tquest word\n")});
    EXPECT_EQ(capture->Count(LogLevel::Warning,
                             "Localizator: there is no general table (Localization/general.tsv)"),
              1u);
    // A lookup without a table name does not search the other tables, although "quests" has this
    // key.
    EXPECT_EQ(Localizator::Get("word"), "word");
    EXPECT_EQ(Localizator::Get("word", "quests"), "quest word");
}

TEST(Localizator, GetAllPairsEachTextWithItsColumnsLanguage) {
    LocalizationFixture f;
    f.StartGeneral("key\tEnglish\tRussian\nlanguage_name\tEnglish\tРусский\nonly_en\tyes\t\n");
    const auto names = Localizator::GetAllValuesForKey("language_name");
    ASSERT_TRUE(names.has_value());
    EXPECT_EQ(names->at(SystemLanguage::English), "English");
    EXPECT_EQ(names->at(SystemLanguage::Russian), "Русский");
    // The blank Russian cell is left out rather than returned as an empty text, so only "yes"
    // remains.
    EXPECT_EQ(Localizator::GetAllValuesForKey("only_en")->size(), 1u);
    EXPECT_TRUE(Localizator::GetAllValuesForKey(" ")->empty());
    EXPECT_EQ(Localizator::GetAllValuesForKey("key")->at(SystemLanguage::Russian), "Russian")
        << "the header too";
}

TEST(Localizator, LetterCase) {
    // The Cyrillic cases matter because such letters take two bytes in UTF-8, so changing single
    // bytes would not work. Capitalize alters the first letter only, and TitleCase leaves the text
    // as it is.
    const struct {
        CaseType caseType;
        const char* text;
        const char* expected;
    } cases[] = {
        {CaseType::UpperCase, "ёлка tree", "ЁЛКА TREE"},
        {CaseType::LowerCase, "ЁЛКА Tree", "ёлка tree"},
        {CaseType::Capitalize, "ёлка tree", "Ёлка tree"},
        {CaseType::Capitalize, "x", "X"},
        {CaseType::Capitalize, "", ""},
        {CaseType::Normal, "aBc", "aBc"},
        {CaseType::TitleCase, "a b", "a b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Localizator::FormatString(c.text, c.caseType), c.expected);
    }
    EXPECT_EQ(Localizator::linebreak("a<br>b<br>"), "a\nb\n");
    // The names are indexed by enum number, so entry 30 is Russian, the same number that is stored
    // in the preferences.
    EXPECT_EQ(Localizator::GetAllLanguagesNames().size(), 43u);
    EXPECT_EQ(Localizator::GetAllLanguagesNames()[30], "Russian");
}

TEST(SystemLanguage, DeviceLocales) {
    EXPECT_EQ(LanguageOfLocale("ru_RU.UTF-8"), SystemLanguage::Russian);
    EXPECT_EQ(LanguageOfLocale("en-US"), SystemLanguage::English);
    // For Chinese the region decides between the two scripts, while for Russian and English the
    // language part settles it. Both "_" and "-" work as separators.
    EXPECT_EQ(LanguageOfLocale("zh_TW"), SystemLanguage::ChineseTraditional);
    EXPECT_EQ(LanguageOfLocale("zh_CN"), SystemLanguage::ChineseSimplified);
    EXPECT_EQ(LanguageOfLocale("C"), SystemLanguage::Unknown);
    EXPECT_EQ(LanguageOfLocale(""), SystemLanguage::Unknown);
}

TEST(Localizator, ASessionEndsOnlyItsOwnService) {
    LocalizationFixture first;
    first.StartGeneral("key\ten\nword\tfirst\n");
    {
        ScopedCapture capture;
        LocalizationFixture second;
        second.StartGeneral("key\ten\nword\tsecond\n");
        // The second session has already taken over, so ending the first must not stop the running
        // service.
        first.session.reset();
        EXPECT_EQ(Localizator::Get("word"), "second") << "the replaced session leaves its successor running";
    }
    // The second fixture ended with the block above, so the lookup finds no service and returns
    // the key.
    EXPECT_EQ(Localizator::Get("word"), "word") << "no service after the last session";
}

TEST(Localizator, StartsOnItsFirstUseAndRunsOn) {
    ScopedCapture log;
    LocalizationFixture f;
    int starts = 0;
    // Only registers the callback. It captures local variables by reference, so it must not run
    // after this test's locals are gone.
    Localizator::StartOnFirstUse([&] {
        ++starts;
        return Localizator::Start(f.preferences, {LocalizationFixture::Table("general", Grid)},
                                  SystemLanguage::English);
    });
    EXPECT_EQ(starts, 0);
    // This first lookup runs the callback and is already answered from the new session, not with a
    // miss.
    EXPECT_EQ(Localizator::Get("hello"), "Hello again");
    EXPECT_EQ(Localizator::Language(), SystemLanguage::English);
    EXPECT_EQ(starts, 1);
    // An explicit session replaces it; when that one ends, nothing runs.
    { auto replaced = Localizator::Start(f.preferences, {}); }
    // The replacing session lived only for its block. The callback is not run a second time, so
    // the lookup returns the key and the count stays at 1.
    EXPECT_EQ(Localizator::Get("hello"), "hello");
    EXPECT_EQ(starts, 1);
}
