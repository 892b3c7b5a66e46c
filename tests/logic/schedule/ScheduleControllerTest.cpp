/*
 * Tests the game clock of a location: how fixed steps move the time, start and finish the jobs of
 * the schedule and pay the hourly income. Most tests write a time into `timeSlot`, make a clock
 * over it with `Clock()` and call its fixed step by hand, then compare the recorded events with
 * exact times. The slot is the saved state, so a new clock over the same slot stands for a
 * restart. Skipping only moves the time, and its effects appear with the next step. The last test
 * runs the clock together with the day cycle on the real frame loop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/messages/BroadcastMessenger.h"
#include "core/time/TimeInfo.h"
#include "data/locations/LocationTimeSlot.h"
#include "data/messages/IncomeMessage.h"
#include "data/schedule/JobIds.h"
#include "data/schedule/ScheduleInfo.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "logic/modules/ModulesTreeFixture.h"
#include "logic/schedule/DayCycleController.h"
#include "logic/schedule/ScheduleController.h"

namespace bw {
namespace {

using engine::DateTime;
using engine::TimeSpan;

// The town's clock over the module fixture's schedule (time speed 60, a new clock at 10:00; jobs Breakfast
// 08:00-09:00, Night 22:00-02:00, AllDay 00:00-00:00, Blink 10:00:00-10:00:01), with a fixed step of
// 0.02 s (1.2 game seconds), the root module's money (100) and an income generator of 50 an hour.
class ScheduleControllerTest : public test::ModulesTreeFixture {
protected:
    ScheduleControllerTest() {
        tree->RootModule().TryAddParam(Param("MoneyGeneration"), 50);
        // A message of another type fails the test and leaves the lambda at once, so `incomes`
        // holds amounts of income messages only.
        messages.Listen([this](const GameMessage& message) {
            const auto* income = dynamic_cast<const IncomeMessage*>(&message);
            ASSERT_NE(income, nullptr);
            incomes.push_back(income->Amount());
        });
    }

    ScheduleController& Clock(float fixedStep = 0.02f) {
        // The old clock is destroyed before the new one is made, so two clocks never share the
        // slot here. The job records start empty for the new clock, but `steps` and `incomes` keep
        // their content.
        clock.reset();
        clock = std::make_unique<ScheduleController>(*schedule, timeSlot, Location("Town"), timeInfo,
                                                     tree->RootModule(), messages, fixedStep);
        started.clear();
        finished.clear();
        subscriptions.clear();
        subscriptions.push_back(
            clock->OnJobStarted.Subscribe([this](JobController& job) { started.push_back(Name(job)); }));
        subscriptions.push_back(
            clock->OnJobFinished.Subscribe([this](JobController& job) { finished.push_back(Name(job)); }));
        subscriptions.push_back(
            clock->OnTimeChanged.Subscribe([this](TimeSpan step) { steps.push_back(step); }));
        return *clock;
    }
    // Calls the clock directly without the frame loop, so the number of steps is exact: each one
    // adds 1.2 game seconds at time scale 1 and the default step.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) clock->FixedTick();
    }
    // Steps until the clock reaches `time`.
    void StepTo(DateTime time) {
        while (clock->CurrentTime().Value() < time) clock->FixedTick();
    }
    static std::string Name(const JobController& job) { return job.Info().Id()->Name(); }
    // Times lie in January of year 1 with the day as the last argument, so `At(0, 0, 0, 0, 2)` is
    // the midnight that ends day 1.
    static DateTime At(int hour, int minute, int second = 0, int millisecond = 0, int day = 1) {
        return DateTime(1, 1, day, hour, minute, second) + TimeSpan(0, 0, 0, 0, millisecond);
    }
    std::vector<std::string> Active() const {
        std::vector<std::string> names;
        for (const auto& job : clock->ActiveJobs()) names.push_back(Name(*job));
        return names;
    }
    // Gives null when the job is not running, so callers use the result only while the job is
    // active.
    JobController* ActiveJob(const char* name) const {
        for (const auto& job : clock->ActiveJobs())
            if (Name(*job) == name) return job.get();
        return nullptr;
    }
    static const JobId* Job(const char* name) {
        const JobId* id = nullptr;
        EXPECT_TRUE(JobIds::TryGet(name, id)) << name;
        return id;
    }

    std::shared_ptr<ScheduleInfo> schedule = assets.Load<ScheduleInfo>("Game/Data/Schedule/ScheduleInfo");
    TimeInfo timeInfo;
    LocationTimeSlot timeSlot;
    BroadcastMessenger<GameMessage> messages;
    // The clock is declared after the slot, the time info and the messenger it works on, and the
    // subscriptions after the clock. Members are destroyed in reverse order, so the subscriptions
    // go first and the clock before the objects it uses.
    std::unique_ptr<ScheduleController> clock;
    std::vector<engine::Subscription> subscriptions;
    std::vector<std::string> started, finished;
    std::vector<TimeSpan> steps;
    std::vector<double> incomes;
};

TEST_F(ScheduleControllerTest, ANewClockStartsAtTheInitialTimeAndASavedOneResumesCutToWholeSteps) {
    EXPECT_EQ(Clock().CurrentTime().Value(), At(10, 0));
    EXPECT_EQ(clock->Schedule().size(), 4u);
    EXPECT_EQ(clock->NextIncomeTime(), At(11, 0));

    timeSlot.Time.SetValue(At(10, 0, 0, 13));
    EXPECT_EQ(Clock().CurrentTime().Value(), At(10, 0)) << "10:00:00.013 is cut to a whole 0.02 s step";
    timeSlot.Time.SetValue(At(10, 0, 0, 13));
    // With a step of 5 ms, 13 ms hold two whole steps, so the time is cut to 10 ms. With the
    // default 20 ms not even one fits, which gave 0 above.
    EXPECT_EQ(Clock(0.005f).CurrentTime().Value(), At(10, 0, 0, 10));

    // The time is on day 7, which shows that the date is kept along with the time of day. Three
    // steps of 1.2 s add 3.6 s, and the slot is read directly to prove that stepping saves the
    // time.
    timeSlot.Time.SetValue(At(9, 0, 0, 0, 7));
    Clock();
    Steps(3);
    EXPECT_EQ(timeSlot.Time.Value(), At(9, 0, 3, 600, 7)) << "three steps of 1.2 game seconds, saved";
    EXPECT_EQ(steps, std::vector<TimeSpan>(3, TimeSpan(0, 0, 0, 1, 200)));
}

TEST_F(ScheduleControllerTest, JobsStartAdvanceAndFinishAtTheirTimesAlsoOverMidnight) {
    timeSlot.Time.SetValue(At(21, 0));
    Clock();
    Steps(1);
    EXPECT_EQ(started, std::vector<std::string>{"AllDay"})
        << "a job of equal bounds starts on the first step";
    StepTo(At(23, 0));
    EXPECT_EQ(started, (std::vector<std::string>{"AllDay", "Night"}));
    // Night lasts four hours from 22:00, so 23:00 is one hour in: 1 / 4 = 0.25.
    EXPECT_NEAR(ActiveJob("Night")->Progress().Value(), 0.25f, 1e-3);

    std::vector<float> progress;
    // The recorded values must never fall. Progress taken from the time of day alone would drop at
    // midnight, where 22:00 is suddenly later than the clock.
    engine::Subscription watch = ActiveJob("Night")->Progress().OnChanged().Subscribe(
        [&progress](const float& value) { progress.push_back(value); });
    StepTo(At(0, 0, 0, 0, 2));
    EXPECT_NEAR(ActiveJob("Night")->Progress().Value(), 0.5f, 1e-3) << "halfway at midnight";
    StepTo(At(1, 0, 0, 0, 2));
    EXPECT_EQ(Active(), (std::vector<std::string>{"AllDay", "Night"}));
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_TRUE(finished.empty());

    StepTo(At(2, 0, 0, 0, 2));
    EXPECT_EQ(finished, std::vector<std::string>{"Night"});
    EXPECT_EQ(Active(), std::vector<std::string>{"AllDay"});
    StepTo(At(9, 0, 0, 0, 2));
    EXPECT_EQ(started, (std::vector<std::string>{"AllDay", "Night", "Breakfast"}));
    EXPECT_EQ(finished, (std::vector<std::string>{"Night", "Breakfast"}));
    EXPECT_LT(progress.back(), 1.0f) << "a finished job keeps the progress of its last step";

    // By now a full day has passed since the first step, including midnight, where both bounds of
    // the all-day job lie.
    StepTo(At(21, 0, 0, 0, 2));
    EXPECT_EQ(std::ranges::count(finished, "AllDay"), 0) << "the all-day job never finishes";
}

TEST_F(ScheduleControllerTest, AJobWhoseWindowLiesBetweenTwoStepsNeverStarts) {
    // One step leads from 09:59:59.900 to 10:00:01.100. The job's window ends at 10:00:01, so no
    // step ever sees the clock inside it and the job is passed over.
    timeSlot.Time.SetValue(At(9, 59, 59, 900));
    Clock();
    Steps(1);
    EXPECT_EQ(clock->CurrentTime().Value(), At(10, 0, 1, 100));
    Steps(10);
    EXPECT_EQ(started, std::vector<std::string>{"AllDay"});

    // From 09:59:59.500 the first step lands on 10:00:00.700, inside the window, and the second on
    // 10:00:01.900, past its end.
    timeSlot.Time.SetValue(At(9, 59, 59, 500));
    Clock();
    Steps(1);
    EXPECT_EQ(started, (std::vector<std::string>{"AllDay", "Blink"})) << "a step inside the window starts it";
    Steps(1);
    EXPECT_EQ(finished, std::vector<std::string>{"Blink"});
}

TEST_F(ScheduleControllerTest, TheFirstIncomeIsAlignedAndLaterOnesFollowThePayingStep) {
    timeSlot.Time.SetValue(At(10, 17, 25, 500));
    Clock();
    // The first payment is moved to the full hour, but the fraction of the second stays:
    // 10:17:25.500 gives 11:00:00.500.
    EXPECT_EQ(clock->NextIncomeTime(), At(11, 0, 0, 500));
    // The skip lands exactly on the due time. The payment comes with the next step, and the
    // following one is due an hour after that step, at 12:00:01.700, not an hour after the planned
    // 11:00:00.500.
    clock->Skip(At(11, 0, 0, 500) - clock->CurrentTime().Value());
    EXPECT_TRUE(incomes.empty()) << "a skip pays nothing by itself";
    Steps(1);
    EXPECT_EQ(clock->CurrentTime().Value(), At(11, 0, 1, 700));
    EXPECT_EQ(clock->NextIncomeTime(), At(12, 0, 1, 700));
    EXPECT_EQ(incomes, std::vector<double>{50});
    EXPECT_DOUBLE_EQ(Money(), 150);
    EXPECT_EQ(schedule->PositiveIncomeMessage().Amount(), 50);

    // A step that passes several income moments pays one.
    clock->Skip(TimeSpan(5, 0, 0));
    // The skip led to 16:00:01.700, past the payment due at 12:00:01.700 and several hours beyond
    // it. The missed hours are not made up: the balance goes from 150 to 200 only.
    Steps(1);
    EXPECT_EQ(incomes.size(), 2u);
    EXPECT_EQ(clock->NextIncomeTime(), clock->CurrentTime().Value() + TimeSpan(1, 0, 0));
    // A hundred steps are 120 game seconds, far less than the hour until the next payment.
    Steps(100);
    EXPECT_EQ(incomes.size(), 2u);
    EXPECT_DOUBLE_EQ(Money(), 200);
}

TEST_F(ScheduleControllerTest, TheFirstIncomeMomentEndsTheSlotOfThePeriod) {
    struct Case {
        const char* name;
        DateTime time;
        TimeSpan period;
        DateTime first;
    };
    // The period divides the time into slots, and the first payment is at the end of the current
    // one. For 15 minutes, 10:17 lies in the slot from 10:15 to 10:30; 10:15 itself opens that
    // slot, so it also waits until 10:30.
    const Case cases[] = {
        {"an hour", At(10, 17, 25, 500), TimeSpan(1, 0, 0), At(11, 0, 0, 500)},
        {"15 minutes", At(10, 17), TimeSpan(0, 15, 0), At(10, 30)},
        {"15 minutes from a slot's start", At(10, 15), TimeSpan(0, 15, 0), At(10, 30)},
        {"a day", At(10, 17, 25, 250), TimeSpan(1, 0, 0, 0), At(0, 0, 0, 250, 2)},
        {"two hours from the hour", At(10, 17), TimeSpan(2, 0, 0), At(12, 0)},
        {"30 seconds", At(10, 17, 40), TimeSpan(0, 0, 30), At(10, 0, 30)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScheduleController::FirstIncomeTime(c.time, c.period), c.first) << c.name;
    }
    timeInfo.SetSoftIntervalPeriod(7.5);
    timeSlot.Time.SetValue(At(10, 17));
    Clock();
    EXPECT_EQ(clock->NextIncomeTime(), At(10, 30));
    // From 10:17 it takes 650 steps of 1.2 s, which land exactly on 10:30. Reaching the moment is
    // enough for the payment: 50 * 15 / 60 = 12.5.
    StepTo(At(10, 30));
    EXPECT_EQ(incomes, std::vector<double>{12.5}) << "a quarter of the hourly income";
}

TEST_F(ScheduleControllerTest, AStoppedClockChangesNothingButStillTellsEveryStep) {
    // One step crosses 11:00:00 and pays, so the test starts with one income and a running job.
    // Both must stay as they are while the clock stands still.
    timeSlot.Time.SetValue(At(10, 59, 59));
    Clock();
    Steps(1);
    ASSERT_EQ(incomes.size(), 1u);
    clock->SetTimeScale(0);
    const DateTime stopped = clock->CurrentTime().Value();
    steps.clear();
    started.clear();
    Steps(100);
    EXPECT_EQ(clock->CurrentTime().Value(), stopped);
    EXPECT_EQ(incomes.size(), 1u);
    EXPECT_TRUE(started.empty() && finished.empty());
    // Listeners are still called on every step, with a length of zero, so they can go on working
    // while the game time is stopped.
    EXPECT_EQ(steps, std::vector<TimeSpan>(100, TimeSpan::Zero()));
    // At scale 0 no real time is long enough for a minute of game time, hence the largest value. A
    // span of zero needs no time at all and stays zero.
    EXPECT_EQ(clock->ToRealTime(TimeSpan(0, 1, 0)), TimeSpan::MaxValue());
    EXPECT_EQ(clock->ToRealTime(TimeSpan::Zero()), TimeSpan::Zero());

    clock->SetTimeScale(2);
    // At scale 2 a real second is 60 * 2 = 120 game seconds, so two game minutes take one second,
    // and the conversion back agrees.
    EXPECT_EQ(clock->ToRealTime(TimeSpan(0, 2, 0)), TimeSpan(0, 0, 1));
    EXPECT_EQ(clock->FromRealTime(TimeSpan(0, 0, 1)), TimeSpan(0, 2, 0));
    EXPECT_FLOAT_EQ(clock->ToRealSeconds(120), 1);
    Steps(1);
    EXPECT_EQ(steps.back(), TimeSpan(0, 0, 0, 2, 400));
}

TEST_F(ScheduleControllerTest, ARestartStartsTheActiveJobsAgainAndTheClockResumes) {
    timeSlot.Time.SetValue(At(8, 30));
    Clock();
    Steps(10);
    EXPECT_EQ(started, (std::vector<std::string>{"Breakfast", "AllDay"}));
    const DateTime saved = timeSlot.Time.Value();

    Clock();  // the location scope is made again over the same slot
    // Only the time comes back from the slot. The jobs are found again by the first step, which
    // sends their start events once more, so listeners must cope with a repeated start.
    EXPECT_TRUE(clock->ActiveJobs().empty()) << "active jobs are not saved";
    EXPECT_EQ(clock->CurrentTime().Value(), saved);
    Steps(1);
    EXPECT_EQ(started, (std::vector<std::string>{"Breakfast", "AllDay"}));
    EXPECT_EQ(clock->CurrentTime().Value(), saved + TimeSpan(0, 0, 0, 1, 200));
    // The step that starts a job does not compute its progress, even when the job begins in the
    // middle of its window.
    EXPECT_FLOAT_EQ(ActiveJob("Breakfast")->Progress().Value(), 0) << "a started job begins at 0";
    Steps(1);
    // The second step takes the progress from the clock: 12 steps after 08:30 it is 08:30:14.4,
    // and 1814.4 / 3600 is about 0.504.
    EXPECT_NEAR(ActiveJob("Breakfast")->Progress().Value(), 0.5f, 0.01f);
}

TEST_F(ScheduleControllerTest, AFailingJobListenerIsLoggedAndTheOtherJobsGoOn) {
    // Two steps cover a whole short life of the job: the first reaches 08:59:59.2 and starts
    // Breakfast, the second reaches 09:00:00.4 and finishes it.
    timeSlot.Time.SetValue(At(8, 59, 58));
    Clock();
    engine::Subscription failing = clock->OnJobStarted.Subscribe([](JobController& job) {
        if (job.Info().Id()->Name() == "Breakfast") throw std::runtime_error("breakfast burnt");
    });
    engine::Subscription failingFinish =
        clock->OnJobFinished.Subscribe([](JobController&) { throw std::runtime_error("no dishes"); });
    Steps(1);
    // Breakfast comes before AllDay, so the exception is thrown while another job still has to
    // start. Both must be active afterwards, and the error goes to the log instead of leaving the
    // step.
    EXPECT_EQ(Active(), (std::vector<std::string>{"Breakfast", "AllDay"}));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Exception, "breakfast burnt"));
    Steps(1);
    EXPECT_EQ(finished, std::vector<std::string>{"Breakfast"});
    EXPECT_TRUE(log->Contains(engine::LogLevel::Exception, "no dishes"));
    // The finish listener failed too. If the job stayed in the active list because of that, these
    // steps would finish it again and again.
    Steps(10);
    EXPECT_EQ(finished, std::vector<std::string>{"Breakfast"})
        << "a job finishes once even when a listener fails";
    EXPECT_EQ(Active(), std::vector<std::string>{"AllDay"});
}

TEST_F(ScheduleControllerTest, WithoutMoneyOrGeneratorTheIncomeStepDoesNothing) {
    LocationSlot otherSlot;
    // The constructor adds the generator to `tree` only, so this second town has money but no
    // MoneyGeneration.
    auto bare = MakeTown(otherSlot);
    timeSlot.Time.SetValue(At(10, 59, 59));
    ScheduleController noGenerator(*schedule, timeSlot, Location("Town"), timeInfo, bare->RootModule(),
                                   messages, 0.02f);
    // This step crosses 11:00 and the income is due, yet without a generator there is no message,
    // no change of the 100 and no warning in the log.
    noGenerator.FixedTick();
    EXPECT_TRUE(incomes.empty());
    IParam* money = nullptr;
    ASSERT_TRUE(bare->RootModule().TryGetParam(Param("MoneySoft"), money));
    EXPECT_DOUBLE_EQ(money->Value(), 100);
    EXPECT_FALSE(log->Contains(engine::LogLevel::Warning, "ScheduleController"));
}

TEST_F(ScheduleControllerTest, TheNextJobTimeIsTodaysBeginOrTomorrowsOnceItPassed) {
    timeSlot.Time.SetValue(At(7, 0, 0, 0, 3));
    Clock();
    EXPECT_EQ(clock->GetNextJobTime(Job("Breakfast")), At(8, 0, 0, 0, 3));
    EXPECT_EQ(clock->GetNextJobTime(Job("Blink")), At(10, 0, 0, 0, 3));
    // The skip leads to 08:00:01, just past the begin of Breakfast, so its next time moves to day
    // 4 although the job's window is still open.
    clock->Skip(TimeSpan(1, 0, 1));
    EXPECT_EQ(clock->GetNextJobTime(Job("Breakfast")), At(8, 0, 0, 0, 4));
    // A null id gives the largest time, the same answer as for a job that the location does not
    // have.
    EXPECT_EQ(clock->GetNextJobTime(nullptr), DateTime::MaxValue());

    timeSlot.Time.SetValue(At(7, 0));
    // The schedule is chosen by the location: the same schedule data give four jobs for the town
    // and one for the hill.
    ScheduleController hill(*schedule, timeSlot, Location("Hill"), timeInfo, tree->RootModule(), messages,
                            0.02f);
    EXPECT_EQ(hill.Schedule().size(), 1u);
    EXPECT_EQ(hill.GetNextJobTime(Job("Night")), DateTime::MaxValue()) << "the hill has no night job";
}

// What the location scope does: the clock and the day cycle as entry points of one scope, called every
// fixed step of the frame loop in registration order.
class FixedActivity final : public ILocationActivity {
public:
    bool IsActive() const override { return active; }
    Event<bool>& OnActivated() override { return activated; }
    // The test sets this field directly and `OnActivated` is not raised, so the day cycle can
    // notice the change only by asking `IsActive` on its steps.
    bool active = false;

private:
    Event<bool> activated;
};

TEST_F(ScheduleControllerTest, TheClockAndTheDayCycleRunOnTheFixedStepsOfTheirScope) {
    FixedActivity activity;
    engine::ContainerBuilder builder;
    // The clock is registered before the day cycle. As the steps run in this order, the day cycle
    // sees the time of the current step and not that of the step before.
    builder.RegisterEntryPoint<ScheduleController>([this](engine::Container&) {
        return std::make_unique<ScheduleController>(*schedule, timeSlot, Location("Town"), timeInfo,
                                                    tree->RootModule(), messages,
                                                    static_cast<float>(frames.loop.GetTime().FixedDelta()));
    });
    builder.RegisterEntryPoint<DayCycleController>([&activity](engine::Container& container) {
        return std::make_unique<DayCycleController>(container.Resolve<ScheduleController>(), activity);
    });
    auto scope = builder.Build("LocationScope", nullptr, &frames.loop);
    auto& scoped = scope->Resolve<ScheduleController>();
    auto& day = scope->Resolve<DayCycleController>();
    int ticks = 0;
    // The exact number of fixed steps in a second of frames is not assumed. They are counted here,
    // and the expected time is worked out from the count with 1200 ms for each.
    engine::Subscription counter = scoped.OnTimeChanged.Subscribe([&ticks](TimeSpan) { ++ticks; });
    std::vector<float> seconds;
    engine::Subscription watch =
        day.OnDayProgressChanged.Subscribe([&seconds](float, float second) { seconds.push_back(second); });

    frames.RunFor(1, 0.02);  // while the location is in the background
    ASSERT_GT(ticks, 40);
    EXPECT_EQ(scoped.CurrentTime().Value(), At(10, 0) + TimeSpan::FromMilliseconds(1200.0 * ticks));
    EXPECT_FLOAT_EQ(day.DayProgress(), 0) << "the day cycle waits for the location to be shown";
    EXPECT_TRUE(seconds.empty());

    activity.active = true;
    // A single frame need not contain a fixed step, so up to five frames are run until the day
    // cycle reports for the first time.
    for (int i = 0; i < 5 && seconds.empty(); ++i) frames.Frame(0.02);
    ASSERT_FALSE(seconds.empty());
    const auto now = static_cast<float>(scoped.CurrentTime().Value().TimeOfDay().TotalSeconds());
    EXPECT_FLOAT_EQ(seconds.back(), now) << "the day cycle runs after the clock's step";
    // The progress is the share of the day's 86400 seconds, so 10:00, which is second 36000, would
    // give about 0.417.
    EXPECT_FLOAT_EQ(day.DayProgress(), now / 86400);

    // This one is made by hand outside the scope and is never stepped, so its value can only come
    // from its construction.
    DayCycleController made(scoped, activity);
    EXPECT_FLOAT_EQ(made.DayProgress(), day.DayProgress()) << "computed once when made";
}

}  // namespace
}  // namespace bw
