// The hire lesson over the real game: the staff button pointed at with the scene's taps held back, the
// staff screen locked with one free hire, and the way out through its close button.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LessonsGame.h"
#include "core/trade/MoneyFree.h"
#include "core/trade/TradeButton.h"
#include "data/TutorialSlot.h"
#include "data/params/IParam.h"
#include "data/units/UnitIds.h"
#include "data/units/UnitInfo.h"
#include "engine/di/Container.h"
#include "engine/input/InputEvent.h"
#include "engine/objects/SceneObject.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiElement.h"
#include "logic/units/UnitsController.h"
#include "support/ReferenceImage.h"
#include "ui/clinic/UnitStaffUI.h"
#include "ui/clinic/UnitsStaffModal.h"
#include "ui/controls/ButtonPlus.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/modals/CanvasModal.h"
#include "ui/modals/HUDModal.h"
#include "ui/modals/ModalsController.h"
#include "ui/modals/UIScope.h"
#include "ui/tutorial/AreaModal.h"
#include "ui/tutorial/Finger.h"
#include "ui/tutorial/Hire.h"
#include "ui/tutorial/TutorialSpeechModal.h"
#include "ui/widgets/UiTradeButton.h"

namespace {

using namespace bw;

class LessonsHireTest : public test::LessonsGame {
protected:
    // The shipped hire lesson alone, on a fresh clinic (`drawn`: every frame drawn, for a picture).
    void StartHire(bool drawn = false) {
        Start(true, drawn);
        lesson = std::dynamic_pointer_cast<Hire>(Shipped("hire"));
        ASSERT_NE(lesson, nullptr);
        lesson->previousScenario.Reset();
        UseLessons({lesson});
    }

    bool WaitSpeech() {
        return RunUntil([&] {
            auto* speech = Find<TutorialSpeechModal>();
            return speech && speech->CurrentSpeech();
        });
    }

    UnitsController& Units() { return Find<UIScope>()->GetContainer()->Resolve<UnitsController>(); }
    ModalsController<CanvasModal>& Modals() {
        return Find<UIScope>()->GetContainer()->Resolve<ModalsController<CanvasModal>>();
    }

    // The staff screen, opened through the HUD's button under the pointer, its cards started.
    UnitsStaffModal* OpenStaffScreen() {
        EXPECT_TRUE(WaitSpeech());
        TapThroughSpeech();
        EXPECT_TRUE(RunUntil([&] { return Find<AreaModal>() != nullptr; }));
        RunFrames(2);
        EXPECT_TRUE(driver->Click("Staff"));
        EXPECT_TRUE(RunUntil([&] { return Find<UnitsStaffModal>() != nullptr; }));
        RunFrames(3);
        return Find<UnitsStaffModal>();
    }

    static bool IsOn(engine::Button* button) { return button && button->IsEnabled() && button->interactable; }
    static bool HireOn(UnitStaffUI& card) {
        TradeButton* trade = card.HireButton() ? card.HireButton()->Get() : nullptr;
        return IsOn(trade ? trade->Button() : nullptr);
    }
    static bool FireOn(UnitStaffUI& card) {
        return IsOn(card.FireButton() ? card.FireButton()->Get() : nullptr);
    }
    bool IsTaught(UnitStaffUI& card) const { return card.Info() && card.Info()->Id() == lesson->unitToHire; }
    static bool HasFinger(engine::SceneObject& object) {
        return !object.GetComponentsInChildren<Finger>(false).empty();
    }

    void PressBack() {
        driver->PressKey(engine::Key::Escape);
        RunFrames(3);
    }

    std::shared_ptr<Hire> lesson;
};

}  // namespace

