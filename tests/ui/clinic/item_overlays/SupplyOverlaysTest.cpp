// The supply overlays over the first clinic's scene: the icons of items a room made, the isolator's
// counter and a cart's fill counter with its zoom.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "data/supplies/CartsInfo.h"
#include "data/supplies/ItemsInfo.h"
#include "data/units/UnitState.h"
#include "engine/assets/Template.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "logic/supplies/CartController.h"
#include "logic/supplies/ItemsController.h"
#include "logic/units/UnitsLocation.h"
#include "scene/CartView.h"
#include "scene/modules/ItemProducer.h"
#include "ui/clinic/RoomScreensFixture.h"
#include "ui/clinic/item_overlays/CartOverlay.h"
#include "ui/clinic/item_overlays/IsolatorOverlay.h"
#include "ui/clinic/item_overlays/ItemProducerOverlays.h"
#include "ui/layout/ElementNode.h"
#include "ui/layout/WorldAnchor.h"

using namespace bw;

namespace {

// The base constructor builds the clinic with the two extra tables in the location's scope, and
// the members below then take them out of that scope. Members are initialized in the order they
// are declared, so a member that needs another one has to stand after it.
class SupplyOverlaysTest : public test::RoomScreensFixture {
protected:
    // The callbacks run inside the base constructor, so they may use inherited members such as
    // assets, but not items, carts or tweens, which do not exist yet.
    SupplyOverlaysTest()
        // The tables are loaded when the location's scope is built, before this fixture's members.
        : RoomScreensFixture(nullptr, [this](engine::ContainerBuilder& builder) {
              builder
                  .Register<ItemsInfo>([this](engine::Container&) {
                      return assets.Load<ItemsInfo>("Game/Data/Items/ItemsInfo");
                  })
                  .AsSelf();
              builder
                  .Register<CartsInfo>([this](engine::Container&) {
                      return assets.Load<CartsInfo>("Game/Data/Carts/CartsInfo");
                  })
                  .AsSelf();
          }) {}
    // Ends the subscription in the destructor's body, while the tween player still exists. The
    // inherited world outlives this class's members and must not be left with a service that is
    // gone.
    ~SupplyOverlaysTest() override { tweensProvided = {}; }

    // Asks the scene's roots in order and gives the first match found under any of them, or null
    // when there is none.
    template <class T>
    T* InScene() {
        for (engine::SceneObject* root : scene->Roots()) {
            if (T* found = root->GetComponentInChildren<T>()) return found;
        }
        return nullptr;
    }

