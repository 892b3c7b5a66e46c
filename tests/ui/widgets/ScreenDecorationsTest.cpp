/*
 * Checks the look and sound that components add to screens: fades, hiding by a remote value,
 * nested draw order and clips. The tests build a scene object, let the loop run with Frame or
 * RunFor, and read the result from the object itself, such as its alpha, pivot, active flag or
 * sorting order. The timed checks rest on the shared style, which is assigned to the component
 * after the screen opens and before the next frame. Sounds are read back from the audio
 * controller's sources.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/remote/KeyInfo.h"
#include "core/remote/RemoteBalanceKeysInfo.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiCanvas.h"
#include "ui/audio/AudioFixture.h"
#include "ui/modals/ModalsFixture.h"
#include "ui/widgets/DisappearWhenModalObscured.h"
#include "ui/widgets/HiddenModalRemote.h"
#include "ui/widgets/ModalAnimator.h"
#include "ui/widgets/ModalSound.h"
#include "ui/widgets/RelativeDrawOrder.h"
#include "ui/widgets/ToggleSound.h"
#include "ui/widgets/WidgetWorld.h"

using namespace bw;

namespace {

// Screens on the modal stack with the tween player, and the shared look (show 0.2 s, hide 0.1 s).
struct ScreensTest : testing::Test, test::ModalsFixture {
    ScreensTest() {
        provided.push_back(world.Services().Provide(tweens));
        style->durationShow = 0.2f;
        style->durationHide = 0.1f;
    }
    CanvasModal& Open(size_t entry) {
        auto* modal = dynamic_cast<CanvasModal*>(Modals().Show(Entry(entry), {}));
        EXPECT_NE(modal, nullptr);
        return *modal;
    }
    static engine::UiNode& NodeOf(engine::SceneObject& object) {
        return engine::UiElement::Of(object)->Node();
    }
    engine::SceneObject& Child(CanvasModal& modal, const std::string& name) {
        engine::SceneObject& object = world.CreateObject(name, &modal.Object());
        object.AddComponent<engine::UiElement>();
        NodeOf(object).AddComponent<engine::Image>();
        return object;
    }
    static float GroupAlpha(CanvasModal& modal) { return modal.Group()->alpha; }

    engine::TweenManager tweens{loop};
    std::shared_ptr<StyleInfo> style = std::make_shared<StyleInfo>();
};

TEST_F(ScreensTest, AnimatorFadesAndDropsTheScreenInAndHidesItOnUnscaledTime) {
    Add(Screen("HUD"));
    Add(Screen("Dialog",
               {{{"$type", "Game.UI.ModalAnimator"}, {"panel", "Panel"}, {"fadeIgnoreTime", true}}}));
    StartUi();
    Open(0);
    Frame();
    CanvasModal& dialog = Open(1);
    dialog.Object().GetComponent<ModalAnimator>()->styleInfo = style;
    // The panel is created when the screen is already open, so the animator has to find it by name
    // no earlier than this.
    engine::UiNode& panel = NodeOf(Child(dialog, "Panel"));
    // An off-centre pivot proves that the drop ends at the designed value: it starts above 0.5 and
    // must come back to 0.25, not to a fixed middle.
    panel.Rect().pivot = {0.5f, 0.25f};
    Frame();
    EXPECT_LT(GroupAlpha(dialog), 0.2f);
    EXPECT_GT(panel.Rect().pivot.y, 0.5f) << "from the top";
    RunFor(0.25);
    EXPECT_FLOAT_EQ(GroupAlpha(dialog), 1);
    EXPECT_FLOAT_EQ(panel.Rect().pivot.y, 0.25f);

    // The hide takes the hide duration whatever the time scale, and the screen goes when it ends.
    loop.GetTime().SetTimeScale(0);
    EXPECT_FLOAT_EQ(dialog.Object().GetComponent<ModalAnimator>()->Hide(), 0.1f);
    // Half of the 0.1 s hide, so alpha and pivot are caught part-way although game time is
    // stopped.
    RunFor(0.05);
    EXPECT_LT(GroupAlpha(dialog), 1);
    EXPECT_GT(panel.Rect().pivot.y, 0.25f);
    // The screen's own Hide is what takes it off the stack; 0.2 s leaves room for a whole 0.1 s
    // hide counted from here.
    dialog.Hide();
    RunFor(0.2);
    EXPECT_EQ(Names(), (std::vector<std::string>{"HUD(0)"}));
}

TEST_F(ScreensTest, ACoveredScreenFadesItsPartsOutAndBackInWhenUncovered) {
    Add(Screen("HUD", {{{"$type", "Game.UI.DisappearWhenModalObscured"},
                        {"graphicsToFade", {"Coins"}},
                        {"groupsToFade", {""}}}}));
    Add(Screen("Shop"));
    StartUi();
    CanvasModal& hud = Open(0);
    hud.Object().GetComponent<DisappearWhenModalObscured>()->styleInfo = style;
    engine::Image& coins = *NodeOf(Child(hud, "Coins")).GetComponent<engine::Image>();
    Frame();
    CanvasModal& shop = Open(1);
    // Half of the 0.2 s show. The wide bounds leave room for easing and reject an instant jump or
    // a fade that has not begun.
    RunFor(0.1);
    EXPECT_GT(coins.color.a, 0.05f);
    EXPECT_LT(coins.color.a, 0.95f) << "halfway through the show duration";
    RunFor(0.15);
    EXPECT_FLOAT_EQ(coins.color.a, 0);
    EXPECT_FLOAT_EQ(GroupAlpha(hud), 0);
    // The shop leaves without a hide animation of its own, so the fade back can start at once. The
    // 0.12 s that follow outlast the 0.1 s hide but not the 0.2 s show, which tells the two
    // durations apart.
    shop.HideInstant();
    RunFor(0.12);
    EXPECT_FLOAT_EQ(coins.color.a, 1) << "back over the hide duration";
    EXPECT_FLOAT_EQ(GroupAlpha(hud), 1);
}

class WidgetsWorldTest : public testing::Test, public test::WidgetWorld {};

TEST_F(WidgetsWorldTest, HiddenModalRemoteHidesAtTheHiddenValueOnly) {
    auto keys = std::make_shared<RemoteBalanceKeysInfo>(
        std::vector<KeyInfo>{{"shop_mode", "1"}, {"garbled", "one"}, {"off", "0"}});
    struct Case {
        const char* key;
        int hiddenValue;
        bool active;
    };
    // The text "one" is no number and counts as 0: it hides at 0 and stays active at 1. An absent
    // key does not hide even at 0, unlike a key that holds "0".
    for (const Case& c : {Case{"shop_mode", 1, false}, Case{"shop_mode", 0, true}, Case{"garbled", 0, false},
                          Case{"garbled", 1, true}, Case{"off", 0, false}, Case{"absent", 0, true}}) {
        engine::SceneObject& object = world.BeginConstruction(c.key, &canvas);
        auto& hidden = object.AddComponent<HiddenModalRemote>();
        hidden.key = c.key;
        hidden.hiddenValue = c.hiddenValue;
        hidden.keysInfo = keys;
        world.FinishConstruction(object);
        Frame();
        EXPECT_EQ(object.ActiveSelf(), c.active) << c.key << " hidden at " << c.hiddenValue;
    }
}

TEST_F(WidgetsWorldTest, RelativeDrawOrderSortsANestedCanvasFromItsParentsOrder) {
    canvas.GetComponent<engine::UiCanvas>()->SetSortingOrder(30);
    for (const int order : {2, -1}) {
        engine::SceneObject& object = world.BeginConstruction("Nested", &canvas);
        object.AddComponent<engine::UiCanvas>();
        object.AddComponent<RelativeDrawOrder>().order = order;
        world.FinishConstruction(object);
        Frame();
        const engine::Canvas& nested = *NodeOf(object).GetComponent<engine::Canvas>();
        EXPECT_TRUE(nested.overrideSorting);
        EXPECT_EQ(nested.sortingOrder, 30 + order);
    }
}

// The sounds go through the audio controller's pool, whose sources are named after the clip they play.
struct SoundsTest : test::AudioWorld, testing::Test {
    AudioController& controller = Controller();
    // Follows the order of the controller's sources, which the tests below take as the order of
    // playing. They search within a name instead of comparing the whole of it.
    std::vector<std::string> Played() const {
        std::vector<std::string> names;
        for (engine::AudioSource* source : controller.SoundSources()) names.push_back(source->Name());
        return names;
    }
};

TEST_F(SoundsTest, AToggleSoundsItsOnAndOffClips) {
    engine::SceneObject& object = world.CreateObject("Toggle");
    object.AddComponent<engine::UiElement>();
    auto& toggle = engine::UiElement::Of(object)->Node().AddComponent<engine::Toggle>();
    auto& sound = object.AddComponent<ToggleSound>();
    sound.onSound = test::SoundFile("click");
    sound.offSound = test::SoundFile("coin");
    Frame();
    // Leaves the toggle on, so that the later switch to off is a real change and gives the first
    // sound.
    toggle.SetIsOn(true);
    EXPECT_TRUE(Played().empty()) << "no controller injected";
    engine::ContainerBuilder builder;
    builder.RegisterComponent(controller);
    builder.Build("ui")->Inject(sound);
    toggle.SetIsOn(false);
    toggle.SetIsOn(true);
    const std::vector<std::string> played = Played();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_NE(played[0].find("coin"), std::string::npos) << played[0];
    EXPECT_NE(played[1].find("click"), std::string::npos) << played[1];
}

TEST_F(SoundsTest, AScreenSoundsItsOpeningAndItsHiding) {
    engine::SceneObject& object = world.CreateObject("Screen");
    // Kept inactive while the clips are set and the controller is injected, so the opening comes
    // at SetActive(true) with everything in place.
    object.SetActive(false);
    object.AddComponent<engine::UiCanvas>();
    object.AddComponent<CanvasModal>();
    auto& sound = object.AddComponent<ModalSound>();
    sound.openSound = test::SoundFile("pop");
    sound.closeSound = test::SoundFile("coin");
    engine::ContainerBuilder builder;
    builder.RegisterComponent(controller);
    builder.Build("ui")->Inject(sound);
    object.SetActive(true);
    Frame();
    ASSERT_EQ(Played().size(), 1u);
    EXPECT_NE(Played()[0].find("pop"), std::string::npos);
    // Destroying the object without a Hide call still counts as hiding. The opening source stays
    // listed, so the closing clip is found at index 1.
    world.Destroy(object);
    Frame();
    ASSERT_EQ(Played().size(), 2u);
    EXPECT_NE(Played()[1].find("coin"), std::string::npos);
}

}  // namespace
