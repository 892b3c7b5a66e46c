#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/supplies/CartsInfo.h"
#include "data/supplies/ItemsInfo.h"
#include "data/supplies/PatientCareFixture.h"
#include "logic/supplies/CartsController.h"
#include "logic/supplies/ItemsController.h"
#include "scene/CartView.h"
#include "scene/interaction/InteractableCart.h"
#include "scene/interaction/InteractablePlace.h"
#include "scene/interaction/Moveable.h"
#include "scene/units/InteractableUnit.h"
#include "scene/units/UnitBodiesFixture.h"

namespace bw::test {
namespace {

// The town with two places, two food carts and unit interactions. The bench stands in the room and is
// used where it stands; the far bench is used at a spot behind the wall. The food cart stands near the
// patients' start, the second food cart far behind the wall.
class UnitInteract : public UnitBodiesFixture {
protected:
    UnitInteract() {
        bench = &Place("Bench", {3, 0, 6});
        // Two activities, so that one unit may start the second while it still walks to the first.
        farBench = &Place("Bench_Far", {15, 0, 8});
        farBench->activities.resize(2);
        auto& spot = world.CreateObject("Spot", &farBench->Object());
        spot.GetTransform().SetPosition({17, 0, 8});
        for (auto& activity : farBench->activities)
            activity.place = engine::Handle<engine::SceneObject>(spot);
        cartsView = &world.CreateObject("Carts", &root).AddComponent<CartsView>();
        foodCart = &Cart("FoodCart", {2, 0, 5});
        farCart = &Cart("FoodCartTwo", {18, 0, 8});
    }

    void RegisterScene(engine::ContainerBuilder& builder) override {
        builder.RegisterInstance(*itemsInfo);
        builder.RegisterInstance(*carts);
        builder.RegisterComponent(*cartsView);
    }

    InteractablePlace& Place(const char* name, glm::vec3 at) {
        engine::SceneObject& object = world.CreateObject(name, &root);
        object.GetTransform().SetPosition(at);
        auto& place = object.AddComponent<InteractablePlace>();
        place.activities.resize(1);
        return place;
    }
    // A cart of that id, taken from at a spot beside it.
    InteractableCart& Cart(const char* id, glm::vec3 at) {
        engine::SceneObject& object = world.CreateObject(id, &root);
        object.GetTransform().SetPosition(at);
        object.AddComponent<CartView>().id = CartNamed(id);
        auto& cart = object.AddComponent<InteractableCart>();
        cart.activities.resize(1);
        auto& spot = world.CreateObject("Spot", &object);
        spot.GetTransform().SetPosition(at + glm::vec3(0, 0, -1));
        cart.activities[0].place = engine::Handle<engine::SceneObject>(spot);
        return cart;
    }
    // The body as something others interact with, for `forcedSeconds` of game time (none: one second).
    InteractableUnit& Interactable(UnitView& body, float forcedSeconds = 0) {
        auto& interactable = body.Object().AddComponent<InteractableUnit>();
        interactable.activities.resize(1);
        interactable.activities[0].forcedDuration = forcedSeconds;
        interactable.Inject(*sceneScope);
        Frame();
        return interactable;
    }
    // Empties a cart, then puts `meals` meals into it.
    void Fill(InteractableCart& cart, int meals) {
        CartController& held = *cart.Cart();
        while (!held.IsEmpty()) held.TakeItem(held.HeldItems().begin()->first);
        for (int i = 0; i < meals; ++i) ASSERT_TRUE(held.AddItem(ItemNamed("Meal")));
    }

    void Listen(UnitView& body) {
        auto name = [](const engine::Component* c) { return c ? c->Object().Name() : std::string("none"); };
        subscriptions.push_back(body.OnInteractPlaceStart.Subscribe(
            [this, name](InteractablePlace* p) { events.push_back("place " + name(p)); }));
        subscriptions.push_back(body.OnInteractPlaceFinish.Subscribe(
            [this, name](InteractablePlace* p) { events.push_back("placed " + name(p)); }));
        subscriptions.push_back(body.OnInteractUnitStart.Subscribe(
            [this](InteractableUnit* u) { events.push_back("unit " + u->Entity()->ToString()); }));
        subscriptions.push_back(body.OnInteractUnitFinish.Subscribe(
            [this](InteractableUnit* u) { events.push_back("united " + u->Entity()->ToString()); }));
        subscriptions.push_back(body.OnInteractCartStart.Subscribe(
            [this, name](InteractableCart* c) { events.push_back("cart " + name(c)); }));
        subscriptions.push_back(body.OnInteractCartFinish.Subscribe(
            [this, name](InteractableCart* c) { events.push_back("carted " + name(c)); }));
    }
    IParam& Hunger(UnitView& body) {
        IParam* param = nullptr;
        EXPECT_TRUE(body.Unit()->TryGetParam(Param("Hunger"), param));
        return *param;
    }

