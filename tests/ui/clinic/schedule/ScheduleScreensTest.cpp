// The HUD's clinic clock and the day's schedule screen over the first clinic, on a standing clock that the
// tests move: the list turned to the running job, the entries' styles and texts, and what the clock shows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/World.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"
#include "ui/clinic/schedule/ScheduleFixture.h"
#include "ui/clinic/schedule/ScheduleIndicator.h"
#include "ui/widgets/UiSlider.h"

namespace bw {
namespace {

using Jobs = std::vector<std::string>;

class ScheduleScreensTest : public test::ScheduleFixture {
protected:
    // Five jobs, the last one ending at midnight.
    void UseFiveJobs() {
        UseDay({{"Breakfast", "06:00", "07:00"},
                {"Pharmacy", "08:00", "09:00"},
                {"Therapist", "10:00", "11:00"},
                {"Lunch", "11:30", "12:00"},
                {"Visiting", "13:00", "23:00"}});
        for (const auto& job : schedule->Schedules()) {
            if (job->Id()->Name() == "Visiting") job->SetTimeEnd(engine::TimeSpan::FromSeconds(86400));
        }
    }
    void OpenSchedule() {
        ASSERT_TRUE(Tap("Schedule"));
        frames.RunFor(0.5);
        ASSERT_NE(Screen(), nullptr) << Errors();
    }
    JobUI& Entry(const char* job) {
        for (JobUI* entry : Screen()->Entries()) {
            if (entry->Info()->Id()->Name() == job) return *entry;
        }
        ADD_FAILURE() << job;
        return *Screen()->Entries().front();
    }
    ScheduleIndicator& Indicator() { return *world.FindComponent<ScheduleIndicator>(false); }
};

// The running third job heads the list in the active style, followed by the later jobs and then the
// earlier ones; when it ends it goes last in the normal style, and the next job to start takes the active
// style where it stands.
TEST_F(ScheduleScreensTest, TheListTurnsToTheRunningJobAndFinishedJobsGoLast) {
    UseFiveJobs();
    Start("10:15");
    OpenSchedule();
    EXPECT_EQ(Listed(), (Jobs{"Therapist*", "Lunch", "Visiting", "Breakfast", "Pharmacy"}));
    JobUI& therapist = Entry("Therapist");
    EXPECT_EQ(ElementNode(*therapist.face.Get())->GetComponent<engine::Graphic>()->color,
              therapist.styleActive.faceColor);

    SetClock("11:10");
    EXPECT_EQ(Listed(), (Jobs{"Lunch", "Visiting", "Breakfast", "Pharmacy", "Therapist"}));
    EXPECT_EQ(ElementNode(*therapist.face.Get())->GetComponent<engine::Graphic>()->color,
              therapist.styleNormal.faceColor);
    SetClock("11:40");
    EXPECT_EQ(Listed(), (Jobs{"Lunch*", "Visiting", "Breakfast", "Pharmacy", "Therapist"}));
    EXPECT_EQ(Errors(), "");
}

// Without a running job the list keeps the schedule's order; each entry is named after its job and window
// and shows its name, description and window, midnight as 00:00.
TEST_F(ScheduleScreensTest, WithoutARunningJobTheScheduleOrderAndTheEntriesTexts) {
    UseFiveJobs();
    Start("07:30");
    OpenSchedule();
    EXPECT_EQ(Listed(), (Jobs{"Breakfast", "Pharmacy", "Therapist", "Lunch", "Visiting"}));
    JobUI& visiting = Entry("Visiting");
    EXPECT_EQ(visiting.Object().Name(), "Visiting[13_00-00_00]");
    EXPECT_EQ(Read(visiting, "Face/Title"), "Visiting hours");
    EXPECT_EQ(Read(visiting, "Face/Description"), "Families come to see the patients.");
    EXPECT_EQ(Read(visiting, "Face/Time"), "13:00\n-\n00:00");
    EXPECT_EQ(visiting.icon.Get()->sprite, "job_visiting");
    EXPECT_EQ(Entry("Breakfast").Object().Name(), "Breakfast[06_00-07_00]");
    EXPECT_EQ(Errors(), "");
}

// The clock follows the location time; the job shown is the one that started last, a hidden job never
// takes its place, and a finished job stays until the next one starts; the bar follows the shown jobs.
TEST_F(ScheduleScreensTest, TheClockShowsTheTimeAndTheJobThatStartedLast) {
    UseDay({{"Therapist", "10:00", "11:00"}, {"Isolation", "10:20", "10:50"}, {"Lunch", "10:30", "12:00"}});
    Start("07:05");
    ScheduleIndicator& clock = Indicator();
    const JobId* isolation = nullptr;
    ASSERT_TRUE(JobIds::TryGet("Isolation", isolation));
    clock.hiddenJobs = {isolation};
    EXPECT_EQ(Read(clock, "Time"), "07:05");
    EXPECT_EQ(Read(clock, "Job"), "Day schedule") << "no job has started yet";
    SetClock("07:06");
    EXPECT_EQ(Read(clock, "Time"), "07:06");

    SetClock("10:05");
    EXPECT_EQ(Read(clock, "Job"), "Therapy session");
    EXPECT_EQ(clock.jobIcon.Get()->sprite, "job_therapist");
    SetClock("10:25");
    EXPECT_EQ(Read(clock, "Job"), "Therapy session") << "the sector's closing is not shown";
    EXPECT_EQ(clock.jobIcon.Get()->sprite, "job_therapist");
    SetClock("10:35");
    EXPECT_EQ(Read(clock, "Job"), "Lunch");
    EXPECT_EQ(clock.jobIcon.Get()->sprite, "job_lunch");
    SetClock("11:15");
    EXPECT_NEAR(clock.jobProgressBar.Get()->Get()->Value(), 0.5f, 1e-3) << "lunch alone is left";
    SetClock("12:30");
    EXPECT_EQ(Read(clock, "Job"), "Lunch") << "until the next job starts";

    ASSERT_TRUE(Tap("Schedule"));
    frames.RunFor(0.5);
    EXPECT_NE(Screen(), nullptr);
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace bw
