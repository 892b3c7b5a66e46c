/*
 * Plays riots of the first clinic from their start to their end and checks the outcome screen that
 * opens: its title, its number of lost guards and its frame colours. Riot() makes a patient's
 * needs critical and runs frames until a battle or an outcome appears; a test then adds
 * participants, removes units and lets time pass before it collects the screens with Outcomes().
 * Units have to join the riot before they are removed, because a guard removed beforehand is not
 * counted as lost. The last test swaps the watcher in the middle of a riot.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiElement.h"
#include "logic/units/GroupsBattleController.h"
#include "ui/clinic/patients/BattleOutcomeModal.h"
#include "ui/clinic/patients/BattlesUI.h"
#include "ui/clinic/patients/PatientsFixture.h"
#include "ui/layout/ElementNode.h"
#include "ui/widgets/UiLocalizeText.h"

using namespace bw;

namespace {

// Riots of the first clinic's patients, started by their needs on the shown clinic's clock.
class BattleOutcomeTest : public test::PatientsFixture {
protected:
    // A patient whose needs are critical, and the riot that follows on the clock.
    GroupsBattleController* Riot() {
        Profiles();
        UnitView* patient = Admit("Guest");
        if (!patient) return nullptr;
        shown->Location().SetActive(true);
        for (const char* need : {"Hunger", "Hygiene", "Sickness"}) Need(*patient->Unit(), need).SetValue(10);
        // Waits at most 240 frames. An outcome ends the wait too, because a riot without guards is
        // over as it starts and leaves no battle behind.
        for (int i = 0; i < 240 && Battles().NecessityBattles().empty() && Outcomes().empty(); ++i)
            frames.Frame();
        // Null stands both for a riot that is already over and for one that never began, so the
        // caller tells them apart by Outcomes(). The pointer is borrowed from the entry in
        // NecessityBattles().
        return Battles().NecessityBattles().empty() ? nullptr
                                                    : Battles().NecessityBattles().begin()->second.get();
    }
    // Collects the open outcome screens in stack order; other modals, such as the HUD, are passed
    // over.
    std::vector<BattleOutcomeModal*> Outcomes() {
        std::vector<BattleOutcomeModal*> shown;
        for (CanvasModal* modal : Modals().TypedStack()) {
            if (auto* outcome = modal->Object().GetComponent<BattleOutcomeModal>()) shown.push_back(outcome);
        }
        return shown;
    }
    // A missing object, node or text gives an empty string, so a wrong path shows up as a failed
    // comparison and not as a crash.
    std::string Read(const BattleOutcomeModal& screen, const char* part) {
        engine::SceneObject* object = screen.Object().Find(part);
        engine::UiNode* node = object ? ElementNode(*object) : nullptr;
        const auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        return text ? text->PlainText() : std::string();
    }
    // Takes the first watcher found under the scene's roots. One has to exist, as the result is
    // dereferenced.
    BattlesUI& Watcher() {
        BattlesUI* watcher = nullptr;
        for (engine::SceneObject* root : scene->Roots())
            if (!watcher) watcher = root->GetComponentInChildren<BattlesUI>();
        return *watcher;
    }
    // The patients and the guards joined the riot, then the guards left the clinic.
    void LoseGuards(GroupsBattleController& riot, const std::vector<UnitView*>& guards) {
        for (UnitController* patient : Units().Get(Group("Guests"))) riot.AddParticipant(*patient);
        for (UnitView* guard : guards) riot.AddParticipant(*guard->Unit());
        for (UnitView* guard : guards) Units().Remove(*guard->Unit());
        frames.RunFor(0.5);
    }
};

TEST_F(BattleOutcomeTest, ARiotWithoutGuardsOpensTheLoseOutcomeWithNoLosses) {
    // The guards go before the riot begins, so none of them takes part and the lost count stays at
    // 0.
    for (UnitController* guard : Units().Get(Group("Guards"))) Units().Remove(*guard);
    ASSERT_EQ(Riot(), nullptr) << "no guard: over as it starts";
    frames.RunFor(0.5);
    const std::vector<BattleOutcomeModal*> shown = Outcomes();
    ASSERT_EQ(shown.size(), 1u) << Errors();
    EXPECT_EQ(Read(*shown.front(), "Panel/TitleFrame/Title"), "The riot won");
    EXPECT_EQ(Read(*shown.front(), "Panel/LosesFrame/Loses"), "Guards lost: 0");
    EXPECT_EQ(Errors(), "");
}

TEST_F(BattleOutcomeTest, TheGuardsLostAreSummedIntoOneNumber) {
    std::vector<UnitView*> guards = {Admit("Guard"), Admit("Guard")};
    GroupsBattleController* riot = Riot();
    ASSERT_NE(riot, nullptr) << Errors();
    EXPECT_TRUE(Outcomes().empty()) << "running";
    // Both guards join and both leave, which makes 2 in a single text.
    LoseGuards(*riot, guards);
    const std::vector<BattleOutcomeModal*> shown = Outcomes();
    ASSERT_EQ(shown.size(), 1u) << Errors();
    EXPECT_EQ(Read(*shown.front(), "Panel/LosesFrame/Loses"), "Guards lost: 2");
    EXPECT_EQ(Errors(), "");
}

// Guards who outlast the rioting patients win: the win texts and frame colours, with the guards lost.
TEST_F(BattleOutcomeTest, ARiotTheGuardsOutlastOpensTheWinOutcomeWithTheirLosses) {
    std::vector<UnitView*> guards = {Admit("Guard"), Admit("Guard")};
    GroupsBattleController* riot = Riot();
    ASSERT_NE(riot, nullptr) << Errors();
    // A copy of the list, so that the patients who join here are the same ones removed further
    // down.
    const std::vector<UnitController*> patients = Units().Get(Group("Guests"));
    for (UnitController* patient : patients) riot->AddParticipant(*patient);
    for (UnitView* guard : guards) riot->AddParticipant(*guard->Unit());
    // One of the two guards falls, hence the 1 expected below; the other keeps the riot going
    // until the patients are gone.
    Units().Remove(*guards.front()->Unit());
    EXPECT_TRUE(Outcomes().empty()) << "a guard still stands, and the patients";
    for (UnitController* patient : patients) Units().Remove(*patient);
    frames.RunFor(0.5);
    const std::vector<BattleOutcomeModal*> shown = Outcomes();
    ASSERT_EQ(shown.size(), 1u) << Errors();
    const BattleOutcomeModal& screen = *shown.front();
    EXPECT_EQ(Read(screen, "Panel/TitleFrame/Title"), "Riot stopped");
    EXPECT_EQ(Read(screen, "Panel/LosesFrame/Loses"), "Guards lost: 1");
    EXPECT_EQ(screen.description.Get()->Get()->ID(), "battle_outcome_desc_win");
    const auto colour = [](const engine::Handle<engine::UiElement>& frame) {
        return frame.Get()->Node().GetComponent<engine::Graphic>()->color;
    };
    // Compared with the screen's own fields, so a restyled screen still passes. The inequality
    // below gives this its worth: with equal win and lose colours the check would hold for either
    // outcome.
    EXPECT_EQ(colour(screen.titleFrame), screen.titleFrameWinColor);
    EXPECT_EQ(colour(screen.losesFrame), screen.losesFrameWinColor);
    EXPECT_NE(screen.titleFrameWinColor, screen.titleFrameLoseColor) << "the shipped screen tells them apart";
    EXPECT_EQ(Errors(), "");
}

TEST_F(BattleOutcomeTest, ARiotThatOutlivesTheWatcherCallsNothingGoneAndANewWatcherOpensNoScreenForIt) {
    std::vector<UnitView*> guards = {Admit("Guard")};
    GroupsBattleController* riot = Riot();
    ASSERT_NE(riot, nullptr) << Errors();
    // Shows that the first watcher had taken up the riot; without this the test would say nothing
    // about a watcher leaving midway.
    ASSERT_EQ(Watcher().WatchedCount(), 1u);
    // The clinic's screens go as another location is shown, the riots stay with the location; then the
    // screens come back with the location.
    world.Destroy(Watcher().Object());
    frames.Frame();
    engine::SceneObject& back = world.CreateObject("Battles", &Overlays().Object());
    back.AddComponent<BattlesUI>();
    // The object is built in code, so its dependencies come from this call; the frame after it
    // lets the new watcher start before the riot ends.
    Ui().InjectObject(back);
    frames.Frame();
    // With its only guard lost, this riot would open a lose screen if the new watcher followed it.
    LoseGuards(*riot, guards);
    EXPECT_TRUE(Outcomes().empty()) << "the riot began before this watcher";
    EXPECT_EQ(Errors(), "");
}

}  // namespace
