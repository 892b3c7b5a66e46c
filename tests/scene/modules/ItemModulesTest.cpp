/*
 * Follows items from the kitchen that makes them, through the carts and a bench counter, to the
 * units that carry them and use them up. The fixture builds the scene in its constructor, and Open
 * starts it, buys the kitchen and sets capacities and money, so a test that needs other item
 * tables or carts changes them before Open. A kitchen use is a started action whose pointer is
 * then dropped, while the counter and the consumers react to an action becoming active and
 * inactive. ItemConsumers adds a consumer to a bed on top of this scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/messages/IMessageSender.h"
#include "data/params/ParamAccumulator.h"
#include "data/schedule/JobInfo.h"
#include "data/supplies/CartsInfo.h"
#include "data/supplies/FoodInfo.h"
#include "data/supplies/ItemsInfo.h"
#include "data/supplies/PatientCareFixture.h"
#include "logic/schedule/JobController.h"
#include "logic/supplies/CartsController.h"
#include "logic/supplies/ItemsController.h"
#include "scene/CartView.h"
#include "scene/interaction/InteractablePlace.h"
#include "scene/modules/ItemConsumer.h"
#include "scene/modules/ItemDistributor.h"
#include "scene/modules/ItemProducer.h"
#include "scene/units/UnitBodiesFixture.h"

namespace bw::test {
namespace {

// An actor that is no unit body.
class Stranger final : public IActorView {
public:
    // Keeps references to both arguments, so the node and the parameters must outlive the actor.
    explicit Stranger(engine::SceneObject& node, IParamsContainer& params) : node(node), params(params) {}
    engine::SceneObject& Node() const override { return node; }
    IParamsContainer& Params() override { return params; }
    engine::LifetimeRef ActorLife() const override { return {}; }

private:
    engine::SceneObject& node;
    IParamsContainer& params;
};

// The town with a kitchen (a producer of meals and linen: a meal costs 3 MoneySoft, linen 5; using a meal
// gives 10 Hunger), its two food carts, a bench with a food counter and the store's capacities. Named
// here after a kitchen's dishes: linen is the stew, meals the soup.
class ItemModules : public UnitBodiesFixture {
protected:
    ItemModules() {
        // The first row names the groups, the second the columns. A negative amount under creation
        // is a cost and a positive one under usage a gain; the empty cell means that linen has no
        // effect when used.
        itemsInfo->Read({{"", "", "creation", "usage"},
                         {"Location", "Item", "MoneySoft", "Hunger"},
                         {"Town", "Meal", "-3", "10"},
                         {"Town", "Linen", "-5", ""}});
        engine::SceneObject& object = world.CreateObject("KitchenBurner", &room->Object());
        kitchenView = &object.AddComponent<ModuleView>();
        kitchenView->id = ModulesFixture::Module("KitchenBurner");
        kitchenView->rect = {-1, -1, 2, 2};
        object.GetTransform().SetPosition({3, 0, 3});
        kitchen = &object.AddComponent<FoodProducer>();
        kitchen->mode = InteractionMode::Solo;
        kitchen->activities.resize(2);
        // The order matters: the first kind's capacity limits the stock, and kinds are tried in
        // this order when no serving is preferred.
        kitchen->items = {ItemNamed("Meal"), ItemNamed("Linen")};
        kitchen->carts = {CartNamed("FoodCart"), CartNamed("FoodCartTwo")};

        bench = &world.CreateObject("Bench", &root).AddComponent<InteractablePlace>();
        bench->activities.resize(2);
        // The counter sits on the bench's own object and serves the users of that bench.
        counter = &bench->Object().AddComponent<FoodDistributor>();
        // Limits the serving to one group of units; a test later switches the group to show that
        // others get nothing.
        counter->targetUnitsGroup = Group("Guests");
        counter->sourceCartIds = {CartNamed("FoodCart")};

        // A module of the town that nobody buys.
        unbuilt = &world.CreateObject("DinningRoom", &root).AddComponent<ModuleView>();
        unbuilt->id = ModulesFixture::Module("DinningRoom");
        // Registered for the scene in RegisterScene, so it must exist before Open starts it.
        cartsView = &world.CreateObject("Carts", &root).AddComponent<CartsView>();
        for (const char* id : {"FoodCart", "FoodCartTwo"}) {
            auto& cart = world.CreateObject(id, &root).AddComponent<CartView>();
            cart.id = CartNamed(id);
            cartViews.push_back(&cart);
        }
        // Counts messages of any content; the tests compare the number alone.
        messages.Listen([this](const GameMessage&) { ++messagesSeen; });
    }

    void RegisterScene(engine::ContainerBuilder& builder) override {
        builder.RegisterInstance(*itemsInfo);
        builder.RegisterInstance(*carts);
        builder.RegisterInstance(*food);
        // The cast registers the sender under its interface, the type by which scene code asks for
        // it.
        builder.RegisterInstance(static_cast<IMessageSender<GameMessage>&>(messages));
        builder.RegisterComponent(*cartsView);
    }
    void Open() {
        Start();
        // The kitchen has to be owned before its uses are tested, and buying needs the module that
        // exists after Start.
        Buy(*kitchenView->Module());
        // Capacities of 100 are far above what the tests store, so stock limits play no part
        // unless a test lowers them.
        EXPECT_TRUE(town->RootModule().TryAddParam(Param("MealCapacity"), 100));
        EXPECT_TRUE(town->RootModule().TryAddParam(Param("LinenCapacity"), 100));
        // Set after the purchase, so that its price does not show in the amounts the tests
        // compare.
        Money().SetValue(1000);
    }

    IParam& Money() { return RootParam("MoneySoft"); }
    IParam& RootParam(const char* name) {
        IParam* param = nullptr;
        EXPECT_TRUE(town->RootModule().TryGetParam(Param(name), param)) << name;
        return *param;
    }
    CartController& Cart(const char* name) {
        CartController* cart = nullptr;
        EXPECT_TRUE(carts->TryGet(CartNamed(name), cart)) << name;
        return *cart;
    }
    // Takes any items container, so it serves carts and units alike. A kind that has no entry
    // counts as 0.
    static int32_t Held(const IItemsContainer& container, const char* item) {
        const auto found = container.HeldItems().find(ItemNamed(item));
        return found != container.HeldItems().end() ? found->second : 0;
    }
    void Fill(const char* cart, const char* item, int count) {
        for (int i = 0; i < count; ++i) ASSERT_TRUE(Cart(cart).AddItem(ItemNamed(item)));
    }
    // One use of the kitchen from start to end; false when it would not start.
    bool Cook(UnitView& cook) {
        std::shared_ptr<Usage> usage;
        if (!kitchen->TryStartAction(cook, Picking::Fast, usage)) return false;
        // Dropping the pointer ends the use. What the kitchen makes is already in the cart when
        // Cook returns, so the tests need no frame after it.
        usage.reset();
        return true;
    }
    void EatJobEnds() {
        for (const auto& job : schedule->Schedules()) {
            // A job may have no id, hence the check before its name is read.
            if (job->Id() && job->Id()->Name() == "Breakfast") {
                // Announces the end of the meal by hand instead of running the clock to it. The
                // controller lives on the stack, for the length of the Raise.
                JobController ended(*job);
                clock->OnJobFinished.Raise(ended);
                return;
            }
        }
        FAIL() << "no Breakfast";
    }

    std::shared_ptr<ItemsInfo> itemsInfo = assets.Load<ItemsInfo>("Game/Data/Items/ItemsInfo");
    std::shared_ptr<CartsInfo> cartsInfo = assets.Load<CartsInfo>("Game/Data/Carts/CartsInfo");
    std::shared_ptr<FoodInfo> food = assets.Load<FoodInfo>("Game/Data/Carts/FoodInfo");
    // Members are built in the order of declaration: the store needs the location and the item
    // table, and the carts need the store as well. Reordering these lines would pass unbuilt
    // members on.
    UnitsLocation location{town->Id(), town->Slot(), town->ModuleTree(), *town};
    std::unique_ptr<ItemsController> store = std::make_unique<ItemsController>(location, *itemsInfo);
    std::unique_ptr<CartsController> carts =
        std::make_unique<CartsController>(*cartsInfo, *store, *clock, location, *itemsInfo, *units);
    ModuleView* kitchenView = nullptr;
    ModuleView* unbuilt = nullptr;
    FoodProducer* kitchen = nullptr;
    InteractablePlace* bench = nullptr;
    FoodDistributor* counter = nullptr;
    CartsView* cartsView = nullptr;
    // Index 0 is FoodCart and index 1 FoodCartTwo, in the order of the constructor's loop.
    std::vector<CartView*> cartViews;
    int messagesSeen = 0;
};

TEST_F(ItemModules, TheKitchenMakesTheServingFirstAndWhatCanBePaidAfterIt) {
    struct Case {
        const char* name;
        double money;
        bool starts;
        const char* made;  // none: nothing
        double moneyAfter;
    };
    const Case cases[] = {
        {"stew is served and paid", 10, true, "Linen", 5},
        {"stew cannot be paid: soup", 4, true, "Meal", 1},
        {"nothing can be paid", 2, false, nullptr, 2},
    };
    Open();
    // Linen becomes the preferred kind although Meal stands first in the kitchen's list. With 10
    // money linen is paid, 10 - 5 = 5; with 4 it is too dear and a meal is made, 4 - 3 = 1; with 2
    // neither can be paid and the use does not start.
    town->Slot().SetServing(ItemNamed("Linen"));
    UnitView& cook = Patient();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties both carts so that room left over from an earlier case cannot decide this one.
        Cart("FoodCart").Clear();
        Cart("FoodCartTwo").Clear();
        Money().SetValue(c.money);
        std::vector<std::string> produced;
        // The subscription is made anew for each case and ends with it, as it refers to that
        // case's `produced`.
        engine::Subscription heard =
            kitchen->OnItemProduced.Subscribe([&](const ItemId* item) { produced.push_back(item->Name()); });
        EXPECT_EQ(Cook(cook), c.starts);
        EXPECT_EQ(produced, c.made ? std::vector<std::string>{c.made} : std::vector<std::string>{});
        EXPECT_DOUBLE_EQ(Money().Value(), c.moneyAfter);
    }
}

TEST_F(ItemModules, AFullStockRefusesAUseAndOneBelowItAcceptsOne) {
    Open();
    // Lowered after Open, which has set it to 100. LinenCapacity stays at 100, so the refusal
    // below cannot come from it.
    RootParam("MealCapacity").SetValue(10);
    UnitView& cook = Patient();
    for (int i = 0; i < 6; ++i) town->Slot().AddItem(*ItemNamed("Meal"));
    for (int i = 0; i < 4; ++i) town->Slot().AddItem(*ItemNamed("Linen"));
    EXPECT_FALSE(Cook(cook)) << "10 of both kinds against the first kind's capacity of 10";
    // 6 meals and 3 linen make 9, one below the limit of 10, and the use starts again.
    town->Slot().RemoveItem(*ItemNamed("Linen"));
    EXPECT_TRUE(Cook(cook)) << "9";
}

TEST_F(ItemModules, TheEmptiestOwnedCartWithRoomIsFilled) {
    Open();
    UnitView& cook = Patient();
    Fill("FoodCart", "Meal", 3);
    Fill("FoodCartTwo", "Meal", 1);
    // FoodCartTwo holds 1 against 3 and receives the meal, although FoodCart stands first in the
    // kitchen's list.
    ASSERT_TRUE(Cook(cook));
    EXPECT_EQ(Held(Cart("FoodCartTwo"), "Meal"), 2) << "1 before 3";

    // A cart whose module is not owned is passed over, however empty it is.
    cartViews[1]->requiredModuleView = engine::Handle<ModuleView>(*unbuilt);
    ASSERT_FALSE(unbuilt->IsOwned());
    ASSERT_TRUE(Cook(cook));
    EXPECT_EQ(Held(Cart("FoodCart"), "Meal"), 4);
    EXPECT_EQ(Held(Cart("FoodCartTwo"), "Meal"), 2);

    // A full cart is passed over, however few it holds: the next one with room takes the item.
    cartViews[1]->requiredModuleView = {};
    Cart("FoodCart").Clear();
    Cart("FoodCartTwo").Clear();
    // Ten meals alone make FoodCartTwo full. FoodCart holds more, 10 meals and 5 linen, but still
    // has room for linen, so the linen goes there and makes 6.
    Fill("FoodCartTwo", "Meal", 10);
    Fill("FoodCart", "Meal", 10);
    Fill("FoodCart", "Linen", 5);
    ASSERT_TRUE(Cart("FoodCartTwo").IsFull());
    town->Slot().SetServing(ItemNamed("Linen"));
    ASSERT_TRUE(Cook(cook));
    EXPECT_EQ(Held(Cart("FoodCart"), "Linen"), 6);
}

TEST_F(ItemModules, AnItemNoCartTakesIsNeitherPaidNorAnnounced) {
    Open();
    UnitView& cook = Patient();
    // Each cart holds its capacity of meals and one linen: not full, yet it refuses another meal.
    for (const char* cart : {"FoodCart", "FoodCartTwo"}) {
        Fill(cart, "Meal", 10);
        Fill(cart, "Linen", 1);
        ASSERT_FALSE(Cart(cart).IsFull());
    }
    int produced = 0;
    engine::Subscription heard = kitchen->OnItemProduced.Subscribe([&](const ItemId*) { ++produced; });
    // The use itself starts, because neither cart counts as full. The refusal comes when the item
    // is put in, and then nothing is paid or announced.
    ASSERT_TRUE(Cook(cook));
    EXPECT_EQ(produced, 0);
    EXPECT_DOUBLE_EQ(Money().Value(), 1000) << "the ingredients stay";
    EXPECT_EQ(Held(Cart("FoodCart"), "Meal"), 10);
}

TEST_F(ItemModules, AnItemWithoutRecordOrACartWithoutViewIsLoggedOnceAndCostsNothing) {
    // Replaces the item table before the scene starts, leaving a record for Meal alone.
    itemsInfo->Read({{"", "", "creation"}, {"Location", "Item", "MoneySoft"}, {"Town", "Meal", "-3"}});
    // ClothCart has no view in this scene and stands first, so it has to be passed over to reach
    // FoodCart.
    kitchen->carts = {CartNamed("ClothCart"), CartNamed("FoodCart")};
    Open();
    // Without a serving the kinds are tried in list order, which puts Linen, the one without a
    // record, in front of Meal.
    town->Slot().SetServing(nullptr);
    kitchen->items = {ItemNamed("Linen"), ItemNamed("Meal")};
    UnitView& cook = Patient();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Cook(cook));
    EXPECT_EQ(Held(Cart("FoodCart"), "Meal"), 3) << "the kind without record is skipped";
    // Three meals at 3 each: 1000 - 9 = 991. The skipped kind and the skipped cart cost nothing.
    EXPECT_DOUBLE_EQ(Money().Value(), 991);
    // Three uses meet the same gap, yet each warning is counted once.
    EXPECT_EQ(log->Count(engine::LogLevel::Warning, "no record of item 'Linen'"), 1u);
    EXPECT_EQ(log->Count(engine::LogLevel::Warning, "no view of cart 'ClothCart'"), 1u);
}

TEST_F(ItemModules, TheLocationViewFindsAKindsModuleInteractablesAndCountsThem) {
    Open();
    const LocationView& view = *root.GetComponent<LocationView>();
    EXPECT_EQ(view.GetInteractableModules<UsableModule>(ModulesFixture::Module("KitchenBurner")),
              std::vector<UsableModule*>{kitchen});
    // Beds are usable modules but make nothing, so asking for producers of that kind gives an
    // empty list.
    EXPECT_TRUE(view.GetInteractableModules<ItemProducer>(ModulesFixture::Module("Bed")).empty());
    EXPECT_EQ(view.GetInteractableModules<UsableModule>(ModulesFixture::Module("Bed")).size(), 3u);
    // The room's, the three beds' and the kitchen's; the bench is no module.
    EXPECT_EQ(view.GetInteractableModulesCount<UsableModule>(), 5u);
    // The type argument narrows the count: of the five usable modules just the kitchen is a
    // producer.
    EXPECT_EQ(view.GetInteractableModulesCount<ItemProducer>(), 1u);
    EXPECT_EQ(view.GetInteractableModulesCount(), 5u);
}

TEST_F(ItemModules, AUnitGetsOneItemWhenItsActionStopsBeingActiveFromTheCartWhileItHoldsSome) {
    struct Case {
        const char* name;
        int meals;
        bool emptiedMeanwhile;
        int cartAfter;
    };
    // The first cart starts with 2 and ends with 1. In the second the cart loses its single meal
    // while the action is active; the unit still receives one and the cart stays at 0.
    const Case cases[] = {
        {"the cart gives one", 2, false, 1},
        {"the cart emptied meanwhile: the unit still gets it", 1, true, 0},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Cart("FoodCart").Clear();
        Fill("FoodCart", "Meal", c.meals);
        // A new unit for each case, so that its count of meals begins at 0.
        UnitView& body = Patient();
        std::shared_ptr<IAction> action;
        // The cast picks the interface's TryStartAction, which fills a shared_ptr<IAction>.
        ASSERT_TRUE(static_cast<IInteractable&>(*bench).TryStartAction(body, Picking::Fast, action));
        action->IsActive().SetValue(true);
        // Becoming active hands nothing over yet; the item arrives when the action stops being
        // active.
        EXPECT_EQ(Held(body, "Meal"), 0);
        if (c.emptiedMeanwhile) Cart("FoodCart").Clear();
        action->IsActive().SetValue(false);
        EXPECT_EQ(Held(body, "Meal"), 1);
        EXPECT_EQ(Held(Cart("FoodCart"), "Meal"), c.cartAfter);
        action.reset();
        // Releasing the action after it became inactive must not hand out a second item.
        EXPECT_EQ(Held(body, "Meal"), 1) << "once";
    }
}

TEST_F(ItemModules, TheCounterServesFoodToItsGroupOnly) {
    Open();
    // Linen is put in first, so a counter that simply took any item from the cart could hand over
    // the wrong kind.
    Fill("FoodCart", "Linen", 1);
    Fill("FoodCart", "Meal", 1);
    UnitView& patient = Patient();
    std::shared_ptr<IAction> action;
    ASSERT_TRUE(static_cast<IInteractable&>(*bench).TryStartAction(patient, Picking::Fast, action));
    action->IsActive().SetValue(true);
    action->IsActive().SetValue(false);
    EXPECT_EQ(Held(patient, "Meal"), 1) << "food, whatever else the cart holds";
    EXPECT_EQ(Held(patient, "Linen"), 0);
    action.reset();

    // The group is changed on the running counter and applies to the next use. The patient's count
    // stays at the 1 from before.
    counter->targetUnitsGroup = Group("Staff");
    // The first visit took the only meal, so the cart is filled again; otherwise the refusal could
    // be due to an empty cart.
    Fill("FoodCart", "Meal", 1);
    ASSERT_TRUE(static_cast<IInteractable&>(*bench).TryStartAction(patient, Picking::Fast, action));
    action->IsActive().SetValue(true);
    action->IsActive().SetValue(false);
    EXPECT_EQ(Held(patient, "Meal"), 1) << "another group";
    action.reset();

    // Uses the patient's parameters but is no unit body, so the counter has nobody to give an item
    // to. The cart keeps the one meal put in for the visit before.
    Stranger stranger(root, *patient.Unit());
    ASSERT_TRUE(static_cast<IInteractable&>(*bench).TryStartAction(stranger, Picking::Fast, action));
    action->IsActive().SetValue(true);
    action->IsActive().SetValue(false);
    EXPECT_EQ(Held(Cart("FoodCart"), "Meal"), 1) << "no body";
}

TEST_F(ItemModules, EmptyCartsTellThePlayerOncePerMeal) {
    Open();
    UnitView& patient = Patient();
    // One full visit to the bench. The action is local, so its place is free again for the next
    // visit.
    auto visit = [&] {
        std::shared_ptr<IAction> action;
        ASSERT_TRUE(static_cast<IInteractable&>(*bench).TryStartAction(patient, Picking::Fast, action));
        action->IsActive().SetValue(true);
        action->IsActive().SetValue(false);
    };
    visit();
    // The carts are empty on both visits, but the player hears of it once.
    visit();
    EXPECT_EQ(messagesSeen, 1);
    // The end of the meal allows the message again, so the third visit raises the count to 2.
    EatJobEnds();
    visit();
    EXPECT_EQ(messagesSeen, 2);
    EXPECT_EQ(Held(patient, "Meal"), 0);
}

// The bed consumes what its users carry over its use of two game hours (Comfort 7200 s).
class ItemConsumers : public ItemModules {
protected:
    void Open(bool food) {
        // Qualified, because this Open hides the base one, and the base must run first to start
        // the scene.
        ItemModules::Open();
        town->SetActive(true);
        // Two game hours. A gain of 10 over them gives the rate of 5 that the cases expect.
        ParamOf(*bed->Module(), "Comfort").SetValue(7200);
        if (food) {
            // Takes the length of use from the activity and needs no parameter id, unlike the
            // general consumer in the other branch.
            bed->Object().AddComponent<FoodConsumer>().Inject(*sceneScope);
        } else {
            auto& consumer = bed->Object().AddComponent<ItemConsumer>();
            // Names the parameter that holds the length of use; set before Inject, so the consumer
            // has it when it begins.
            consumer.durationParamId = Param("Comfort");
            consumer.Inject(*sceneScope);
        }
        // Gives the newly added component its first frame before a test uses the bed.
        Frame();
    }
    static double Generator(UnitView& body, const char* item) {
        IParam* hunger = nullptr;
        EXPECT_TRUE(body.Unit()->TryGetParam(Param("Hunger"), hunger));
        const auto& generators = body.Unit()->AllGenerators();
        // Generators are keyed by the accumulator itself, so the parameter is cast to that type
        // for the lookup. When no generator is found the growth is 0, which is also the expected
        // value before and after a use.
        const auto found = generators.find(dynamic_cast<ParamAccumulator*>(hunger));
        return found == generators.end() ? 0 : found->second->GetAddition(item);
    }
};

struct ConsumerCase {
    const char* name;
    bool food;
    const char* item;
    // Expected growth per game hour. 0 means that the item is not consumed at all, and the checks
    // on announcements and on the carried item follow from it.
    double rate;
};

class ItemConsumerCases : public ItemConsumers, public testing::WithParamInterface<ConsumerCase> {};

TEST_P(ItemConsumerCases, AnActiveUseTurnsTheItemIntoGrowthOverTheUseAndTakesItAtTheEnd) {
    const ConsumerCase& c = GetParam();
    Open(c.food);
    UnitView& body = Patient();
    // The unit must carry the item before the use becomes active, since that is when the growth is
    // set up.
    ASSERT_TRUE(body.AddItem(ItemNamed(c.item)));
    int announced = 0;
    engine::Subscription started =
        body.Unit()->OnGenerationStarted.Subscribe([&](const ParamId*, IParam&) { ++announced; });
    std::shared_ptr<Usage> usage;
    ASSERT_TRUE(Usable(bed).TryStartAction(body, Picking::Fast, usage));
    // Starting the action is not enough; the growth begins when the use becomes active.
    usage->IsActive().SetValue(true);
    EXPECT_DOUBLE_EQ(Generator(body, c.item), c.rate) << "+10 over 2 game hours";
    // One announcement for a consumed item, none for an item the consumer leaves alone.
    EXPECT_EQ(announced, c.rate > 0 ? 1 : 0);
    usage->IsActive().SetValue(false);
    // The growth ends with the use, in the same call that makes it inactive.
    EXPECT_DOUBLE_EQ(Generator(body, c.item), 0);
    // A consumed item is gone after the use, while linen at the food consumer is still carried.
    EXPECT_EQ(Held(body, c.item), c.rate > 0 ? 0 : 1);
}

// The two meal cases reach the same rate by different ways of finding the duration. The linen case
// shows that the food consumer neither grows anything from other items nor takes them.
INSTANTIATE_TEST_SUITE_P(Kinds, ItemConsumerCases,
                         testing::Values(ConsumerCase{"AnyItemByTheDurationParam", false, "Meal", 5},
                                         ConsumerCase{"FoodByTheActivitysDuration", true, "Meal", 5},
                                         ConsumerCase{"FoodOnly", true, "Linen", 0}),
                         [](const testing::TestParamInfo<ConsumerCase>& info) { return info.param.name; });

}  // namespace
}  // namespace bw::test
