/*
 * Makes the clinic's controllers act and reads the toasts and sounds the HUD gives in answer. The
 * constructor loads the words, provides the tween manager and sets locationRows, which registers
 * the records and installs the wanted rows into a location's container. After StartUi a test
 * resolves a controller from Location(), uses it, runs a frame and compares Toasts() and Sounds().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "data/location_events/LocationEventConsequenceInfo.h"
#include "data/schedule/ScheduleInfo.h"
#include "data/supplies/NecessitiesInfo.h"
#include "data/units/UnitIds.h"
#include "data/units/UnitsInfo.h"
#include "data/units/UnitsSlot.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "logic/location_events/BalanceFineExecutor.h"
#include "logic/location_events/LocationEventResults.h"
#include "logic/schedule/ScheduleController.h"
#include "logic/startup/LocationScope.h"
#include "logic/units/UnitsController.h"
#include "ui/params/ParamsUITargetProvider.h"
#include "ui/settings/SettingsFixture.h"

using namespace bw;

namespace {

// The shipped HUD over the first clinic's scope with the game's own rows of the messenger and of the
// three controllers that send to it, in the shipped words.
class HudToastsTest : public test::SettingsFixture {
protected:
    HudToastsTest() {
        std::ifstream file(std::string(BW_CONTENT_DIR) + "/Localization/general.tsv");
        std::stringstream general;
        general << file.rdbuf();
        StartGeneral(general.str());
        provided.push_back(world.Services().Provide(tweens));
        // Stored for later: the lambda holds `this` and reads the fixture's records when it is
        // called, so they must still be alive whenever a location is built.
        locationRows = [this](engine::ContainerBuilder& builder, LocationController& location) {
            builder.RegisterInstance(*schedule);
            builder.RegisterInstance(timeInfo);
            builder.RegisterInstance(frames.loop);
            builder.RegisterInstance(*units);
            builder.RegisterInstance(unitsSlot);
            builder.RegisterInstance(*needs);
            const int wanted[] = {LocationScope::GameMessagesRow, LocationScope::ScheduleControllerRow,
                                  LocationScope::UnitsControllerRow, LocationScope::BalanceFineExecutorRow};
            // The loop goes over the game's own rows and not over `wanted`, so they are installed
            // in the game's order, whatever the order of the numbers above.
            for (const LocationScope::Row& row : LocationScope::Rows()) {
                if (std::find(std::begin(wanted), std::end(wanted), row.number) != std::end(wanted))
                    row.install(builder, location);
            }
        };
    }
    // The location's controllers end while the records they read are still here.
    ~HudToastsTest() override {
        // A derived class's members are destroyed before its base's, so without this body the
        // schedule, the units and the tweens would go while the inherited `shown` still held a
        // container that refers to them. The closing frame also runs while they are alive.
        shown->Scope().GetContainer()->Dispose();
        shown.reset();
        frames.Frame();
    }
    engine::Container& Location() { return *shown->Scope().GetContainer(); }

    // What the toasts of the HUD read, as the player reads it, top first.
    std::vector<std::string> Toasts() {
        std::vector<std::string> read;
        engine::UiNode* list = screen.ui.Find("Messages");
        if (!list) return read;
        for (const auto& toast : list->Children()) {
            // A toast whose destruction is requested can still be among the children, so it is
            // skipped, as are inactive ones.
            if (toast->IsDestroyRequested() || !toast->IsActiveSelf()) continue;
            engine::UiNode* text = toast->Find("Text");
            engine::Text* label = text ? text->GetComponent<engine::Text>() : nullptr;
            // A toast without a label still adds an empty string, so the size stays the number of
            // visible toasts.
            read.push_back(label ? label->PlainText() : std::string());
        }
        return read;
    }
    std::shared_ptr<ScheduleInfo> schedule = assets.Load<ScheduleInfo>("Game/Data/Schedule/ScheduleInfo");
    std::shared_ptr<UnitsInfo> units = assets.Load<UnitsInfo>("Game/Data/Units/UnitsInfo");
    std::shared_ptr<NecessitiesInfo> needs =
        assets.Load<NecessitiesInfo>("Game/Data/Necessities/NecessitiesInfo");
    UnitsSlot unitsSlot;
    engine::TweenManager tweens{frames.loop};

    std::vector<std::string> Sounds() {
        std::vector<std::string> names;
        const std::vector<engine::AudioSource*> loops = audioController->LoopSources();
        for (engine::AudioSource* source : audioController->SoundSources()) {
            // Sources that are also listed as loops are left out, so a running loop does not
            // change the number of sounds.
            if (source->IsPlaying() && std::find(loops.begin(), loops.end(), source) == loops.end())
                names.push_back(source->Name());
        }
        return names;
    }
};

TEST_F(HudToastsTest, TheHudsCrystalsAreTheTargetOfFlyingCrystals) {
    StartUi();
    // The provider is resolved from the container of the UI's own scope, which sits below the
    // location's object, and not from Location().
    auto* ui = shown->Scope().Object().GetComponentInChildren<UIScope>();
    ASSERT_NE(ui, nullptr);
    auto* targets = ui->GetContainer()->TryResolve<ParamsUITargetProvider>();
    ASSERT_NE(targets, nullptr) << "the UI scope gives its screens the target provider";
    engine::UiElement* crystals = targets->GetTarget("MoneyHard").Get();
    ASSERT_NE(crystals, nullptr);
    EXPECT_EQ(crystals->Object().Name(), "Crystals");
}

TEST_F(HudToastsTest, TheClinicsIncomeAdmissionsDischargesAndFinesShowAsToastsWithTheirSound) {
    StartUi();
    ASSERT_EQ(Names(), std::vector<std::string>{"HUD(0)"});
    ASSERT_TRUE(Toasts().empty());

    auto& clock = Location().Resolve<ScheduleController>();
    // Skips just the time left until the next income, so that one falls due.
    clock.Skip(clock.NextIncomeTime() - clock.CurrentTime().Value());
    frames.Frame();
    ASSERT_EQ(Toasts().size(), 1u) << "the clock's income";
    EXPECT_EQ(Sounds(), std::vector<std::string>{"coin"});
    clock.SetTimeScale(0);  // no further incomes

    auto& people = Location().Resolve<UnitsController>();
    const UnitId* guest = nullptr;
    ASSERT_TRUE(UnitIds::TryGet("Guest", guest));
    UnitController* patient = people.Add(guest, false);
    ASSERT_NE(patient, nullptr);
    // No frame runs between here and the fine, so admission, discharge and fine are all picked up
    // by the same later frame; the toasts must still keep the order of the calls.
    people.Persist(*patient);
    people.Unpersist(*patient, false);

    auto fine = assets.Load<LocationEventConsequenceInfo>("Game/Data/LocationEvents/Consequences/FloodFine");
    ASSERT_TRUE(fine);
    ConsequenceResult result;
    Location().Resolve<BalanceFineExecutor>().Apply(
        *fine, LocationEventConditionResultData({}, nullptr, nullptr, nullptr), result);
    // The executor leaves actions in `result` for the moment the message closes; the test runs
    // them itself in place of that closing.
    for (const auto& action : result.AfterMessageClose()) action();
    frames.Frame();

    const std::vector<std::string> read = Toasts();
    // An ASSERT, since the checks below index up to 3. Entry 0 is the income toast, which must
    // still be on show.
    ASSERT_EQ(read.size(), 4u);
    EXPECT_NE(read[1].find("Patient admitted"), std::string::npos) << read[1];
    EXPECT_NE(read[2].find("Patient discharged"), std::string::npos) << read[2];
    EXPECT_FALSE(read[3].empty()) << "the fine";
    EXPECT_EQ(Sounds().size(), 4u) << "each with its sound";

    frames.RunFor(12);
    EXPECT_TRUE(Toasts().empty()) << "all gone after their show time";
    // The fine is written off through the trade, which has no trader of the clinic's money without a scene.
    std::istringstream errors(Errors());
    // Only errors with this phrase are accepted. ADD_FAILURE does not end the loop, so each other
    // error is reported on its own.
    for (std::string line; std::getline(errors, line);) {
        if (!line.empty() && line.find("is not available") == std::string::npos) ADD_FAILURE() << line;
    }
}

}  // namespace