    std::shared_ptr<ItemsInfo> itemsInfo = assets.Load<ItemsInfo>("Game/Data/Items/ItemsInfo");
    std::shared_ptr<CartsInfo> cartsInfo = assets.Load<CartsInfo>("Game/Data/Carts/CartsInfo");
    UnitsLocation location{town->Id(), town->Slot(), town->ModuleTree(), *town};
    std::unique_ptr<ItemsController> store = std::make_unique<ItemsController>(location, *itemsInfo);
    std::unique_ptr<CartsController> carts =
        std::make_unique<CartsController>(*cartsInfo, *store, *clock, location, *itemsInfo, *units);
    InteractablePlace* bench = nullptr;
    InteractablePlace* farBench = nullptr;
    CartsView* cartsView = nullptr;
    InteractableCart* foodCart = nullptr;
    InteractableCart* farCart = nullptr;
    std::vector<std::string> events;
    std::vector<engine::Subscription> subscriptions;
};

// Every form of the verbs: whether it starts, and the start and finish events of the interaction it
// starts. A form that starts nothing leaves the running behaviour (a walk to the far bench) alone.
TEST_F(UnitInteract, TheFormsOfTheVerbsStartTheirInteractionOrLeaveTheRunningOne) {
    struct Row {
        const char* what;
        std::function<bool(UnitView& actor, UnitView& other)> verb;
        std::vector<std::string> events;
    };
    Start();
    UnitView& actor = Patient();
    UnitView& other = Patient({3, 0, 3});
    Interactable(actor);
    Interactable(other);
    Fill(*foodCart, 1);
    const std::string self = actor.ToString();
    const std::string next = other.ToString();
    const Row rows[] = {
        {"a place by name, in any letter case",
         [](UnitView& a, UnitView&) { return a.TryInteract("BENCH_f", MoveSpeed::Run); },
         {"place Bench_Far", "placed Bench_Far"}},
        {"a place by name with a picking",
         [](UnitView& a, UnitView&) { return a.TryInteract("bench", Picking::Fast, MoveSpeed::Walk); },
         {}},
        {"white space matches every place",
         [](UnitView& a, UnitView&) { return a.TryInteract("  ", Picking::Nearest, MoveSpeed::Run); },
         {}},
        {"any place", [](UnitView& a, UnitView&) { return a.TryInteract(MoveSpeed::Unchanged); }, {}},
        {"no place of that name",
         [](UnitView& a, UnitView&) { return a.TryInteract("Sofa", MoveSpeed::Run); },
         {}},
        {"another unit",
         [](UnitView& a, UnitView& o) { return a.TryInteract(&o); },
         {"unit " + next, "united " + next}},
        {"itself",
         [](UnitView& a, UnitView&) { return a.TryInteractSelf(); },
         {"unit " + self, "united " + self}},
        {"no unit", [](UnitView& a, UnitView&) { return a.TryInteract(nullptr); }, {}},
        {"a cart by name",
         [](UnitView& a, UnitView&) { return a.TryInteractWithCart("foodcart", MoveSpeed::Run); },
         {"cart FoodCart", "carted FoodCart"}},
        {"no cart of that name",
         [](UnitView& a, UnitView&) { return a.TryInteractWithCart("Cloth", MoveSpeed::Run); },
         {}},
        {"no garbage to clean", [](UnitView& a, UnitView&) { return a.TryClean(MoveSpeed::Run); }, {}},
    };
    Listen(actor);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        events.clear();
        ASSERT_TRUE(actor.TryInteract("Bench_Far", MoveSpeed::Walk));
        Frame();
        IAction* running = actor.ActionValue();
        events.clear();
        const bool started = row.verb(actor, other);
        const bool expected = std::string(row.what).find("no ") != 0;
        EXPECT_EQ(started, expected);
        if (!started) {
            EXPECT_EQ(actor.ActionValue(), running) << "the walk to the far bench goes on";
            EXPECT_TRUE(events.empty());
        } else {
            ASSERT_TRUE(FramesUntil([&] { return events.size() >= 2; }, 900)) << events.size();
            if (!row.events.empty()) {
                EXPECT_EQ(events, row.events);
            } else {
                EXPECT_EQ(events[0].rfind("place ", 0), 0u) << events[0];
                EXPECT_EQ(events[1], "placed " + events[0].substr(6));
            }
            EXPECT_EQ(actor.ActionValue(), nullptr) << "the interaction is over";
        }
        actor.CancelAndCleanUp();
        Frame();
    }
}

TEST_F(UnitInteract, AUnitIsTheTargetOfOneInteractionAtATime) {
    Start();
    UnitView& actor = Patient();
    UnitView& third = Patient({3, 0, 3});
    InteractableUnit& target = Interactable(actor, 600);
    ASSERT_TRUE(actor.TryInteractSelf());
    EXPECT_FALSE(actor.TryInteractSelf()) << "a second call while it runs";
    EXPECT_FALSE(third.TryInteract(&actor));
    EXPECT_EQ(target.RunningActions().size(), 1u);
}

// A unit activity's forced game time passes on the location clock: 60 game seconds are one real second
// (50 frames) at the town's time speed of 60, and half that at double speed.
TEST_F(UnitInteract, AForcedDurationLastsItsGameTimeInRealTime) {
    Start();
    UnitView& actor = Patient();
    Interactable(actor, 60);
    Listen(actor);
    for (const float scale : {1.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        clock->SetTimeScale(scale);
        events.clear();
        ASSERT_TRUE(actor.TryInteractSelf());
        int frames = 0;
        ASSERT_TRUE(FramesUntil([&] { return ++frames, events.size() >= 2; }, 200));
        EXPECT_NEAR(frames, 50 / scale, 2);
    }
}

TEST_F(UnitInteract, AnEmptyCartGivesTheItemOfTheFarthestCartThatStillHoldsOne) {
    struct Row {
        const char* what;
        int main;
        int far;
        double hunger;
    };
    const Row rows[] = {
        {"the main cart holds a meal", 1, 1, 30},
        {"the main cart is empty", 0, 1, 30},
        {"both are empty: both events, no effect", 0, 0, 0},
    };
    Start();
    UnitView& actor = Patient();
    Listen(actor);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Fill(*foodCart, row.main);
        Fill(*farCart, row.far);
        Hunger(actor).SetValue(10);
        events.clear();
        ASSERT_TRUE(actor.TryInteractWithCart("FoodCart", MoveSpeed::Run));
        ASSERT_TRUE(FramesUntil([&] { return events.size() >= 2; }, 600));
        EXPECT_EQ(events, (std::vector<std::string>{"cart FoodCart", "carted FoodCart"}));
        EXPECT_DOUBLE_EQ(Hunger(actor).Value(), 10 + row.hunger);
        EXPECT_TRUE(foodCart->Cart()->IsEmpty());
        EXPECT_EQ(farCart->Cart()->IsEmpty(), row.main == 0 || row.far == 0) << "the far cart gave its meal";
    }
}

// A cancelled interaction ends where it is: the speed and the current action are put back, its
// interactable is free, and neither its finish event nor (for a cart) its effects come.
TEST_F(UnitInteract, CancellingAnInteractionRestoresTheBodyAndRaisesNoFinish) {
    struct Row {
        const char* what;
        std::function<bool(UnitView&)> verb;
        std::function<bool()> free;
    };
    Start();
    UnitView& actor = Patient();
    Fill(*farCart, 1);
    const Row rows[] = {
        {"a place behind the wall", [](UnitView& a) { return a.TryInteract("Far", MoveSpeed::Walk); },
         [this] { return farBench->RunningActions().empty(); }},
        {"the far cart", [](UnitView& a) { return a.TryInteractWithCart("Two", MoveSpeed::Walk); },
         [this] { return farCart->RunningActions().empty(); }},
    };
    Listen(actor);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        events.clear();
        Hunger(actor).SetValue(10);
        const float speed = actor.AgentSpeed();
        ASSERT_TRUE(row.verb(actor));
        Frames(10);
        EXPECT_FLOAT_EQ(actor.AgentSpeed(), 4 * UnitView::WalkShare);
        EXPECT_NE(actor.ActionValue(), nullptr);
        actor.Cancel();
        EXPECT_FLOAT_EQ(actor.AgentSpeed(), speed) << "put back at once";
        EXPECT_EQ(actor.ActionValue(), nullptr);
        EXPECT_TRUE(row.free());
        Frames(300);
        ASSERT_EQ(events.size(), 1u) << "the start event only";
        EXPECT_DOUBLE_EQ(Hunger(actor).Value(), 10);
    }
    EXPECT_FALSE(farCart->Cart()->IsEmpty()) << "the cancelled unit took nothing";
}

