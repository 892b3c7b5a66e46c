/*
 * Checks the needs screen opened from the HUD: the danger bar, the patients' capacity, a panel of
 * bars per group with patients, and the hearse's countdown. Tests set needs on the units or move
 * the clinic's clock, then read the widgets back. Group needs are derived from those of the units,
 * so SetNeeds() updates them before the bar is read. Two tests build a widget by hand in a child
 * scope, which lets them choose the patient or the params table it is given.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <variant>

#include "data/params/ParamsInfo.h"
#include "engine/assets/Template.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "scene/units/FatalUnitsRemovalView.h"
#include "ui/clinic/NecessityUI.h"
#include "ui/clinic/SlideTimerUI.h"
#include "ui/clinic/patients/FatalUnitsRemovalUI.h"
#include "ui/clinic/patients/PatientsFixture.h"
#include "ui/clinic/patients/UnitNecessities.h"
#include "ui/clinic/patients/UnitsNecessitiesModal.h"
#include "ui/clinic/patients/UnitsNecessitiesPanel.h"
#include "ui/layout/ElementNode.h"
#include "ui/widgets/UiLocalizeText.h"
#include "ui/widgets/UiSlider.h"

using namespace bw;

namespace {

class NeedsScreenTest : public test::PatientsFixture {
protected:
    // Goes through the HUD's button as a player would. A failed tap is recorded but does not stop
    // the test, so callers check the result for null.
    UnitsNecessitiesModal* Open() {
        EXPECT_TRUE(Tap("Needs")) << "the HUD's needs button";
        frames.Frame();
        return Top<UnitsNecessitiesModal>();
    }
    engine::Slider& Danger(UnitsNecessitiesModal& screen) { return *screen.totalNecessity.Get()->Get(); }
    std::string Read(const engine::Component& screen, const char* part) {
        engine::SceneObject* object = screen.Object().Find(part);
        engine::UiNode* node = object ? ElementNode(*object) : nullptr;
        const auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        return text ? text->PlainText() : std::string();
    }
    // Sets the three needs of the unit, then recomputes the group needs by hand, so that the
    // danger bar can be read at once without running the clock.
    void SetNeeds(UnitController& unit, double value) {
        for (const char* need : {"Hunger", "Hygiene", "Sickness"}) Need(unit, need).SetValue(value);
        for (const auto& [group, need] : Needs().GroupNecessitiesList()) need->Update();
    }
};

TEST_F(NeedsScreenTest, WithoutRegisteredPatientsThereIsNoPanelYetTheDangerBarCountsTheGroup) {
    Profiles();
    Needs();
    UnitsNecessitiesModal* screen = Open();
    ASSERT_NE(screen, nullptr) << Errors();
    EXPECT_EQ(screen->PanelsCount(), 0u);
    // Infinity is the neutral start for a minimum. If there were no groups it would stay, and the
    // clamp below would turn the expected value into the critical one, an empty bar.
    double lowest = std::numeric_limits<double>::infinity();
    for (const auto& [group, need] : Needs().GroupNecessitiesList()) lowest = std::min(lowest, need->Value());
    const float critical = Needs().Info().CriticalValue();
    const float max = Needs().Info().Range().max;
    // The bar runs against the need: the lower the worst group, the higher the danger. With a
    // critical value of 30 and a maximum of 100, for example, a lowest need of 100 gives 30
    // (empty), 30 gives 100 (full), and 5 gives 125, which is clamped to 100.
    EXPECT_FLOAT_EQ(Danger(*screen).Value(),
                    std::clamp(static_cast<float>(critical + max - lowest), critical, max));
    // Nobody is registered, so the count is 0; the capacity is asked of the controller and not
    // written out, so a change in the clinic's data does not break the test.
    EXPECT_EQ(Read(*screen, "Panel/Capacity"),
              "Patients: 0/" + std::to_string(Units().GetCapacity(Group("Guests"))));
    EXPECT_EQ(Errors(), "");
}

TEST_F(NeedsScreenTest, AGroupWithPatientsHasItsPanelOfBarsAndTheDangerFollowsTheWorstGroup) {
    Profiles();
    UnitView* patient = Admit("Guest");
    ASSERT_NE(patient, nullptr) << Errors();
    UnitsNecessitiesModal* screen = Open();
    ASSERT_NE(screen, nullptr) << Errors();
    ASSERT_EQ(screen->PanelsCount(), 1u);
    auto* panel = screen->panelsPlace.Get()->Object().GetComponentInChildren<UnitsNecessitiesPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->BarsCount(), 3u) << "hunger, hygiene, sickness";
    EXPECT_EQ(Read(*panel, "Title"), "Patients");
    EXPECT_EQ(Read(*screen, "Panel/Capacity"),
              "Patients: 1/" + std::to_string(Units().GetCapacity(Group("Guests"))));

    struct Case {
        const char* name;
        double needs;
        float danger;
    };
    const float critical = Needs().Info().CriticalValue();
    // The expected values are fractions of the bar between the critical value and the maximum. The
    // last case needs a critical value above 5 to mean anything: it checks that the bar stops at
    // full.
    const Case cases[] = {{"all at the maximum: empty", 100, 0},
                          {"at the critical value: full", critical, 1},
                          {"below it: still full", 5, 1}};
    for (const Case& c : cases) {
        SetNeeds(*patient->Unit(), c.needs);
        EXPECT_FLOAT_EQ(Danger(*screen).NormalizedValue(), c.danger) << c.name;
    }
    EXPECT_EQ(Errors(), "");
}

TEST_F(NeedsScreenTest, TheHearsesCountdownShowsTheTimeLeftAndNothingOnceItIsPast) {
    Profiles();
    UnitsNecessitiesModal* screen = Open();
    ASSERT_NE(screen, nullptr) << Errors();
    auto& countdown = *screen->Object().GetComponentInChildren<FatalUnitsRemovalUI>();
    auto& timer = *countdown.Object().GetComponent<SlideTimerUI>();
    const FatalUnitsRemovalView* hearse = nullptr;
    // The hearse belongs to the clinic's scene and not to the screen, so it is looked up from the
    // scene's roots.
    for (engine::SceneObject* root : scene->Roots())
        if (!hearse) hearse = root->GetComponentInChildren<FatalUnitsRemovalView>();
    ASSERT_NE(hearse, nullptr);
    auto& clock = shown->Location().Slot().TimeSlot().Time;
    struct Case {
        const char* name;
        engine::TimeSpan before;
        const char* shows;
    };
    // The span is the time left before the arrival, and a negative one puts the clock after it.
    // The text holds hours and minutes: 2 min 30 s reads 00:02, with the seconds cut off and not
    // rounded up, and an hour past reads 00:00 instead of a negative time.
    const Case cases[] = {{"two minutes to go", engine::TimeSpan(0, 2, 30), "00:02"},
                          {"an hour past", engine::TimeSpan(-1, 0, 0), "00:00"}};
    for (const Case& c : cases) {
        clock.SetValue(hearse->NextArriveTime() - c.before);
        // Called directly so that the countdown refreshes without waiting for the clock; the
        // argument is left at its default, as the expected texts follow from the clock set above.
        countdown.SetCurrentTime({});
        // Reads the argument handed to the localized label and not the finished text, so the
        // wording around the time does not matter.
        const auto& arguments = timer.timerLabel.Get()->Get()->Arguments();
        ASSERT_FALSE(arguments.empty()) << c.name;
        EXPECT_EQ(std::get<std::string>(arguments.at(0).Get()), c.shows) << c.name;
    }
}

TEST_F(NeedsScreenTest, APatientsNeedListHasABarPerNeedFollowingItsValue) {
    Profiles();
    UnitView* patient = Admit("Guest");
    ASSERT_NE(patient, nullptr) << Errors();
    // The child scope adds this one patient to what the screens' container offers, and the list
    // injected from it shows that patient's needs.
    auto scope = Ui().CreateChild(
        "Patient", [patient](engine::ContainerBuilder& builder) { builder.RegisterInstance(*patient); });
    engine::SceneObject& list = world.CreateObject("Needs", &Overlays().Object());
    list.AddComponent<engine::UiElement>();
    auto& needs = list.AddComponent<UnitNecessities>();
    needs.necessitiesPlace = engine::Handle<engine::UiElement>(engine::UiElement::Of(list));
    needs.necessityTemplate = assets.LoadTemplate("Game/UI/Clinic/NecessityBar");
    scope->InjectObject(list);
    frames.Frame();
    const std::vector<NecessityUI*> bars = list.GetComponentsInChildren<NecessityUI>();
    ASSERT_EQ(bars.size(), 3u) << "hunger, hygiene, sickness";
    for (const char* need : {"Hunger", "Hygiene", "Sickness"}) Need(*patient->Unit(), need).SetValue(40);
    // No frame runs between the change and this check, so the bars have to follow the value as it
    // is set.
    for (NecessityUI* bar : bars) EXPECT_FLOAT_EQ(bar->bar.Get()->Get()->Value(), 40);
    world.Destroy(list);
    frames.Frame();
}

// A group's panel over a params table without the needs' records: the first need ends its bars there,
// logged with the group and the param, and the screen stays usable.
TEST_F(NeedsScreenTest, ANeedWithoutAParamRecordEndsThePanelsBarsLogged) {
    Profiles();
    ASSERT_NE(Admit("Guest"), nullptr) << Errors();
    UnitsNecessitiesModal* screen = Open();
    ASSERT_NE(screen, nullptr) << Errors();
    ASSERT_FALSE(Needs().GroupNecessitiesList().empty());
    const auto& [group, need] = *Needs().GroupNecessitiesList().begin();
    // Declared before the scope that registers it, so it is also destroyed after it.
    ParamsInfo empty;
    auto scope = Ui().CreateChild("NoParams", [&](engine::ContainerBuilder& builder) {
        builder.RegisterInstance(const_cast<UnitsGroup&>(*group));
        builder.RegisterInstance(*need);
        builder.RegisterInstance(empty);
    });
    // A second panel from the screen's own template, put beside the shipped one but injected from
    // the scope with the empty table.
    engine::SceneObject* copy =
        screen->panelTemplate->Instantiate(world, &screen->panelsPlace.Get()->Object());
    ASSERT_NE(copy, nullptr);
    scope->InjectObject(*copy);
    frames.Frame();
    auto* panel = copy->GetComponent<UnitsNecessitiesPanel>();
    ASSERT_NE(panel, nullptr);
    // The panel object itself survives; it merely holds no bars, since the first need already
    // lacks its record.
    EXPECT_EQ(panel->BarsCount(), 0u);
    EXPECT_NE(Errors().find("The needs panel of " + group->Name() + " has a need without a param record"),
              std::string::npos)
        << Errors();
    // The panel goes before the scope it was injected from, and at once, so that nothing of it is
    // left when the scope is reset.
    world.DestroyImmediate(*copy);
    scope.reset();
    EXPECT_NE(Top<UnitsNecessitiesModal>(), nullptr);
}

}  // namespace