// A fresh clinic has no builder: the player is led to the staff screen, hires one for nothing while
// every other hire and every dismissal is off, and cannot leave until then; then the screen closes and
// the HUD is whole again.
TEST_F(LessonsHireTest, TheTaughtKindIsHiredForNothingOnALockedStaffScreen) {
    StartHire();
    ASSERT_TRUE(WaitSpeech());
    EXPECT_NEAR(TimeScale(), 0.1, 1e-9);
    ASSERT_NE(HudPart("Research"), nullptr);
    EXPECT_EQ(NodeOf(*HudPart("Research")).Rect().localScale, glm::vec2(0, 0))
        << "hidden until the lesson ends";
    auto* settings = NodeOf(*HudPart("Settings")).GetComponent<engine::Selectable>();
    EXPECT_FALSE(settings->interactable);
    ASSERT_TRUE(Units().Get(lesson->unitToHire).empty());
    TapThroughSpeech();

    // The pointer on the staff button; the scene's taps are held back below the HUD.
    ASSERT_TRUE(RunUntil([&] { return Find<AreaModal>() != nullptr; }));
    RunFrames(2);
    EXPECT_DOUBLE_EQ(TimeScale(), 1.0);
    EXPECT_TRUE(HasFinger(*HudPart("Staff")));
    auto* area = Find<AreaModal>();
    auto* hud = Find<HUDModal>()->Object().GetComponent<CanvasModal>();
    EXPECT_EQ(area->Object().GetComponent<CanvasModal>()->Canvas()->sortingOrder, hud->DrawOrder() - 1);
    const size_t screens = Modals().TypedStack().size();
    driver->Tap(driver->ScreenCenter(NodeOf(hud->SceneObject())));
    RunFrames(3);
    EXPECT_EQ(Modals().TypedStack().size(), screens) << "a tap on the scene opens nothing";
    EXPECT_NE(Find<AreaModal>(), nullptr);

    ASSERT_TRUE(driver->Click("Staff"));
    ASSERT_TRUE(RunUntil([&] { return Find<UnitsStaffModal>() != nullptr; }));
    RunFrames(3);
    EXPECT_EQ(Find<AreaModal>(), nullptr);
    EXPECT_FALSE(HasFinger(*HudPart("Staff")));
    auto* staff = Find<UnitsStaffModal>();
    auto* frame = staff->Object().GetComponent<CanvasModal>();
    EXPECT_FALSE(frame->IsHideable());
    UnitStaffUI* taught = nullptr;
    for (UnitStaffUI* card : staff->UnitUIs()) {
        EXPECT_FALSE(FireOn(*card)) << card->Info()->Id()->Name();
        if (IsTaught(*card)) {
            taught = card;
            EXPECT_EQ(card->HireButton()->Get()->Money()->Currency(), MoneyFree::CurrencyName);
            EXPECT_TRUE(HireOn(*card));
        } else {
            EXPECT_FALSE(HireOn(*card)) << card->Info()->Id()->Name();
        }
    }
    ASSERT_NE(taught, nullptr);
    EXPECT_TRUE(HasFinger(taught->HireButton()->Object()));

    // Locked: neither the back key nor the close button closes it.
    PressBack();
    ASSERT_TRUE(driver->Click("CloseButton"));
    RunFrames(30);
    ASSERT_NE(Find<UnitsStaffModal>(), nullptr);

    IParam& money = Money();
    const double before = money.Value();
    TapNode(NodeOf(taught->HireButton()->Object()));
    RunFrames(3);
    EXPECT_EQ(Units().Get(lesson->unitToHire).size(), 1u);
    EXPECT_DOUBLE_EQ(money.Value(), before) << "the hire is free";
    for (UnitStaffUI* card : staff->UnitUIs()) {
        EXPECT_FALSE(HireOn(*card)) << card->Info()->Id()->Name();
        EXPECT_FALSE(FireOn(*card)) << card->Info()->Id()->Name();
    }
    EXPECT_TRUE(frame->IsHideable());
    EXPECT_TRUE(HasFinger(staff->CloseButton()->Object()));
    EXPECT_DOUBLE_EQ(TimeScale(), 1.0);

    ASSERT_TRUE(driver->Click("CloseButton"));
    ASSERT_TRUE(RunUntil([&] { return Find<UnitsStaffModal>() == nullptr; }));
    ASSERT_TRUE(WaitSpeech());
    EXPECT_NEAR(TimeScale(), 0.1, 1e-9);
    TapThroughSpeech();
    ASSERT_TRUE(RunUntil([&] { return IsFinished("hire"); }));
    EXPECT_DOUBLE_EQ(TimeScale(), 1.0);
    EXPECT_EQ(NodeOf(*HudPart("Research")).Rect().localScale, glm::vec2(1, 1));
    EXPECT_TRUE(settings->interactable);
    EXPECT_NE(Find<HUDModal>(), nullptr);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0u) << Problems();
}

// With a unit of the kind already in the clinic there is nothing to hire: the cards are locked at once,
// the pointer goes to the close button and the back key closes the screen.
TEST_F(LessonsHireTest, WithTheKindPresentTheCardsAreLockedAtOnce) {
    StartHire();
    ASSERT_TRUE(WaitSpeech());
    Units().Add(lesson->unitToHire, true);
    UnitsStaffModal* staff = OpenStaffScreen();
    ASSERT_NE(staff, nullptr);
    for (UnitStaffUI* card : staff->UnitUIs()) {
        EXPECT_FALSE(HireOn(*card)) << card->Info()->Id()->Name();
        EXPECT_FALSE(FireOn(*card)) << card->Info()->Id()->Name();
        if (IsTaught(*card)) {
            EXPECT_FALSE(HasFinger(card->HireButton()->Object())) << "no hire pointer";
        }
    }
    EXPECT_TRUE(HasFinger(staff->CloseButton()->Object()));
    EXPECT_TRUE(staff->Object().GetComponent<CanvasModal>()->IsHideable());
    EXPECT_EQ(Units().Get(lesson->unitToHire).size(), 1u);

    PressBack();
    ASSERT_TRUE(RunUntil([&] { return Find<UnitsStaffModal>() == nullptr; }));
    ASSERT_TRUE(WaitSpeech());
    TapThroughSpeech();
    ASSERT_TRUE(RunUntil([&] { return IsFinished("hire"); }));
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0u) << Problems();
}

