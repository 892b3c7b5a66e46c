/*
 * Drives whole scene objects with UI components through a real world, frame loop and UI root, and
 * checks that the node tree follows them. Objects come from templates, and their UI components put
 * nodes under the root that the world offers as a service. Clicks enter as scripted input and come
 * back through the button's signal to a game component. Time moves only when a test calls Frame,
 * so checks made before that call show what happens at once.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "RecordingRenderer.h"
#include "TestPaths.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Template.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/ManualClock.h"
#include "engine/objects/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiObjectTypes.h"

using namespace bw::engine;

namespace {

// A game component that finds the button of its object's UI node and counts its clicks, and shows the
// count in the price text of its child.
struct TradeButton : Component {
    int clicks = 0;
    Subscription clicked;
    // The object must already have a UI node carrying a Button, and a Price object with a Text
    // below it, since neither lookup is checked.
    void Awake() override {
        Button& button = UiElement::Of(Object())->Widget<Button>();
        // The handler captures this, so the connection is held in a member of the same component
        // instead of being left to itself.
        clicked = button.OnClick.Connect([this] {
            ++clicks;
            UiElement::Of(*Object().Find("Price"))->Widget<Text>().SetText(std::to_string(clicks));
        });
    }
};

// Members are built in the order they are declared and destroyed in reverse, so what is passed by
// reference has to stand above its user: types before assets, loop before tweens and world. The
// service registration stands last and therefore goes first, while the world and the UI are both
// still there.
class UiObjectsTest : public testing::Test {
protected:
    UiObjectsTest() {
        UiObjectTypes::Register(types);
        types.Register<TradeButton>("Tests.TradeButton").Base<Component>();
        ui.Screen().SetSize({400, 800});
    }
    void Frame() {
        // The clock moves before the loop runs, so that the frame sees the step; 30 calls make
        // half a second.
        clock.Advance(1.0 / 60);
        loop.RunFrame();
    }
    SceneObject* Shop() {
        // Null when the template does not load, which is why the tests assert on the result before
        // they use it.
        auto screen = assets.LoadTemplate("Templates/ShopScreen");
        return screen ? screen->Instantiate(world) : nullptr;
    }

    TypeRegistry types;
    AssetDatabase assets{BW_TEST_FIXTURES_DIR "/content", types};
    test::RecordingRenderer renderer;
    UiRoot ui{renderer.Fonts()};
    ScriptedInputSource script;
    Input input{script};
    UiEventSystem events{ui, input};
    UiDriver driver{ui, input, script};
    ManualClock clock;
    FrameLoop loop{clock};
    TweenManager tweens{loop};
    World world{loop};
    Subscription providedUi = world.Services().Provide(ui);
};

TEST_F(UiObjectsTest, TemplateWithCanvasAndButtonIsShownAndClicked) {
    SceneObject* shop = Shop();
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(ui.Roots().size(), 1u);
    EXPECT_EQ(ui.Roots()[0]->Name(), "ShopScreen");
    EXPECT_EQ(shop->GetComponent<UiCanvas>()->GetCanvas().sortingOrder, 5);
    // The nodes follow the objects, with the widgets their components declared.
    UiNode* buy = ui.Find("Buy");
    // Size, colour and texts expected here have to agree with the ShopScreen template in the
    // fixtures.
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->Parent(), ui.Roots()[0].get());
    EXPECT_EQ(buy->Rect().sizeDelta, glm::vec2(200, 80));
    EXPECT_EQ(buy->GetComponent<Image>()->color, Color::FromBytes(0x33, 0x66, 0xCC));
    EXPECT_EQ(driver.ReadText("Title"), "Shop");

    ASSERT_TRUE(driver.Click("Buy"));
    ASSERT_TRUE(driver.Click("Price"));  // the label lies on the button: the click goes to the button
    // One click on the button and one on its label give 2.
    EXPECT_EQ(shop->Find("Buy")->GetComponent<TradeButton>()->clicks, 2);
    EXPECT_EQ(driver.ReadText("Price"), "2");
}

TEST_F(UiObjectsTest, HiddenAndDestroyedObjectsTakeTheirUiAlong) {
    SceneObject* shop = Shop();
    ASSERT_NE(shop, nullptr);
    SceneObject& buy = *shop->Find("Buy");
    auto* trade = buy.GetComponent<TradeButton>();

    // A hidden screen keeps its tree off the UI root; shown again it takes clicks again.
    shop->SetActive(false);
    // No frame has run since the switch: the tree leaves the root at once.
    EXPECT_TRUE(ui.Roots().empty());
    shop->SetActive(true);
    ASSERT_EQ(ui.Roots().size(), 1u);
    ASSERT_TRUE(driver.Click("Buy"));
    // Exactly 1 also shows that hiding and showing did not connect the handler a second time.
    EXPECT_EQ(trade->clicks, 1);

    // A button destroyed alone leaves the screen; its node with it.
    const LifetimeRef buyNode = ui.Find("Buy")->Life();
    world.Destroy(buy);
    Frame();
    EXPECT_FALSE(buyNode.IsAlive());
    EXPECT_EQ(ui.Find("Buy"), nullptr);

    // The lifetime is taken while the node exists, because a plain pointer could not be asked
    // afterwards.
    const LifetimeRef screenNode = ui.Roots()[0]->Life();
    world.Destroy(*shop);
    Frame();
    EXPECT_FALSE(screenNode.IsAlive());
    EXPECT_TRUE(ui.Roots().empty());
    EXPECT_FALSE(driver.Click("ShopScreen"));
}

// Press and release are scripted by hand, because the object has to vanish between them.
TEST_F(UiObjectsTest, NoClickReachesAButtonWhoseObjectWasDestroyedDuringTheGesture) {
    SceneObject* shop = Shop();
    ASSERT_NE(shop, nullptr);
    // The counter is a local of the test, so it can still be read when the shop is gone.
    int clicks = 0;
    Subscription counted =
        UiElement::Of(*shop->Find("Buy"))->Widget<Button>().OnClick.Connect([&] { ++clicks; });
    ui.Update(0);
    const glm::vec2 point = driver.ScreenCenter(*ui.Find("Buy"));
    script.Press(point);
    // The press has to reach the button before the object is destroyed, or there would be no
    // gesture to break off.
    input.Update();
    ui.Update(0);
    world.Destroy(*shop);
    Frame();
    script.Release(point);
    driver.Pump();
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiObjectsTest, TransformTweensEndWithTheirObject) {
    SceneObject& mover = world.CreateObject("Mover");
    auto move = TransformTweens::Move(tweens, mover, {10, 0, 0}, 1.0);
    move->SetEase(Ease::Linear);
    auto spin =
        TransformTweens::Rotate(tweens, mover, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)), 1.0);
    auto grow = TransformTweens::Scale(tweens, mover, {2, 2, 2}, 1.0);
    // Half of the one second passes, so the linear move stands near 5. One frame covers 10/60,
    // about 0.17, so the tolerance of 0.2 forgives one frame more or less. The other two keep
    // their default ease and are only checked to have started.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_NEAR(mover.GetTransform().Position().x, 5.0f, 0.2f);
    EXPECT_GT(mover.GetTransform().LocalScale().x, 1.0f);
    EXPECT_GT(glm::angle(mover.GetTransform().LocalRotation()), 0.1f);

    // The tweens have almost half their time left, so an active count of zero comes from the lost
    // owner and not from reaching the end.
    world.Destroy(mover);
    Frame();
    Frame();
    EXPECT_FALSE(move->IsOwnerAlive());
    EXPECT_FALSE(spin->IsOwnerAlive());
    EXPECT_FALSE(grow->IsOwnerAlive());
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

}  // namespace

TEST_F(UiObjectsTest, AnObjectSwitchedOnAfterItsSiblingsTakesItsHierarchyPlaceInTheUi) {
    // The frame lies under the body: off in the template, its node is made only when it is switched on.
    auto card = Template::Parse(nlohmann::json::parse(R"({"name": "Card", "components": [
        {"$type": "UiCanvas"}], "children": [
        {"name": "Frame", "active": false, "components": [{"$type": "UiElement"}, {"$type": "UiImage"}]},
        {"name": "Body", "components": [{"$type": "UiElement"}, {"$type": "UiImage"}]},
        {"name": "Title", "components": [{"$type": "UiElement"}, {"$type": "UiImage"}]}]})"),
                                "Card.json", types);
    SceneObject* copy = card->Instantiate(world);
    ASSERT_NE(copy, nullptr);
    // A node merely appended on activation would give Body, Title, Frame; the test wants it
    // inserted at the object's own place among its siblings.
    copy->Find("Frame")->SetActive(true);
    const auto names = [this] {
        std::vector<std::string> order;
        for (const auto& child : ui.Roots()[0]->Children()) order.push_back(child->Name());
        return order;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"Frame", "Body", "Title"})) << "drawn under the body";
}
