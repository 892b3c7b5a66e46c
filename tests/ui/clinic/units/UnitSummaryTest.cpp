/*
 * Tests the logic of the unit summary without the shipped screens: opening it by a tap, stepping
 * through the patients, closing it when its patient leaves, and where on the screen it frames the
 * unit. SetUp writes a minimal screen into the modal catalogue and makes a modals controller and
 * an opener in a child scope. The tests raise the units view's event, which the opener answers by
 * showing a modal in the scene "UI", and then look at the stack through Open and Shown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/render/NullRenderer.h"
#include "monetisation/analytics/AnalyticalBehaviour.h"
#include "scene/units/UnitBodiesFixture.h"
#include "support/TestScreen.h"
#include "ui/GameTypes.h"
#include "ui/clinic/units/UnitSummaryModal.h"
#include "ui/clinic/units/UnitSummaryOpener.h"
#include "ui/modals/CanvasModal.h"
#include "ui/modals/ModalArgument.h"
#include "ui/modals/ModalsController.h"
#include "ui/modals/ModalsInfo.h"

namespace bw::test {
namespace {

// The town's patients' bodies under a modal stack whose catalogue holds a summary screen: a panel as high
// as half the screen and the step through the patients.
class UnitSummaryTest : public UnitBodiesFixture {
protected:
    // The steps build on each other: the types are registered before the template is parsed, the
    // catalogue is rebuilt after the screen is added, and the scope "ui" is made from the scene's
    // scope after Start. The opener comes last, as its injection needs the controller registered
    // in that scope.
    void SetUp() override {
        GameTypes::Register(engine::TypeRegistry::Shared());
        uiProvided = world.Services().Provide(screen.ui);
        nlohmann::json summary = {{"name", "UnitSummary"},
                                  {"components",
                                   {{{"$type", "Engine.UI.UiCanvas"}},
                                    {{"$type", "Engine.UI.UiCanvasGroup"}},
                                    {{"$type", "Game.UI.Modals.CanvasModal"}},
                                    {{"$type", "Game.Monetisation.Analytics.AnalyticalBehaviour"},
                                     {"startProperty", "unit_summary_opened"}},
                                    {{"$type", "Game.UI.Clinic.UnitSummaryModal"},
                                     {"switchGroup", "Guests"},
                                     {"panel", "UnitSummary/Panel:Engine.UI.UiElement"}}}},
                                  {"children",
                                   {{{"name", "Panel"},
                                     {"components",
                                      {{{"$type", "Engine.UI.UiElement"},
                                        {"AnchorMin", {0, 0}},
                                        {"AnchorMax", {1, 0.5}},
                                        {"SizeDelta", {0, 0}}}}}}}}};
        info.modals.emplace_back(
            engine::Template::Parse(summary, "UnitSummary.json", engine::TypeRegistry::Shared()));
        info.Rebuild();
        Start();
        ui = sceneScope->CreateChild("ui", [this](engine::ContainerBuilder& builder) {
            builder.RegisterInstance(info);
            builder
                .Register<ModalsController<CanvasModal>>([this](engine::Container& c) {
                    // The controller is given the scene "UI" for its screens, so unloading that
                    // scene takes the open screens with it.
                    return std::make_shared<ModalsController<CanvasModal>>(c, world, home);
                })
                .As<IModalsController, ModalsController<CanvasModal>>();
        });
        openerObject = &world.CreateObject("Opener");
        opener = &openerObject->AddComponent<UnitSummaryOpener>();
        ui->Inject(*opener);
    }
    void TearDown() override {
        // The screens and their scopes go before the scope they were made in.
        if (!unloaded) world.UnloadScene(home);
        // The opener is not part of the scene "UI", so it is destroyed separately, and an empty
        // frame runs before its scope is reset.
        if (openerObject) world.Destroy(*openerObject);
        frames.Frame(0);
        ui.reset();
    }

    ModalsController<CanvasModal>& Modals() { return ui->Resolve<ModalsController<CanvasModal>>(); }
    // The summaries not yet hiding, bottom first.
    std::vector<UnitSummaryModal*> Open() {
        std::vector<UnitSummaryModal*> open;
        for (CanvasModal* modal : Modals().TypedStack()) {
            if (modal->IsHiding()) continue;
            if (auto* summary = modal->Object().GetComponent<UnitSummaryModal>()) open.push_back(summary);
        }
        return open;
    }
    // Null unless exactly one summary is open. A check that Shown is a given patient therefore
    // also proves that no second summary stands beside it.
    UnitView* Shown() {
        const auto open = Open();
        return open.size() == 1 ? open.front()->Shown() : nullptr;
    }

    engine::NullRenderer renderer{{800, 600}};
    TestScreen screen{renderer, {800, 600}};
    engine::Subscription uiProvided;
    engine::Scene& home = world.CreateScene("UI");
    ModalsInfo info;
    std::unique_ptr<engine::Container> ui;
    engine::SceneObject* openerObject = nullptr;
    UnitSummaryOpener* opener = nullptr;
    // Set by a test that unloads the scene "UI" itself, so that TearDown does not unload it a
    // second time.
    bool unloaded = false;
};

// Three units are present, but the one added with false is never persisted, so the steps move
// between two: first, second, first, and then backwards to second.
TEST_F(UnitSummaryTest, ATapOpensTheSummaryAndTheStepsGoThroughThePersistedPatientsWrappingAtTheEnds) {
    UnitView& first = Patient({2, 0, 2});
    UnitView& second = Patient({3, 0, 2});
    UnitController* arriving = units->Add(Unit("Patient"), false);
    UnitView* guest = nullptr;
    ASSERT_TRUE(arriving && unitsView->TryGet(*arriving, guest));
    Frame();

    unitsView->OnUserInterested.Raise(first);
    Frame();
    ASSERT_EQ(Shown(), &first);
    // Reads the analytics property of the summary open at the time of the call. The template gives
    // it a name, which a screen opened by a step must have blanked so that it is not counted as
    // another visit.
    const auto visits = [this] {
        return Open().front()->Object().GetComponent<AnalyticalBehaviour>()->startProperty;
    };
    EXPECT_EQ(visits(), "unit_summary_opened") << "a tap is a visit";

    Open().front()->Switch(true);
    Frame();
    EXPECT_EQ(Shown(), &second);
    EXPECT_EQ(visits(), "") << "a step is not";
    Open().front()->Switch(true);
    Frame();
    EXPECT_EQ(Shown(), &first) << "the last wraps to the first; the guest not yet registered is skipped";
    Open().front()->Switch(false);
    Frame();
    EXPECT_EQ(Shown(), &second) << "the first steps back to the last";
    // The stack also holds screens that are still hiding. After a second they are gone, and a size
    // of 1 shows that the steps did not pile screens up.
    frames.RunFor(1);
    EXPECT_EQ(Modals().TypedStack().size(), 1u) << "each step replaces the screen";
}

// The other patient leaves first: a summary that closed on any departure would fail there. The
// second removal passes true, and the screen must close for that silent kind as well.
TEST_F(UnitSummaryTest, TheScreenClosesWhenItsPatientLeavesAndNotForAnother) {
    UnitView& shown = Patient({2, 0, 2});
    UnitView& other = Patient({3, 0, 2});
    unitsView->OnUserInterested.Raise(shown);
    Frame();
    ASSERT_EQ(Shown(), &shown);

    units->Unpersist(*other.Unit(), false);
    Frame();
    EXPECT_EQ(Shown(), &shown) << "another patient left";
    units->Unpersist(*shown.Unit(), true);
    Frame();
    EXPECT_TRUE(Open().empty()) << "taken out silently";
}

TEST_F(UnitSummaryTest, APanelHalfTheScreenHighFramesTheUnitAtThreeQuartersAndNoPanelAtTheGoldenShare) {
    UnitView& shown = Patient({2, 0, 2});
    unitsView->OnUserInterested.Raise(shown);
    Frame();
    // Lays out the screen, as the panel has no size to measure before that.
    screen.ui.Update(0);
    UnitSummaryModal& summary = *Open().front();
    // The panel covers the lower half, from 0 to 0.5, so the free part runs from 0.5 to 1 and its
    // middle is 0.5 + 0.5 / 2 = 0.75.
    EXPECT_FLOAT_EQ(summary.ScreenCenter(), 0.75f);
    summary.panel = {};
    EXPECT_FLOAT_EQ(summary.ScreenCenter(), 0.618034f);
}

// After the scene is gone, a unit arrives and registers, and then the patient who was shown
// leaves. These are events a summary may listen to, so a subscription left behind would call into
// a destroyed object.
TEST_F(UnitSummaryTest, ASummaryDestroyedWithItsSceneListensToTheUnitsNoMore) {
    UnitView& shown = Patient({2, 0, 2});
    unitsView->OnUserInterested.Raise(shown);
    Frame();
    ASSERT_EQ(Open().size(), 1u);
    // The screen goes with its scene, without a hide: the units controller lives on.
    world.UnloadScene(home);
    unloaded = true;
    frames.Frame(0);
    // Makes sure the screen has really left the stack, as the events below would prove nothing
    // with the summary still alive.
    ASSERT_TRUE(Modals().TypedStack().empty());
    UnitController* later = units->Add(Unit("Patient"), false);
    ASSERT_NE(later, nullptr);
    units->Persist(*later);
    units->Unpersist(*shown.Unit(), false);
    Frame();
    SUCCEED() << "no listener of the destroyed screen was called";
}

}  // namespace
}  // namespace bw::test
