/*
 * Checks the schedule data in the content folder, first as data and then by running it. The
 * fixture loads ScheduleInfo once per test while a log capture is already open. One test compares
 * each listed location's jobs with JobIds::All() and looks up the texts in two languages. The
 * other builds a module tree for the town clinic, puts a ScheduleController on its root and ticks
 * it by hand for one game day, counting job events and broadcast messages.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "TestPaths.h"
#include "core/messages/BroadcastMessenger.h"
#include "core/time/TimeInfo.h"
#include "data/DataTypes.h"
#include "data/locations/LocationIds.h"
#include "data/locations/LocationLayout.h"
#include "data/locations/LocationSlot.h"
#include "data/locations/LocationTimeSlot.h"
#include "data/locations/LocationsInfo.h"
#include "data/modules/ModulesInfo.h"
#include "data/params/ParamIds.h"
#include "data/params/ParamsInfo.h"
#include "data/schedule/JobIds.h"
#include "data/schedule/ScheduleInfo.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/log/ScopedCapture.h"
#include "engine/objects/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "foundation/SingletonUtility.h"
#include "logic/locations/LocationLayoutLoader.h"
#include "logic/modules/LocationModules.h"
#include "logic/schedule/ScheduleController.h"
#include "support/LocalizationFixture.h"
#include "support/LoopFixture.h"

namespace bw {
namespace {

// The schedule that the game ships: both clinics have every job of the day, each job and income message
// has its texts, and a game day of the first clinic runs every job once and pays every hour.
class ShippedScheduleTest : public testing::Test {
protected:
    // The members are built before this body runs, so the log capture is open when the schedule
    // loads and its warnings and errors are counted. The data types have to be registered before
    // the load, since the asset database creates its objects through the same shared registry.
    ShippedScheduleTest() {
        DataTypes::Register(engine::TypeRegistry::Shared());
        schedule = assets.Load<ScheduleInfo>("Game/Data/Schedule/ScheduleInfo");
    }

    test::LoopFixture frames;
    engine::World world{frames.loop};
    engine::AssetDatabase assets{BW_CONTENT_DIR, engine::TypeRegistry::Shared()};
    SingletonUtility::Run run{world, assets};
    engine::ScopedCapture log;
    std::shared_ptr<ScheduleInfo> schedule;
};

TEST_F(ShippedScheduleTest, EveryClinicHasEveryJobWithItsTexts) {
    // Loading may give null, and the checks below dereference the schedule, so the test stops here
    // in that case.
    ASSERT_NE(schedule, nullptr);
    EXPECT_EQ(log->Count(engine::LogLevel::Warning), 0u);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0u);
    // At speed 60 a game day of 86400 s takes 86400 / 60 = 1440 real seconds, which is 24 minutes.
    EXPECT_FLOAT_EQ(schedule->TimeSpeed(), 60) << "a game day lasts 24 real minutes";
    ASSERT_EQ(JobIds::All().size(), 10u);
    // The clinics are the listed locations; the mini-game's location keeps no clock.
    const auto locations = assets.Load<LocationsInfo>("Game/Data/Locations/LocationsInfo");
    ASSERT_NE(locations, nullptr);
    for (const auto& record : locations->All()) {
        if (!record->IsListed()) continue;
        const LocationId* location = record->Id();
        const ScheduleInfo::Jobs* jobs = nullptr;
        // TryGet hands the list back through jobs, which stays null if the location is unknown.
        // The ASSERT ends the test before that pointer is used.
        ASSERT_TRUE(schedule->TryGet(location, jobs)) << location->Name();
        ASSERT_EQ(jobs->size(), JobIds::All().size()) << location->Name();
        for (size_t i = 0; i < jobs->size(); ++i) {
            // Ids are compared as pointers and by position, so a clinic must list its jobs in the
            // same order as JobIds::All(). The size check above keeps both indexes in range.
            EXPECT_EQ((*jobs)[i]->Id(), JobIds::All()[i]) << location->Name();
            EXPECT_NE((*jobs)[i]->Common(), nullptr) << (*jobs)[i]->Id()->Name();
        }
    }

    // If the file cannot be opened, nothing is copied and the localizer gets an empty string.
    std::ifstream file(std::string(BW_CONTENT_DIR) + "/Localization/general.tsv");
    std::stringstream tsv;
    tsv << file.rdbuf();
    test::LocalizationFixture texts;
    texts.StartGeneral(tsv.str());
    for (SystemLanguage language : {SystemLanguage::English, SystemLanguage::Russian}) {
        // Lookups go to the current language, so it is switched before the keys are checked. A key
        // present only in English fails in the Russian pass.
        Localizator::SetLanguage(language);
        for (const JobId* job : JobIds::All()) {
            EXPECT_TRUE(Localizator::IsLocalizable(job->ToLocalizationId())) << job->ToLocalizationId();
        }
        EXPECT_TRUE(Localizator::IsLocalizable(schedule->PositiveIncomeMessage().MessageId()));
        EXPECT_TRUE(Localizator::IsLocalizable(schedule->NegativeIncomeMessage().MessageId()));
    }
}

TEST_F(ShippedScheduleTest, ADayOfTheFirstClinicRunsEveryJobOnceAndPaysEveryHour) {
    auto params = assets.Load<ParamsInfo>("Game/Data/Params/ParamsInfo");
    auto modules = assets.Load<ModulesInfo>("Game/Data/Modules/ModulesInfo");
    auto layout = assets.Load<LocationLayout>("Game/Data/Locations/TownClinicLayout");
    auto time = assets.Load<TimeInfo>("Game/Core/TimeInfo");
    // One check for all five assets, because the code below dereferences each of them.
    ASSERT_TRUE(schedule && params && modules && layout && time);
    LocationSlot slot;
    LocationModules tree(layout->Location(), slot, *modules, *params, nullptr, nullptr);
    LocationLayoutLoader::Load(*layout, tree);
    // The root gets its soft money, starting at 0, before the clock is built on that root.
    ASSERT_TRUE(tree.RootModule().TryAddParam(ParamIds::MoneySoft(), 0));
    BroadcastMessenger<GameMessage> messages;
    int incomes = 0;
    // Each message is counted whatever it says, so the 24 expected below also means that nothing
    // else was broadcast during the day.
    messages.Listen([&incomes](const GameMessage&) { ++incomes; });
    LocationTimeSlot timeSlot;
    ScheduleController clock(*schedule, timeSlot, layout->Location(), *time, tree.RootModule(), messages,
                             0.02f);
    // The maps are declared before the subscriptions, so the handlers that hold references to them
    // are dropped first.
    std::map<std::string, int> started, finished;
    engine::Subscription onStart =
        clock.OnJobStarted.Subscribe([&started](JobController& job) { ++started[job.Info().Id()->Name()]; });
    engine::Subscription onFinish = clock.OnJobFinished.Subscribe(
        [&finished](JobController& job) { ++finished[job.Info().Id()->Name()]; });

    // The end is counted from the clock's own start, so the run covers one day wherever the clock
    // begins. The time is checked before each tick, which makes the last tick the one that reaches
    // or passes the end.
    const engine::DateTime end = clock.CurrentTime().Value() + engine::TimeSpan(1, 0, 0, 0);
    while (clock.CurrentTime().Value() < end) clock.FixedTick();
    EXPECT_EQ(incomes, 24);
    for (const JobId* job : JobIds::All()) {
        // A job that never ran has no entry, and operator[] then gives 0, so the check fails with
        // the job's name. A job started again before the day is over would give 2.
        EXPECT_EQ(started[job->Name()], 1) << job->Name();
        EXPECT_EQ(finished[job->Name()], 1) << job->Name();
    }
}

}  // namespace
}  // namespace bw