// A node of the scene at a point, outside of any cart.
engine::Handle<engine::SceneObject> NodeAt(engine::World& world, engine::SceneObject& root, const char* name,
                                           glm::vec3 at) {
    engine::SceneObject& node = world.CreateObject(name, &root);
    node.GetTransform().SetPosition(at);
    return engine::Handle<engine::SceneObject>(node);
}

// A cart that is pushed around (the clothes trolley) serves nobody on its way, only once it stands at its
// end; a movable object goes only between two active ends and only where it is not yet.
TEST_F(UnitInteract, APushedCartRefusesUntilDeliveredAndAMoveGoesOnlyBetweenActiveEnds) {
    auto& trolley = foodCart->Object().AddComponent<Moveable>();
    trolley.activities.resize(1);
    MoveableActionInfo& carry = trolley.activities[0];
    carry.object = engine::Handle<engine::SceneObject>(foodCart->Object());
    carry.from = NodeAt(world, root, "From", {2, 0, 5});
    carry.to = NodeAt(world, root, "To", {4, 0, 5});
    Start();
    Fill(*foodCart, 1);
    UnitView& actor = Patient();
    std::shared_ptr<IAction> action;
    EXPECT_FALSE(foodCart->TryStartAction(actor, Picking::Fast, action));
    EXPECT_EQ(action, nullptr);
    EXPECT_FALSE(actor.TryInteractWithCart("FoodCart", MoveSpeed::Run)) << "the nearest cart refuses";

    struct Row {
        const char* what;
        glm::vec3 standing;
        bool fromActive;
        bool forward, back;
    };
    const Row rows[] = {
        {"at its start", {2, 0, 5}, true, true, false},
        {"its start switched off", {2, 0, 5}, false, false, false},
        {"at its end", {4, 0, 5}, true, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        foodCart->Object().GetTransform().SetPosition(row.standing);
        carry.from.Get()->SetActive(row.fromActive);
        for (const bool back : {false, true}) {
            std::shared_ptr<MoveableAction> move;
            EXPECT_EQ(trolley.TryStartAction(actor, back, move), back ? row.back : row.forward) << back;
        }
    }
    carry.from.Get()->SetActive(true);
    ASSERT_TRUE(trolley.IsDelivered());
    EXPECT_TRUE(foodCart->TryStartAction(actor, Picking::Fast, action)) << "delivered: it serves";
}

// A cart beside the module it is for adds that module's param of the same id to its item's effects.
TEST_F(UnitInteract, AnEffectedModuleRaisesTheCartsEffectsByItsParam) {
    bed->Object().GetComponent<ParamsContainer>()->params.push_back(Param("Hunger"));
    foodCart->effectedModuleId = Module("Bed");
    Start();
    ParamOf(*bed->Module(), "Hunger").SetValue(3);
    for (InteractableCart* cart : {foodCart, farCart}) {
        SCOPED_TRACE(cart->Object().Name());
        Fill(*cart, 1);
        const std::vector<ParamEffect> effects = cart->GetInteractionEffects();
        ASSERT_EQ(effects.size(), 1u);
        EXPECT_EQ(effects[0].ParamId(), Param("Hunger"));
        EXPECT_DOUBLE_EQ(effects[0].Value(), cart == foodCart ? 33 : 30);
        EXPECT_TRUE(cart->Cart()->IsEmpty()) << "the item is taken";
        EXPECT_TRUE(cart->GetInteractionEffects().empty()) << "an empty cart gives nothing";
    }
}

// Places by name are tried in a new order at every call; the location view keeps its own order.
TEST_F(UnitInteract, RepeatedCallsTryThePlacesInVaryingOrders) {
    for (const char* name : {"Seat_A", "Seat_B", "Seat_C", "Seat_D"}) Place(name, {4, 0, 6});
    Start();
    UnitView& actor = Patient();
    auto names = [this] {
        std::vector<std::string> listed;
        for (const auto& place : root.GetComponent<LocationView>()->GetInteractablePlaces())
            listed.push_back(place.Get()->Object().Name());
        return listed;
    };
    const std::vector<std::string> before = names();
    std::set<std::string> chosen;
    for (int i = 0; i < 24; ++i) {
        ASSERT_TRUE(actor.TryInteract("seat", Picking::Fast, MoveSpeed::Run));
        chosen.insert(dynamic_cast<engine::Component*>(actor.ActionValue()->Interactable())->Object().Name());
        actor.CancelAndCleanUp();
        Frame();
    }
    EXPECT_GE(chosen.size(), 3u);
    EXPECT_EQ(names(), before);
}

// A place activity without a spot is performed where the unit stands, for one second without a clip and
// for the clip's length with one. (Its turn towards the camera is the agent's to undo here: the test
// bodies' agents turn them, the shipped bodies' do not.)
TEST_F(UnitInteract, APlaceWithoutASpotIsPerformedWhereTheUnitStands) {
    const auto clip = assets.Load<engine::AnimationClip>("Game/Animations/Items/eat");
    clip->length = 2;  // this test's own copy of the clip
    Place("Stool", {3, 0, 6});
    Place("Chair", {3, 0, 6}).activities[0].actorAnimation = clip;
    Start();
    UnitView& actor = Patient({3, 0, 6});
    Listen(actor);
    for (const char* name : {"Stool", "Chair"}) {
        SCOPED_TRACE(name);
        const double seconds = name == std::string("Chair") ? clip->length : 1.0;
        events.clear();
        const glm::vec3 at = PositionOf(actor);
        ASSERT_TRUE(actor.TryInteract(name, Picking::Fast, MoveSpeed::Run));
        int frames = 0;
        ASSERT_TRUE(FramesUntil([&] { return ++frames, events.size() >= 2; }, 600));
        EXPECT_NEAR(frames, seconds / Step, 2);
        EXPECT_NEAR(glm::distance(PositionOf(actor), at), 0, 1e-3);
    }
}

// A second cart view of an id the scene has already is left alone: the carts view keeps the first, moved
// under it, and hands only the first's interactables on, so units never go to the second.
TEST_F(UnitInteract, OnlyTheFirstCartViewOfAnIdIsRegistered) {
    InteractableCart& copy = Cart("FoodCart", {6, 0, 5});
    copy.Object().SetName("FoodCartCopy");
    std::vector<const CartView*> added;
    auto adding = cartsView->OnCartViewAdded.Subscribe([&](CartView& view) { added.push_back(&view); });
    Start();
    CartView* known = nullptr;
    ASSERT_TRUE(cartsView->TryGet(CartNamed("FoodCart"), known));
    EXPECT_EQ(known, foodCart->Entity());
    EXPECT_EQ(std::ranges::count(added, copy.Entity()), 0);
    EXPECT_EQ(std::ranges::count(added, foodCart->Entity()), 1);
    EXPECT_EQ(foodCart->Object().Parent(), &cartsView->Object()) << "moved under the carts view";
    EXPECT_EQ(copy.Object().Parent(), &root) << "left where it was";
    EXPECT_FALSE(cartsView->TryAdd(*copy.Entity())) << "a later try is refused too";
    const auto& indexed = root.GetComponent<LocationView>()->GetInteractableCarts();
    EXPECT_EQ(std::ranges::count(indexed, foodCart, &engine::Handle<InteractableCart>::Get), 1);
    EXPECT_EQ(std::ranges::count(indexed, &copy, &engine::Handle<InteractableCart>::Get), 0);
}

}  // namespace
}  // namespace bw::test
