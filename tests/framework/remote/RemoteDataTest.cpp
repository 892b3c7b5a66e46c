/*
 * Checks how RemoteData splits and reads tables, and what it reports as a fetch succeeds, fails or
 * is cut short. The static helpers are tested directly; the fetch tests run against local services
 * whose replies are changed with SwitchReply before the request. RecordingData stores what OnData
 * receives and the flags of both events. A reply is only handled while frames run, so each fetch
 * is followed by RunFramesUntil, either directly or through RemoteFixture::Fetch. The tests then
 * compare the recorded tables, texts and flags with the log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/ScopedCapture.h"
#include "engine/net/HttpClient.h"
#include "framework/remote/RemoteData.h"
#include "support/FrameWait.h"
#include "support/LoopFixture.h"
#include "support/TestServices.h"

using namespace bw;
using bw::engine::LogLevel;
using bw::engine::ScopedCapture;
using bw::test::LoopFixture;
using bw::test::RunFramesUntil;
using bw::test::TestServices;
using Table = RemoteData::Table;

namespace {

// A remote table that keeps what it receives and the flags of its two events.
class RecordingData : public RemoteData {
public:
    using RemoteData::RemoteData;

    std::vector<Table> tables;
    std::vector<std::string> texts;
    bool acceptsText = false;
    bool throwsOnTable = false;
    std::vector<bool> ready;
    std::vector<bool> updates;
    // Both subscriptions write to the vectors above, so they are declared after them: members are
    // built in order and destroyed in reverse, which keeps the vectors alive for as long as the
    // handlers.
    engine::Subscription onReady = OnDataReady.Subscribe([this](bool flag) { ready.push_back(flag); });
    engine::Subscription onUpdate = OnDataUpdate.Subscribe([this](bool flag) { updates.push_back(flag); });

protected:
    // The result decides how the fetch ends: true takes the text as the data, false makes the
    // fetch a failed one.
    bool OnData(const std::string& text) override {
        texts.push_back(text);
        return acceptsText;
    }
    void OnData(const Table& table) override {
        // Throws before storing anything, so the table list stays empty when the reader fails.
        if (throwsOnTable) throw std::runtime_error("bad cell");
        tables.push_back(table);
    }
};

// The local services, a frame loop and an HTTP client on its main-thread queue.
struct RemoteFixture {
    TestServices services;
    LoopFixture f;
    // Built from the scheduler of f, so it has to stay declared after f.
    engine::HttpClient http{f.scheduler.MainThread()};

    std::unique_ptr<RecordingData> Data(std::string_view path) {
        // The data is given a pointer to the client of this fixture, so it must not outlive the
        // fixture. The tests declare it after the fixture for that reason.
        auto data = std::make_unique<RecordingData>("ExampleTable", &http);
        data->dataUrl = services.Url(path);
        return data;
    }
    // Fetches and runs frames until the fetch has completed once more.
    bool Fetch(RecordingData& data) {
        // Counted before the request starts, so a fetch that ends at once, as with an empty
        // address, is not missed. Updates are counted and not the ready flags, because OnDataReady
        // fires only on the first transition and a second fetch would wait in vain.
        const size_t before = data.updates.size();
        data.FetchData();
        return RunFramesUntil(f, [&] { return data.updates.size() > before; });
    }
};

}  // namespace

TEST(RemoteData, SplitsLinesAndCellsWithoutQuoting) {
    const struct {
        const char* name;
        const char* body;
        char separator;
        // A final line feed opens one more line, which holds a single empty cell. Trimming works
        // on the whole line before it is split: "  a" loses its blanks at the start of the line, "
        // b " in the middle keeps them, and the last tab stays and so yields an empty last cell.
        Table expected;
    } cases[] = {
        {"tsv with a final line feed", "a\tb\r\nc\t\td\n", '\t', {{"a", "b"}, {"c", "", "d"}, {""}}},
        {"csv quotes are plain", "x,\"1,5\"", ',', {{"x", "\"1", "5\""}}},
        {"blanks trimmed, tabs kept", "  a\t b \t\r", '\t', {{"a", " b ", ""}}},
        {"empty lines kept", "a\n\nb", ',', {{"a"}, {""}, {"b"}}},
        {"empty body", "", ',', {{""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RemoteData::SplitTable(c.body, c.separator), c.expected);
    }
}

TEST(RemoteData, CellHelpers) {
    // The row comes first: row 0 and column 2 give "C1", the column as a letter and the row
    // counted from 1, followed by the indices as passed. A -1 becomes "*" in both parts.
    EXPECT_EQ(RemoteData::GetTableAddress(0, 2), "C1~(0,2)");
    EXPECT_EQ(RemoteData::GetTableAddress(4, -1), "*5~(4,*)");
    // Integer cells keep "," as a group separator; decimal cells read it as the decimal point, as tables
    // published with decimal commas are written. A cell that does not parse gives -1.
    EXPECT_EQ(RemoteData::TryGetInt("1,5"), 15);
    // Parentheses mean a negative number, and blanks around the cell are ignored. A fraction is
    // accepted only when it is zero, so "2.00" reads as 2 while "2.5" fails.
    EXPECT_EQ(RemoteData::TryGetInt(" (3) "), -3);
    EXPECT_EQ(RemoteData::TryGetInt("2.00"), 2);
    EXPECT_EQ(RemoteData::TryGetInt("-"), -1);
    EXPECT_EQ(RemoteData::TryGetInt("2.5"), -1);
    EXPECT_DOUBLE_EQ(RemoteData::TryGetDouble("1,5"), 1.5);
    EXPECT_DOUBLE_EQ(RemoteData::TryGetDouble(" -0,25 "), -0.25);
    EXPECT_DOUBLE_EQ(RemoteData::TryGetDouble("2.5e1"), 25.0);
    // The comma is a decimal point here, so this is one and not a thousand. Two commas cannot both
    // be decimal points, so "1,2,3" fails.
    EXPECT_DOUBLE_EQ(RemoteData::TryGetDouble("1,000"), 1.0);
    EXPECT_DOUBLE_EQ(RemoteData::TryGetDouble("n/a"), -1.0);
    EXPECT_DOUBLE_EQ(RemoteData::TryGetDouble("1,2,3"), -1.0);
    EXPECT_TRUE(RemoteData::IsTableContentType("text/csv"));
    EXPECT_TRUE(RemoteData::IsTableContentType("text/tab-separated-values"));
    // The whole content type has to match, so a charset parameter is enough to make a reply count
    // as text. The test of replies that are no tables relies on this.
    EXPECT_FALSE(RemoteData::IsTableContentType("text/csv; charset=utf-8"));
    EXPECT_FALSE(RemoteData::IsTableContentType("text/html"));
}

TEST(RemoteData, InitWithoutAutoFetchMarksTheAuthoredDataReadyOnce) {
    ScopedCapture capture;
    // The null client is enough, because with the default behaviour neither Init nor OnEnable
    // sends a request.
    RecordingData data("Units", nullptr);
    EXPECT_FALSE(data.IsReady());
    data.Init();
    EXPECT_TRUE(data.IsReady());
    // The second Init adds no event: both lists below still hold a single flag.
    data.Init();
    EXPECT_EQ(data.ready, std::vector<bool>{true});
    EXPECT_EQ(data.updates, std::vector<bool>{true});
    EXPECT_TRUE(capture->Contains(LogLevel::Information, "Units: Initializing with no auto-fetching"));
    EXPECT_EQ(capture->Entries().front().context, "Units") << "the asset is the context of its lines";
    data.OnEnable();
    EXPECT_TRUE(data.IsReady()) << "the enable hook fetches only with WhenEnabled";
}

TEST(RemoteData, FetchesTablesFromTheServer) {
    RemoteFixture r;
    ASSERT_TRUE(r.services.IsRunning());
    ScopedCapture capture;
    auto tsv = r.Data("/tables/example.tsv");
    EXPECT_EQ(tsv->timeout, 5);
    // Has to be set before Init, which decides there whether to fetch.
    tsv->fetchBehaviour = FetchBehaviour::OnInit;
    tsv->Init();
    EXPECT_FALSE(tsv->IsReady()) << "ready only when the reply has arrived";
    ASSERT_TRUE(RunFramesUntil(r.f, [&] { return tsv->IsReady(); }));
    ASSERT_EQ(tsv->tables.size(), 1u);
    EXPECT_EQ(tsv->tables[0][0], (RemoteData::Row{"section", "section"}));
    EXPECT_EQ(tsv->ready, std::vector<bool>{true});
    EXPECT_TRUE(capture->Contains(LogLevel::Information, "ExampleTable: Auto-fetching"));
    EXPECT_TRUE(capture->Contains(LogLevel::Information, "ExampleTable: Requesting data..."));
    EXPECT_TRUE(capture->Contains(LogLevel::Information, "ExampleTable: Response is accepted"));
    EXPECT_TRUE(capture->Contains(LogLevel::Information, "ExampleTable: Data is ready"));

    // Mixes both kinds of line end and puts a comma inside quotes, so that a real reply shows the
    // same splitting as SplitTable: three cells in the second line and an empty last line.
    r.services.SwitchReply("/tables/example.csv", {{"body", "id,price\r\nloc1,\"1,5\"\n"}});
    auto csv = r.Data("/tables/example.csv");
    ASSERT_TRUE(r.Fetch(*csv));
    ASSERT_EQ(csv->tables.size(), 1u);
    EXPECT_EQ(csv->tables[0], (Table{{"id", "price"}, {"loc1", "\"1", "5\""}, {""}}));
    // A reply with a table type goes to the table form of OnData alone.
    EXPECT_TRUE(csv->texts.empty());
}

TEST(RemoteData, AReplyThatIsNoTableKeepsTheAuthoredDataAndReportsFailure) {
    RemoteFixture r;
    ASSERT_TRUE(r.services.IsRunning());
    const char* types[] = {"text/csv; charset=utf-8", "text/html"};
    for (const char* type : types) {
        SCOPED_TRACE(type);
        // A new capture for each type, so that lines logged for the first cannot satisfy the
        // checks of the second.
        ScopedCapture capture;
        r.services.SwitchReply("/tables/example.csv",
                               {{"content_type", type}, {"body", "<html>portal</html>"}});
        auto data = r.Data("/tables/example.csv");
        ASSERT_TRUE(r.Fetch(*data));
        EXPECT_TRUE(data->tables.empty());
        EXPECT_EQ(data->texts, std::vector<std::string>{"<html>portal</html>"});
        EXPECT_EQ(data->updates, std::vector<bool>{false}) << "a failure, not a load";
        EXPECT_EQ(data->ready, std::vector<bool>{false}) << "ready, so that nothing waits for ever";
        EXPECT_TRUE(capture->Contains(LogLevel::Warning, "ExampleTable: Response is not a table"));
        EXPECT_FALSE(capture->Contains(LogLevel::Information, "Data is ready"));
    }

    // The server still sends the last reply from the loop, so the only difference is that OnData
    // now returns true for the text.
    auto accepting = r.Data("/tables/example.csv");
    accepting->acceptsText = true;
    ASSERT_TRUE(r.Fetch(*accepting));
    EXPECT_EQ(accepting->updates, std::vector<bool>{true})
        << "a subclass that reads text takes it as its data";

    ScopedCapture capture;
    // The base class itself, with neither OnData overridden. It logs an error but still becomes
    // ready, otherwise the wait below would run out.
    RemoteData plain("Plain", &r.http);
    plain.dataUrl = r.services.Url("/tables/example.csv");
    plain.FetchData();
    ASSERT_TRUE(RunFramesUntil(r.f, [&] { return plain.IsReady(); }));
    EXPECT_TRUE(capture->Contains(LogLevel::Error, "Plain: Override OnData to interpret received data"));
}

TEST(RemoteData, FailedRequestsMarkReadyWithFalse) {
    RemoteFixture r;
    ASSERT_TRUE(r.services.IsRunning());
    ScopedCapture capture;

    auto missing = r.Data("/tables/absent.tsv");
    ASSERT_TRUE(r.Fetch(*missing));
    // The second failure adds another update, but the data is already ready, so OnDataReady stays
    // at one flag.
    ASSERT_TRUE(r.Fetch(*missing));
    EXPECT_EQ(missing->updates, (std::vector<bool>{false, false}));
    EXPECT_EQ(missing->ready, std::vector<bool>{false}) << "OnDataReady only on the first transition";
    EXPECT_TRUE(capture->Contains(LogLevel::Warning, "ExampleTable: Request data error: "));

    auto noAddress = r.Data("");
    // An address of blanks counts as empty. The fetch still ends with both events, so code waiting
    // for it goes on.
    noAddress->dataUrl = "  ";
    ASSERT_TRUE(r.Fetch(*noAddress));
    EXPECT_EQ(noAddress->ready, std::vector<bool>{false});
    EXPECT_TRUE(capture->Contains(LogLevel::Warning, "ExampleTable: Data URL is empty"));

    // The reply is held back for longer than the time-out of 1 set below.
    r.services.SwitchReply("/tables/example.tsv", {{"delay", "3"}});
    auto slow = r.Data("/tables/example.tsv");
    slow->timeout = 1;
    ASSERT_TRUE(r.Fetch(*slow));
    EXPECT_EQ(slow->updates, std::vector<bool>{false}) << "the time-out ends the request";
    EXPECT_TRUE(slow->tables.empty());
}

TEST(RemoteData, WhenEnabledMakesTheDataNotReadyUntilItsFetchCompletes) {
    RemoteFixture r;
    ASSERT_TRUE(r.services.IsRunning());
    auto data = r.Data("/tables/example.tsv");
    // Init still runs with the default behaviour and gives the first ready flag. OnEnable then
    // takes the readiness back, and the completed fetch gives the second, which is why two flags
    // but only one table are expected.
    data->Init();
    data->fetchBehaviour = FetchBehaviour::WhenEnabled;
    data->OnEnable();
    EXPECT_FALSE(data->IsReady());
    ASSERT_TRUE(RunFramesUntil(r.f, [&] { return data->IsReady(); }));
    EXPECT_EQ(data->ready, (std::vector<bool>{true, true}));
    EXPECT_EQ(data->tables.size(), 1u);
}

// A reader that throws would otherwise hold back everything waiting for the table for good.
TEST(RemoteData, AnErrorInOnDataIsLoggedAndEndsTheFetchAsAFailedOne) {
    RemoteFixture r;
    ASSERT_TRUE(r.services.IsRunning());
    ScopedCapture capture;
    auto data = r.Data("/tables/example.tsv");
    data->throwsOnTable = true;
    data->FetchData();
    ASSERT_TRUE(RunFramesUntil(r.f, [&] { return data->IsReady(); }));
    EXPECT_TRUE(capture->Contains(LogLevel::Exception, "bad cell"));
    EXPECT_EQ(data->ready, std::vector<bool>{false});
    EXPECT_EQ(data->updates, std::vector<bool>{false});
}

TEST(RemoteData, AnAssetThatGoesEndsItsFetch) {
    RemoteFixture r;
    ASSERT_TRUE(r.services.IsRunning());
    // The long delay keeps the request open, so the asset is destroyed in the middle of its fetch.
    // Nothing is compared afterwards: the test passes if the later frames run through.
    r.services.SwitchReply("/tables/example.tsv", {{"delay", "60"}});
    auto data = r.Data("/tables/example.tsv");
    data->FetchData();
    r.f.Frames(2);
    data.reset();
    r.f.Frames(5);  // the cancelled routine resumes without touching the asset
    r.services.Reset();
}
