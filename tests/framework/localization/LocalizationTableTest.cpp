/*
 * Follows localization tables from their sources to the texts that Localizator returns:
 * tab-separated text, shipped files, JSON assets and HTTP replies. A table is built or loaded,
 * handed to a session through LocalizationFixture::Start, and read back with Localizator::Get.
 * Fetch tests run against a local test service and must pump frames until the table reports ready.
 * A refused reply or file shows up as a warning, and a refused reply leaves the earlier rows in
 * use.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/reflect/TypeRegistry.h"

#include "engine/io/Resources.h"
#include "engine/log/ScopedCapture.h"
#include "engine/net/HttpClient.h"
#include "framework/localization/LocalizationTableLoader.h"
#include "framework/localization/Localizator.h"
#include "support/FrameWait.h"
#include "support/LocalizationFixture.h"
#include "support/LoopFixture.h"
#include "support/TestServices.h"

using namespace bw;
using bw::engine::LogLevel;
using bw::engine::ScopedCapture;
using bw::test::LocalizationFixture;
using bw::test::LoopFixture;
using bw::test::RunFramesUntil;
using bw::test::TestServices;

TEST(LocalizationTable, KeepsRowsWithAKeyAndAText) {
    auto table = LocalizationFixture::Table("general",
                                            "key\ten\tru\n"
                                            "a\t\tтекст\n"
                                            "b\t \t\n"
                                            "\tkeyless\t\n"
                                            "c\n"
                                            "d\tline\\nbreak\n");
    // The kept rows are the header, "a" and "d". Row "b" has only blank texts, the next has no
    // key, and "c" has no text cells. One text is enough, so "a" stays although its English cell
    // is empty.
    ASSERT_EQ(table->Rows().size(), 3u);
    EXPECT_EQ(table->Rows()[1].Key, "a");
    // The source holds a backslash followed by n, which the table turns into a real line break.
    EXPECT_EQ(table->Rows()[2].Values, std::vector<std::string>{"line\nbreak"});
    table->SetGrid({});
    EXPECT_EQ(table->Rows().size(), 3u) << "an empty grid changes nothing";
}

TEST(LocalizationTable, TheShippedTablesHaveEnglishAndRussianTexts) {
    engine::Resources resources(engine::Resources::DefaultRoot());
    LocalizationFixture f;
    f.Start(LocalizationTableLoader::LoadAll(resources, nullptr), SystemLanguage::English);
    ASSERT_NE(Localizator::GeneralTable(), nullptr);
    // The comparison is exact, so a further language column in the general table would fail here
    // too.
    EXPECT_EQ(Localizator::Languages(), (std::vector{SystemLanguage::English, SystemLanguage::Russian}));
    const char* keys[] = {
        "language_name", "days", "hours", "minutes", "seconds",   "Second",   "Minute",
        "Hour",          "Day",  "Month", "Forever", "MoneyFree", "MoneyAds", "MoneyAds_AdsBypass",
        "Yes",           "No"};
    for (SystemLanguage language : {SystemLanguage::English, SystemLanguage::Russian}) {
        Localizator::SetLanguage(language);
        for (const char* key : keys) {
            // Names the key in a failure message, which the loop would otherwise hide.
            SCOPED_TRACE(key);
            EXPECT_TRUE(Localizator::IsLocalizable(key));
        }
    }
    const auto names = Localizator::GetAllValuesForKey("language_name");
    EXPECT_EQ(names->at(SystemLanguage::English), "English");
    EXPECT_EQ(names->at(SystemLanguage::Russian), "Русский");
}

TEST(LocalizationTable, AFetchedTableReplacesTheTextsWhenReady) {
    TestServices services;
    ASSERT_TRUE(services.IsRunning());
    LoopFixture loop;
    // The client is given the loop's main thread scheduler, so the loop is declared first and is
    // destroyed after the client.
    engine::HttpClient http(loop.scheduler.MainThread());
    services.SwitchReply("/tables/localization.tsv",
                         {{"body", "key\tEnglish\tRussian\nhello\tHi from the server\tПривет с сервера\n"}});

    LocalizationFixture f;
    auto table =
        LocalizationFixture::Table("general", "key\tEnglish\tRussian\nhello\tHello\tПривет\n", &http);
    // The address and the fetch behaviour have to be set before Start, because OnInit makes the
    // fetch begin there.
    table->dataUrl = services.Url("/tables/localization.tsv");
    table->fetchBehaviour = FetchBehaviour::OnInit;
    f.Start({table}, SystemLanguage::Russian);
    // No frame has run since Start, so the fetched rows have not been taken yet.
    EXPECT_EQ(Localizator::Get("hello"), "Привет") << "the authored texts until the fetch completes";
    ASSERT_TRUE(RunFramesUntil(loop, [&] { return table->IsReady(); }));
    // The language was not set again in between, so taking the fetched table refreshes the lookup
    // texts by itself.
    EXPECT_EQ(Localizator::Get("hello"), "Привет с сервера");
}

TEST(LocalizationTable, AReplyThatIsNoTableKeepsTheAuthoredTexts) {
    TestServices services;
    ASSERT_TRUE(services.IsRunning());
    LoopFixture loop;
    engine::HttpClient http(loop.scheduler.MainThread());
    services.SwitchReply("/tables/localization.tsv",
                         {{"content_type", "text/html"}, {"body", "<html>Sign in to the network</html>"}});

    ScopedCapture capture;
    LocalizationFixture f;
    auto table = LocalizationFixture::Table("general", "key\tEnglish\nhello\tHello\n", &http);
    table->dataUrl = services.Url("/tables/localization.tsv");
    table->fetchBehaviour = FetchBehaviour::OnInit;
    f.Start({table});
    // The table becomes ready after a refused reply too. Ready means the fetch has finished, not
    // that new texts came in.
    ASSERT_TRUE(RunFramesUntil(loop, [&] { return table->IsReady(); }));
    EXPECT_EQ(Localizator::Get("hello"), "Hello");
    // The authored rows are the header and "hello".
    EXPECT_EQ(table->Rows().size(), 2u);
    EXPECT_TRUE(capture->Contains(LogLevel::Warning, "general: Response is not a table"));

    // The developer command fetches the published table once the reply is a table again.
    services.Reset();
    // IsReady is already true from the first fetch and cannot signal the second one, so the wait
    // below watches for the row count to move away from 2.
    const size_t rowsBefore = table->Rows().size();
    Localizator::ForceFetch();
    ASSERT_TRUE(RunFramesUntil(loop, [&] { return table->Rows().size() != rowsBefore; }));
    Localizator::SetLanguage(SystemLanguage::Russian);
    EXPECT_EQ(Localizator::Get("days"), "д") << "the published table, refilled on the language change";
}

TEST(LocalizationTable, LoadsAsAConfigurationAsset) {
    bw::test::TempFolder content;
    std::filesystem::create_directories(content / "Localization");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // on disk before the database reads it.
    std::ofstream(content / "Localization" / "quests.json") << R"({
        "$type": "Framework.Localization.LocalizationTable",
        "dataUrl": "http://127.0.0.1:1/tables/quests.tsv",
        "debugDataUrl": "http://127.0.0.1:1/tables/quests-debug.tsv",
        "timeout": 3,
        "fetchBehaviour": 2,
        "newLineTokens": ["<nl>"],
        "table": [{"Key": "key", "Values": ["en", "ru"]}, {"Key": "q1", "Values": ["Find it", "Найди"]}]
    })";
    // The "$type" name in the JSON is looked up here, so the class must be registered under
    // exactly that name before loading.
    engine::TypeRegistry types;
    types.Register<LocalizationTable>("Framework.Localization.LocalizationTable").Base<engine::Asset>();
    engine::AssetDatabase assets(content.Path(), types);
    const auto tables = assets.LoadAll<LocalizationTable>("Localization");
    ASSERT_EQ(tables.size(), 1u);
    const LocalizationTable& quests = *tables.front();
    // The JSON has no name field. The table is named after its file, so "quests.json" gives
    // "quests".
    EXPECT_EQ(quests.TableName(), "quests");
    EXPECT_EQ(quests.timeout, 3);
    // The enum is stored as its number, so 2 in the file reads back as OnInit. Renumbering the
    // enum would change the meaning of saved assets.
    EXPECT_EQ(quests.fetchBehaviour, FetchBehaviour::OnInit);
    EXPECT_EQ(quests.debugDataUrl, "http://127.0.0.1:1/tables/quests-debug.tsv");
    EXPECT_EQ(quests.newLineTokens, std::vector<std::string>{"<nl>"});
    ASSERT_EQ(quests.Rows().size(), 2u);

    LocalizationFixture f;
    f.Start({tables.front()}, SystemLanguage::Russian);
    // The table is named in the call because this session has no general table to look in.
    EXPECT_EQ(Localizator::Get("q1", "quests"), "Найди");
}

// Damaged table files: each is refused with a warning naming the file, instead of loading as a table
// without languages.
TEST(LocalizationTable, ADamagedTableFileIsRefusedWithTheFileNamed) {
    struct Case {
        const char* name;
        // A std::string rather than a C string, because one case contains a zero byte.
        std::string tsv;
        const char* problem;
    };
    // The binary case passes its length of 23 bytes, since building from the bare literal would
    // stop at the zero byte after 19. In the UTF-8 case, byte C3 opens a two-byte sequence, but
    // the "l" after it is no continuation byte.
    const std::vector<Case> cases = {
        {"empty", "", "no rows"},
        {"binary", std::string("key\tEnglish\nhello\tH\0\x01\x02\n", 23), "not text"},
        {"no language column", "key\tKlingon\nhello\tnuqneH\n", "names no language"},
        {"invalid UTF-8", "key\tEnglish\nhello\tH\xC3llo\n", "not UTF-8"},
    };
    // Each round gets its own folder and its own capture, so a warning from one case cannot
    // satisfy the checks of the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bw::test::TempFolder root;
        std::filesystem::create_directories(root / "Localization");
        // Binary mode keeps the bytes as given, without newline translation on platforms that do
        // it.
        std::ofstream(root / "Localization/general.tsv", std::ios::binary) << c.tsv;
        ScopedCapture capture;
        EXPECT_TRUE(LocalizationTableLoader::LoadAll(engine::Resources(root.Path()), nullptr).empty());
        EXPECT_TRUE(capture->Contains(LogLevel::Warning, "Localization/general.tsv"));
        EXPECT_TRUE(capture->Contains(LogLevel::Warning, c.problem));
    }
}

TEST(LocalizationTable, ADamagedFetchedTableKeepsTheShippedTexts) {
    TestServices services;
    ASSERT_TRUE(services.IsRunning());
    LoopFixture loop;
    engine::HttpClient http(loop.scheduler.MainThread());
    // The reply is well-formed tab-separated text. Only its header is unusable, as "Klingon" names
    // no known language, so this reaches a later check than the HTML reply does.
    services.SwitchReply("/tables/localization.tsv", {{"body", "key\tKlingon\nhello\tnuqneH\n"}});
    ScopedCapture capture;
    LocalizationFixture f;
    auto table = LocalizationFixture::Table("general", "key\tEnglish\nhello\tHello\n", &http);
    table->dataUrl = services.Url("/tables/localization.tsv");
    table->fetchBehaviour = FetchBehaviour::OnInit;
    f.Start({table});
    ASSERT_TRUE(RunFramesUntil(loop, [&] { return table->IsReady(); }));
    EXPECT_EQ(Localizator::Get("hello"), "Hello");
    // The language list still comes from the authored header, so the refused one has not replaced
    // any part of the table.
    EXPECT_EQ(table->AvailableLanguages(), std::vector<SystemLanguage>{SystemLanguage::English});
    EXPECT_TRUE(capture->Contains(LogLevel::Warning, "general: the fetched table is not taken"));
}
