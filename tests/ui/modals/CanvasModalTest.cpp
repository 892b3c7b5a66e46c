#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/log/ScopedCapture.h"
#include "engine/objects/Handle.h"
#include "ui/modals/ModalsFixture.h"

namespace bw {
namespace {

class CanvasModalTest : public testing::Test, public test::ModalsFixture {
protected:
    CanvasModalTest() {
        Add(Screen("Hud"));
        Add(Screen("Shop"));
        Add(Screen("Lasting", {Kind("Test.Modals.FixedHide")}));
        Add(Screen("Pinned", {}, {{"globalDrawOrder", true}}));
        StartUi();
    }
    CanvasModal& Open(size_t entry) {
        auto* modal = dynamic_cast<CanvasModal*>(Modals().Show(Entry(entry), {}));
        Frame();
        return *modal;
    }
    // Unscaled seconds from now until the object is destroyed, in frames of `step`.
    double SecondsUntilGone(engine::SceneObject& object, double step) {
        engine::Handle<engine::SceneObject> handle(&object);
        const double start = loop.GetTime().UnscaledNow();
        for (int i = 0; i < 600 && !handle.IsGone(); ++i) Frame(step);
        return loop.GetTime().UnscaledNow() - start;
    }
};

// Hiding starts once: a second call, or a screen that may not be hidden, raises no will-hide.
TEST_F(CanvasModalTest, WillHideRunsAtMostOnceAndNeverForAScreenThatMayNotHide) {
    CanvasModal& hud = Open(0);
    CanvasModal& shop = Open(1);
    int hudWillHide = 0;
    int shopWillHide = 0;
    int shopHidden = 0;
    hud.ListenWillHide([&] { ++hudWillHide; });
    shop.ListenWillHide([&] { ++shopWillHide; });
    shop.ListenHidden([&] { ++shopHidden; });
    hud.SetHideable(false);
    hud.Hide();
    shop.Hide();
    shop.Hide();
    EXPECT_FALSE(shop.IsInteractable()) << "a hiding screen takes no touches";
    EXPECT_TRUE(hud.IsInteractable());
    Frame();
    EXPECT_EQ(hudWillHide, 0);
    EXPECT_EQ(shopWillHide, 1);
    EXPECT_EQ(shopHidden, 1);
    EXPECT_EQ(Names(), std::vector<std::string>{"Hud(0)"});
}

// Each screen hears when it is covered and uncovered, the first time at its start; a screen destroyed under
// others counts as covered without telling.
TEST_F(CanvasModalTest, ScreensHearWhenTheyAreCoveredAndUncovered) {
    std::vector<std::string> heard;
    auto* hud = dynamic_cast<CanvasModal*>(Modals().Show(Entry(0), {}));
    hud->OnObscured().AddListener(
        [&](bool obscured) { heard.push_back(std::string("hud ") + (obscured ? "covered" : "top")); });
    Frame();
    auto* shop = dynamic_cast<CanvasModal*>(Modals().Show(Entry(1), {}));
    shop->OnObscured().AddListener(
        [&](bool obscured) { heard.push_back(std::string("shop ") + (obscured ? "covered" : "top")); });
    Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"hud top", "hud covered", "shop top"}));
    shop->Hide();
    Frame();
    EXPECT_EQ(heard.back(), "hud top");
    EXPECT_EQ(heard.size(), 4u);

    CanvasModal& lower = Open(1);
    Open(1);
    bool wasObscured = false;
    lower.ListenHidden([&] { wasObscured = lower.WasObscured(); });
    heard.clear();
    lower.OnObscured().AddListener([&](bool) { heard.push_back("lower"); });
    lower.Hide();
    Frame();
    EXPECT_TRUE(wasObscured);
    EXPECT_TRUE(heard.empty());
}

// A hide animation's screen goes a fraction of a smoothed frame before the longest playing clip ends, in
// unscaled time: the game's time scale neither slows nor stops it.
TEST_F(CanvasModalTest, AnAnimatedHideEndsWithItsLongestClipInUnscaledTime) {
    auto clip = [](float length) {
        auto made = std::make_shared<engine::AnimationClip>();
        made->length = length;
        return made;
    };
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameters.push_back({"Hide", engine::AnimatorParameterKind::Trigger});
    for (float length : {0.5f, 0.3f}) {
        engine::AnimatorLayer layer;
        layer.name = "Layer" + std::to_string(controller->layers.size());
        engine::AnimatorState shown;
        shown.name = "Shown";
        shown.clip = engine::AssetRef<engine::AnimationClip>(clip(length));
        layer.states = {shown};
        controller->layers.push_back(layer);
    }
    controller->Link();
    struct Case {
        double timeScale;
        double step;
    };
    for (const Case c : {Case{1, 1.0 / 60}, Case{0, 1.0 / 60}, Case{1, 1.0 / 20}}) {
        loop.GetTime().SetTimeScale(c.timeScale);
        CanvasModal& shop = Open(1);
        auto& animator = shop.Object().AddComponent<engine::Animator>();
        animator.SetRuntimeController(controller);
        Frames(3, c.step);
        const double s = loop.GetTime().SmoothDelta();
        shop.Hide();
        const double gone = SecondsUntilGone(shop.Object(), c.step);
        const double expected = std::max(s, 0.5 - CanvasModal::HideLead * s);
        EXPECT_GE(gone, expected - 1e-9) << "time scale " << c.timeScale << ", frames of " << c.step;
        EXPECT_LT(gone, expected + c.step + 1e-9) << "time scale " << c.timeScale << ", frames of " << c.step;
    }
    loop.GetTime().SetTimeScale(1);

    CanvasModal& lasting = Open(2);
    lasting.Hide();
    EXPECT_EQ(lasting.GetComponent<test::FixedHide>()->hides, 1) << "an animation provider plays the hide";
    EXPECT_GT(SecondsUntilGone(lasting.Object(), 1.0 / 60), 0.45);
}

// A screen with its own canvas order keeps it wherever it stands on the stack.
TEST_F(CanvasModalTest, AGlobalDrawOrderIgnoresTheStack) {
    CanvasModal& pinned = Open(3);
    EXPECT_EQ(pinned.DrawOrder(), 0);
    Open(0);
    pinned.SetDrawOrder(1500);
    EXPECT_EQ(pinned.DrawOrder(), 0);
    EXPECT_EQ(Orders(), (std::vector<int>{0, 1100}));
}

// Without a canvas group a screen reads as interactable and hides all the same, with a warning.
TEST_F(CanvasModalTest, AScreenWithoutACanvasGroupWarnsAndHides) {
    info.modals.emplace_back(engine::Template::Parse(
        {{"name", "Plain"}, {"components", {Kind("Engine.UI.UiCanvas"), Kind("Game.UI.Modals.CanvasModal")}}},
        "Plain.json", engine::TypeRegistry::Shared()));
    info.Rebuild();
    engine::ScopedCapture log;
    CanvasModal& plain = Open(4);
    EXPECT_TRUE(plain.IsInteractable());
    plain.Hide();
    Frame();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "Plain(0) has no CanvasGroup to control it"));
    EXPECT_TRUE(Modals().TypedStack().empty());
}

}  // namespace
}  // namespace bw