// Cancelled while its first speech shows, the lesson closes the speech screen: the game runs at its
// speed again, the HUD is whole, and the lesson is not recorded.
TEST_F(LessonsHireTest, ACancelledSpeechClosesItsScreen) {
    StartHire();
    ASSERT_TRUE(WaitSpeech());
    EXPECT_NEAR(TimeScale(), 0.1, 1e-9);
    lesson->ScenarioCancel();
    RunFrames(60);
    EXPECT_EQ(Find<TutorialSpeechModal>(), nullptr);
    EXPECT_DOUBLE_EQ(TimeScale(), 1.0);
    EXPECT_FALSE(IsFinished("hire"));
    EXPECT_EQ(NodeOf(*HudPart("Research")).Rect().localScale, glm::vec2(1, 1));
    EXPECT_TRUE(NodeOf(*HudPart("Settings")).GetComponent<engine::Selectable>()->interactable);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0u) << Problems();
}

// The staff screen as the lesson leaves it for the first hire, drawn as the player sees it and compared
// with the committed picture: the builder's hire free under the pointer, every other button off.
TEST_F(LessonsHireTest, TheStaffScreenWithTheHirePointerMatchesTheCommittedImage) {
    StartHire(true);
    UnitsStaffModal* staff = OpenStaffScreen();
    ASSERT_NE(staff, nullptr);
    // The screen's opening and the pointer's first swing over.
    RunFrames(30);
    engine::SdlRenderer* renderer = Renderer();
    ASSERT_NE(renderer, nullptr);
    if (!test::MatchesReference(*renderer, "lesson_hire_pointer"))
        GTEST_SKIP() << "wrote the reference image";
}

// A fresh save runs the shipped chain from its start: registration, then hire, then build and upgrade,
// each recorded in that order; the HUD is off through the registration and on from the hire.
TEST_F(LessonsHireTest, AFreshSaveRunsTheChainFromTheRegistrationOn) {
    Start();
    ASSERT_TRUE(WaitSpeech());
    EXPECT_EQ(Logged("Tutorial Scenario 'registration' is starting"), 1u);
    EXPECT_EQ(Logged("Tutorial Scenario 'hire' is starting"), 0u);
    EXPECT_EQ(Find<HUDModal>(), nullptr);
    // The registration's three speeches; its cutscenes run on their own.
    for (int block = 0; block < 3; ++block) {
        ASSERT_TRUE(WaitSpeech()) << block;
        TapThroughSpeech();
    }
    ASSERT_TRUE(RunUntil([&] { return IsFinished("registration"); }));

    ASSERT_TRUE(WaitSpeech());
    EXPECT_EQ(Logged("Tutorial Scenario 'hire' is starting"), 1u);
    EXPECT_NE(Find<HUDModal>(), nullptr) << "the hire brings the HUD back";
    TapThroughSpeech();
    ASSERT_TRUE(RunUntil([&] { return Find<AreaModal>() != nullptr; }));
    RunFrames(2);
    ASSERT_TRUE(driver->Click("Staff"));
    ASSERT_TRUE(RunUntil([&] { return Find<UnitsStaffModal>() != nullptr; }));
    RunFrames(3);
    UnitStaffUI* taught = nullptr;
    for (UnitStaffUI* card : Find<UnitsStaffModal>()->UnitUIs())
        if (card->Info()->Id()->Name() == "Builder") taught = card;
    ASSERT_NE(taught, nullptr);
    TapNode(NodeOf(taught->HireButton()->Object()));
    RunFrames(3);
    ASSERT_TRUE(driver->Click("CloseButton"));
    ASSERT_TRUE(RunUntil([&] { return Find<UnitsStaffModal>() == nullptr; }));
    ASSERT_TRUE(WaitSpeech());
    TapThroughSpeech();
    ASSERT_TRUE(RunUntil([&] { return IsFinished("hire"); }));

    // The build lesson follows, with the HUD on.
    ASSERT_TRUE(WaitSpeech());
    EXPECT_EQ(Logged("Tutorial Scenario 'build' is starting"), 1u);
    EXPECT_NE(Find<HUDModal>(), nullptr);
    const auto& finished = Find<UIScope>()->GetContainer()->Resolve<TutorialSlot>().FinishedScenarios;
    EXPECT_EQ(finished, (std::vector<std::string>{"registration", "hire"}));
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0u) << Problems();
}