    // Both tables belong to the location's container. These are plain pointers into it, valid only
    // while the shown location's scope lives.
    const ItemsInfo* items = &shown->Scope().GetContainer()->Resolve<ItemsInfo>();
    const CartsInfo* carts = &shown->Scope().GetContainer()->Resolve<CartsInfo>();
    // The tween player the item icons shrink with.
    engine::TweenManager tweens{frames.loop};
    // Declared after tweens because it is made from it; members are destroyed in reverse order, so
    // the subscription can never outlast the player.
    engine::Subscription tweensProvided = world.Services().Provide(tweens);
};

// Two items made a second apart give two icons over the room; each is gone 3.75 s after its own.
TEST_F(SupplyOverlaysTest, EachItemMadeShowsAnIconForThreeAndThreeQuarterSeconds) {
    auto* overlays = InScene<ItemProducerOverlays>();
    ASSERT_NE(overlays, nullptr);
    // The list and the producer's items are both checked before front() is called, which is
    // undefined on an empty vector.
    const std::vector<ItemProducer*> producers = View().GetInteractableModules<ItemProducer>();
    ASSERT_FALSE(producers.empty());
    ItemProducer& producer = *producers.front();
    ASSERT_FALSE(producer.items.empty());
    // Raises the room's event directly instead of waiting for a production cycle, so the times
    // below count from this moment.
    producer.OnItemProduced.Raise(producer.items.front());
    frames.RunFor(1, 0.05);
    producer.OnItemProduced.Raise(producer.items.front());
    frames.Frame();
    EXPECT_EQ(overlays->ShownCount(), 2u);
    // The first icon is now about 3.6 s old and the second 2.6 s, so both still count.
    frames.RunFor(2.6, 0.05);
    EXPECT_EQ(overlays->ShownCount(), 2u) << "the first is shrinking, not gone";
    // Takes the first icon to about 3.9 s, past its 3.75 s, while the second is only at 2.9 s.
    frames.RunFor(0.3, 0.05);
    EXPECT_EQ(overlays->ShownCount(), 1u) << "the first went at 3.75 s";
    // The second icon reaches about 3.9 s and goes too.
    frames.RunFor(1, 0.05);
    EXPECT_EQ(overlays->ShownCount(), 0u);
    EXPECT_EQ(Errors(), "");
}

// One camera zoom: sizeFactor multiplies the overlay's own scaleCameraSize, scale is the expected
// local scale of the counter, and offsetFactor multiplies its designed offset.
struct Zoom {
    const char* name;
    float sizeFactor;
    float scale;
    float offsetFactor;
};

// The counter reads the items over the capacity at every add and take; at twice its camera size it has
// half its size and half its offset, closer in its full size with the offset still growing.
TEST_F(SupplyOverlaysTest, ACartsCounterFollowsItsItemsAndTheZoom) {
    const std::vector<const CartInfo*> listed = carts->Get(shown->Location().Id());
    ASSERT_FALSE(listed.empty());
    const CartInfo& info = *listed.front();
    auto* cartsView = InScene<CartsView>();
    ASSERT_NE(cartsView, nullptr);
    CartView* cartView = nullptr;
    ASSERT_TRUE(cartsView->TryGet(info.id, cartView));
    LocationController& town = shown->Location();
    // The test makes its own store and cart over the town's slot. The cart is built on the store,
    // and the scope made later refers to the cart, so this order of declaration lets each end
    // before what it uses.
    ItemsController store(UnitsLocation{town.Id(), town.Slot(), town.ModuleTree(), town}, *items);
    CartController cart(info, store);
    const ItemInfo* meal = items->Get(town.Id()).front();
    IParam* capacity = nullptr;
    ASSERT_TRUE(town.RootModule().TryGetParam(meal->CapacityParamId(), capacity));
    // Ten leaves room in the town's param for the two meals added below. The label shows the
    // cart's own info.capacity instead, not this number.
    capacity->SetValue(10);

    auto overlayTemplate = assets.LoadTemplate("Game/UI/Clinic/CartOverlay");
    ASSERT_TRUE(overlayTemplate);
    // The child scope supplies the one cart view and cart controller this overlay is to follow, on
    // top of what the clinic's UI scope already offers.
    auto scope = Ui().CreateChild("Cart", [&](engine::ContainerBuilder& builder) {
        builder.RegisterInstance(*cartView);
        builder.RegisterInstance(cart);
    });
    engine::SceneObject* parent = &InScene<ItemProducerOverlays>()->Object();
    engine::SceneObject* copy = overlayTemplate->Instantiate(world, parent);
    ASSERT_NE(copy, nullptr);
    // The copy gets its cart before its first frame, and that frame runs before the label is read.
    scope->InjectObject(*copy);
    frames.Frame();
    auto* overlay = copy->GetComponent<CartOverlay>();
    ASSERT_NE(overlay, nullptr);
    // Looks the text up again at every call, so each check sees the current label and not an
    // earlier copy.
    const auto label = [copy] {
        engine::UiNode* node = ElementNode(*copy->Find("Count"));
        return node->GetComponent<engine::Text>()->PlainText();
    };
    const std::string capacityText = "/" + std::to_string(info.capacity);
    EXPECT_EQ(label(), "0" + capacityText);
    // No frame runs between a change and the check after it, so the label has to be updated by the
    // add or take itself.
    ASSERT_TRUE(cart.AddItem(meal->Id()));
    ASSERT_TRUE(cart.AddItem(meal->Id()));
    EXPECT_EQ(label(), "2" + capacityText);
    ASSERT_TRUE(cart.TakeItem(meal->Id()));
    EXPECT_EQ(label(), "1" + capacityText);

    auto* anchor = copy->GetComponent<WorldAnchor>();
    ASSERT_NE(anchor, nullptr);
    const glm::vec3 designed(0, 24, 0);
    // The offset goes with the inverse of the size factor, while the scale does the same but stops
    // at 1. At factor 2 the scale is 0.5 and the offset 24 * 0.5 = 12; at factor 0.5 the offset is
    // 48 and the scale stays 1.
    const Zoom zooms[] = {{"twice the designed size", 2.0f, 0.5f, 0.5f},
                          {"the designed size", 1.0f, 1.0f, 1.0f},
                          {"half the designed size", 0.5f, 1.0f, 2.0f}};
    for (const Zoom& zoom : zooms) {
        SCOPED_TRACE(zoom.name);
        Camera().Camera().SetOrthographicSize(overlay->scaleCameraSize * zoom.sizeFactor);
        frames.Frame();
        EXPECT_FLOAT_EQ(ElementNode(*copy)->Rect().localScale.x, zoom.scale);
        EXPECT_LT(glm::distance(anchor->CanvasOffset(), designed * zoom.offsetFactor), 1e-4f);
    }
    // Destroys the overlay while its cart, view and scope are still alive, since these locals end
    // with the test.
    world.DestroyImmediate(*copy);
    EXPECT_EQ(Errors(), "");
}

// One round of the isolator test: how many held units are added to the slot, and whether the
// counter is then active.
struct Held {
    const char* name;
    int held;
    bool shown;
};

// The counter counts the saved units held in a module until a set time, not the others, and hides while
// there are none (the town has no isolator: the overlay is put over its kitchen).
TEST_F(SupplyOverlaysTest, TheIsolatorsCounterHidesAtNoneAndCountsTheHeldUnits) {
    const ModuleId* kitchen = nullptr;
    ASSERT_TRUE(ModuleIds::TryGet("Kitchen", kitchen));
    LocationSlot& slot = shown->Location().Slot();
    // A unit with no module set stays in the slot through both rounds; counting it would give 1
    // and 3 instead of 0 and 2.
    slot.Units.Set("Guest_free", std::make_shared<UnitState>());
    const Held cases[] = {{"none held", 0, false}, {"two held", 2, true}};
    for (const Held& row : cases) {
        SCOPED_TRACE(row.name);
        for (int i = 0; i < row.held; ++i) {
            auto held = std::make_shared<UnitState>();
            held->SetModule(ModuleDescriptor(kitchen, 0), engine::DateTime(2026, 3, 1, 12, 0, 0));
            // The units stay in the slot after their round. The rows work because none comes
            // before two; a row with fewer units placed after the second would still find
            // Guest_held_0 and Guest_held_1.
            slot.Units.Set("Guest_held_" + std::to_string(i), held);
        }
        engine::SceneObject& object =
            world.CreateObject("Isolator", &InScene<ItemProducerOverlays>()->Object());
        // The module and the template are set before the injection and the first frame, after
        // which the counter is expected to exist.
        auto& overlay = object.AddComponent<IsolatorOverlay>();
        overlay.isolatorModule = kitchen;
        overlay.overlayTemplate = assets.LoadTemplate("Game/UI/Clinic/IsolatorOverlay");
        auto scope = Ui().CreateChild(
            "Isolator", [&slot](engine::ContainerBuilder& builder) { builder.RegisterInstance(slot); });
        scope->InjectObject(object);
        frames.Frame();
        engine::SceneObject* counter = overlay.Overlay();
        ASSERT_NE(counter, nullptr);
        EXPECT_EQ(counter->ActiveSelf(), row.shown);
        engine::UiNode* count = ElementNode(*counter->Find("Count"));
        // The text is checked in the hidden round as well, where it must read 0.
        EXPECT_EQ(count->GetComponent<engine::Text>()->PlainText(), std::to_string(row.held));
        // Removes this round's overlay before its scope ends, so the next round starts with a new
        // one.
        world.DestroyImmediate(object);
    }
    EXPECT_EQ(Errors(), "");
}

}  // namespace
