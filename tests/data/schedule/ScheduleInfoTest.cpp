/*
 * Checks the daily time windows of jobs and the schedule table that assigns jobs to locations. The
 * first test builds jobs directly from seconds of the day; the others use the schedule that the
 * fixture loads before each test body. Read replaces the whole table, so the lookups show only the
 * rows of the latest Read, per location and in table order. The last test serves the table over
 * HTTP and runs frames until the update arrives.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/modules/ModulesFixture.h"
#include "data/schedule/JobIds.h"
#include "data/schedule/ScheduleInfo.h"
#include "engine/net/HttpClient.h"
#include "support/FrameWait.h"
#include "support/TestServices.h"

namespace bw {
namespace {

using engine::TimeSpan;

// The schedule of the module fixture: Town has Breakfast 08:00-09:00, Night 22:00-02:00, AllDay 00:00-00:00
// and Blink 10:00:00-10:00:01; Hill has Breakfast 07:00-08:00.
class ScheduleInfoTest : public test::ModulesFixture {
protected:
    static const JobId* Job(const char* name) {
        const JobId* id = nullptr;
        EXPECT_TRUE(JobIds::TryGet(name, id)) << name;
        return id;
    }
    // The result is a reference, so an unknown location needs the static empty list to refer to;
    // both branches are const lvalues, and nothing is copied. Take an element only from a list
    // that is not empty.
    const ScheduleInfo::Jobs& Of(const char* location) {
        static const ScheduleInfo::Jobs none;
        const ScheduleInfo::Jobs* jobs = nullptr;
        return schedule->TryGet(Location(location), jobs) ? *jobs : none;
    }
    static std::vector<std::string> Names(const ScheduleInfo::Jobs& jobs) {
        std::vector<std::string> names;
        for (const auto& job : jobs) names.push_back(job->Id()->Name());
        return names;
    }
    static RemoteData::Table Grid(const std::string& tsv) { return RemoteData::SplitTable(tsv, '\t'); }

    // Two char pointers cannot be joined with +, hence the std::string(Header) in the tests.
    static constexpr const char* Header = "Location\tJob\tTimeBegin\tTimeEnd\n";
    std::shared_ptr<ScheduleInfo> schedule = assets.Load<ScheduleInfo>("Game/Data/Schedule/ScheduleInfo");
};

// A window includes its begin and excludes its end, and progress is the elapsed share of its
// length. From 22:00 to 02:00 is 4 hours, so 23:00 gives 1/4 and 01:00 gives 3/4. Equal bounds
// mean a whole day: with 06:00 as the begin, 05:00 is 23 hours in, or 23/24. Exactly at the end
// the progress is 1 although the window no longer contains that time.
TEST(JobInfoTest, WindowsAndProgressByTimeOfDay) {
    struct Case {
        const char* name;
        int begin, end, at;  // seconds of the day
        bool contains;
        float progress;
    };
    const Case cases[] = {
        {"inside a day window", 8 * 3600, 9 * 3600, 8 * 3600 + 1800, true, 0.5f},
        {"at its begin", 8 * 3600, 9 * 3600, 8 * 3600, true, 0},
        {"at its end", 8 * 3600, 9 * 3600, 9 * 3600, false, 1},
        {"before it", 8 * 3600, 9 * 3600, 7 * 3600, false, 0},
        {"over midnight, before midnight", 22 * 3600, 2 * 3600, 23 * 3600, true, 0.25f},
        {"over midnight, at midnight", 22 * 3600, 2 * 3600, 0, true, 0.5f},
        {"over midnight, after midnight", 22 * 3600, 2 * 3600, 3600, true, 0.75f},
        {"over midnight, outside", 22 * 3600, 2 * 3600, 3 * 3600, false, 0},
        {"equal bounds at midnight", 0, 0, 0, true, 0},
        {"equal bounds at noon", 0, 0, 12 * 3600, true, 0.5f},
        {"equal bounds away from midnight", 6 * 3600, 6 * 3600, 5 * 3600, true, 23.0f / 24},
    };
    for (const Case& c : cases) {
        // The full count goes into the seconds argument and carries over: 28800 becomes 08:00.
        const JobInfo job(nullptr, nullptr, TimeSpan(0, 0, c.begin), TimeSpan(0, 0, c.end));
        EXPECT_EQ(job.TimeRangeContains(TimeSpan(0, 0, c.at)), c.contains) << c.name;
        EXPECT_FLOAT_EQ(job.GetProgress(TimeSpan(0, 0, c.at)), c.progress) << c.name;
        // A date-time and a span beyond one day give the same as their time of day.
        const engine::DateTime day(1, 1, 3);
        EXPECT_EQ(job.TimeRangeContains(day + TimeSpan(0, 0, c.at)), c.contains) << c.name;
        EXPECT_EQ(job.TimeRangeContains(TimeSpan(2, 0, 0, c.at, 0)), c.contains) << c.name;
    }
    // Fractions of a second are cut off.
    const JobInfo blink(nullptr, nullptr, TimeSpan(10, 0, 0), TimeSpan(10, 0, 1));
    // The window is one second long: 10:00:00.999 is still inside, and 10:00:01 is its end and so
    // outside.
    EXPECT_TRUE(blink.TimeRangeContains(TimeSpan(0, 10, 0, 0, 999)));
    EXPECT_FALSE(blink.TimeRangeContains(TimeSpan(0, 10, 0, 1, 0)));
    JobInfo set;
    // The setter keeps whole seconds only, so 08:00:00.750 is stored as 08:00:00.
    set.SetTimeBegin(TimeSpan(0, 8, 0, 0, 750));
    EXPECT_EQ(set.TimeBegin(), TimeSpan(8, 0, 0));
}

TEST_F(ScheduleInfoTest, TheAuthoredTableIsReadWhenEnabledWithLookupsPerLocation) {
    ASSERT_NE(schedule, nullptr);
    EXPECT_TRUE(schedule->IsReady()) << "a table that does not fetch is ready with its authored rows";
    EXPECT_FALSE(log->Contains(engine::LogLevel::Information, "ScheduleInfo["))
        << "a clean load logs no batch";
    EXPECT_EQ(Names(Of("Town")), (std::vector<std::string>{"Breakfast", "Night", "AllDay", "Blink"}));
    EXPECT_EQ(Names(Of("Hill")), std::vector<std::string>{"Breakfast"});
    EXPECT_EQ(schedule->Schedules().size(), 5u);
    const JobInfo& night = *Of("Town")[1];
    EXPECT_EQ(night.Location(), Location("Town"));
    EXPECT_EQ(night.TimeBegin(), TimeSpan(22, 0, 0));
    EXPECT_EQ(night.TimeEnd(), TimeSpan(2, 0, 0));
    EXPECT_EQ(night.Icon(), "moon");
    EXPECT_EQ(Of("Hill")[0]->Icon(), "cup") << "the common record is shared by every location";
    EXPECT_EQ(Of("Town")[2]->Common(), nullptr);
    EXPECT_EQ(Of("Town")[2]->Icon(), "") << "a job without a common record has no icon";
    EXPECT_EQ(schedule->InitialTime(), engine::DateTime(1, 1, 1, 10, 0, 0));
    EXPECT_FLOAT_EQ(schedule->TimeSpeed(), 60);
    EXPECT_EQ(schedule->PositiveIncomeMessage().MessageId(), "income_positive");
    EXPECT_EQ(Job("breakfast")->ToLocalizationId(), "job_breakfast");
}

TEST_F(ScheduleInfoTest, BadRowsAreSkippedWithOneLogEntryAndTheRestLoads) {
    // Drops whatever was logged before, so the single entry counted below belongs to this Read.
    log->Clear();
    schedule->Read(Grid(std::string(Header) + Header +     // a second header line
                        "Town\tBreakfast\t25:00\t09:00\n"  // no such hour
                        "Town\tBreakfast\t08:00\t25:00\n"  //
                        "Town\tSupper\t08:00\t09:00\n"     // no such job
                        "Town\tNight\t1.01:00\t02:00\n"    // a day and an hour
                        "Town\tAllDay\t00:00\n"            // a short row
                        "\n"                               // a blank line
                        "Hill\tBlink\t8:30\t08:30:05\n"));
    const auto entries = log->Entries();
    ASSERT_EQ(entries.size(), 1u) << "one entry for the whole load";
    const std::string& text = entries[0].message;
    EXPECT_EQ(entries[0].level, engine::LogLevel::Error);
    EXPECT_NE(text.find("ScheduleInfo[ScheduleInfo]: "), std::string::npos) << text;
    EXPECT_NE(text.find("Wrong location Location\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Wrong time begin 25:00 for Town/Breakfast\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Wrong time end 25:00 for Town/Breakfast\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Wrong job Supper for Town\n"), std::string::npos) << text;
    // (6,3) counts rows and columns from 0, with the first header as row 0. D7 names the same cell
    // with rows counted from 1: the fourth cell, TimeEnd, of the AllDay row.
    EXPECT_NE(text.find("Row 6 has 3 cells: cell D7~(6,3) is missing\n"), std::string::npos) << text;

    EXPECT_EQ(Names(Of("Town")), std::vector<std::string>{"Night"});
    // "1.01:00" is a day and an hour, 25 x 3600 = 90000 seconds, and is accepted, while "25:00" is
    // refused as an hour.
    EXPECT_EQ(Of("Town")[0]->TimeBegin(), TimeSpan(0, 0, 90000));
    EXPECT_EQ(Names(Of("Hill")), std::vector<std::string>{"Blink"});
    EXPECT_EQ(Of("Hill")[0]->TimeBegin(), TimeSpan(8, 30, 0));
    EXPECT_EQ(Of("Hill")[0]->TimeEnd(), TimeSpan(8, 30, 5));
}

TEST_F(ScheduleInfoTest, ATableOfAsManyJobsRewritesTheHeldRecordsInPlace) {
    // Copying the shared_ptr keeps hold of the record itself, whatever Read does to the list.
    const std::shared_ptr<JobInfo> held = Of("Town")[0];
    // Five rows meet five held records, so the records are reused: held, at index 0, turns from
    // Town's Breakfast into Hill's Night. Hill has rows 0, 1 and 4 of the new table, with Town's
    // two in between.
    schedule->Read(
        Grid(std::string(Header) +
             "Hill\tNight\t21:00\t03:00\nHill\tBreakfast\t06:00\t07:00\nTown\tAllDay\t00:00\t00:00\n"
             "Town\tBlink\t12:00\t12:01\nHill\tAllDay\t00:00\t00:00\n"));
    EXPECT_EQ(schedule->Schedules()[0], held) << "the same record holds the new entry";
    EXPECT_EQ(held->Location(), Location("Hill"));
    EXPECT_EQ(held->TimeBegin(), TimeSpan(21, 0, 0));
    EXPECT_EQ(held->Icon(), "moon");
    EXPECT_EQ(Names(Of("Hill")), (std::vector<std::string>{"Night", "Breakfast", "AllDay"}))
        << "a location's rows apart from each other are all its jobs, in table order";
    EXPECT_EQ(Names(Of("Town")), (std::vector<std::string>{"AllDay", "Blink"}));

    // One row against five records is not written into the old ones, so held still shows Hill and
    // not Town.
    schedule->Read(Grid(std::string(Header) + "Town\tAllDay\t00:00\t00:00\n"));
    EXPECT_EQ(schedule->Schedules().size(), 1u);
    EXPECT_EQ(held->Location(), Location("Hill")) << "a record held elsewhere stays whole when replaced";
    const ScheduleInfo::Jobs* jobs = nullptr;
    // TryGet is asked directly, because Of would turn the failure into an empty list.
    EXPECT_FALSE(schedule->TryGet(Location("Hill"), jobs));
    EXPECT_EQ(jobs, nullptr);
}

// A fetched table with a short row logs that row as an error, loads the rest and ends the wait as ready.
TEST_F(ScheduleInfoTest, AFetchedShortRowIsAnErrorForThatRowAndTheTableIsReady) {
    test::TestServices services;
    ASSERT_TRUE(services.IsRunning());
    engine::HttpClient http{frames.scheduler.MainThread()};
    // The schedule gets only the client's address, so the client has to live until the fetch is
    // over.
    schedule->SetHttpClient(&http);
    schedule->dataUrl = services.Url("/tables/example.tsv");
    services.SwitchReply("/tables/example.tsv", {{"body", std::string(Header) + "Town\tNight\n" +
                                                              "Town\tBreakfast\t07:00\t07:30\n"}});
    std::vector<bool> updates;
    // The subscription comes before FetchData so that no update is missed. updates is declared
    // first because the callback writes to it by reference, and it must outlive the subscription.
    engine::Subscription subscription =
        schedule->OnDataUpdate.Subscribe([&updates](const bool& flag) { updates.push_back(flag); });
    schedule->FetchData();
    ASSERT_TRUE(test::RunFramesUntil(frames, [&] { return !updates.empty(); }));
    EXPECT_EQ(updates, std::vector<bool>{true});
    EXPECT_TRUE(schedule->IsReady());
    // The header is row 0, so the short Night row is row 1, and its missing third cell is
    // TimeBegin.
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Row 1 has 2 cells: cell C2~(1,2) is missing"));
    EXPECT_EQ(Names(Of("Town")), std::vector<std::string>{"Breakfast"});
    EXPECT_EQ(Of("Town")[0]->TimeBegin(), TimeSpan(7, 0, 0));
}

}  // namespace
}  // namespace bw
