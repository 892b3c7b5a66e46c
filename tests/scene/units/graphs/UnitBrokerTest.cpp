/*
 * Drives unit bodies by raising their signals or changing their unit's state, then reads what
 * reached the graphs. UnitBroker is tested along two paths: events, which go out to listening
 * graphs, and variables, which it writes on its own body for the module and the listed params.
 * Recorder graphs append each event's outputs to object lists, so a test compares whole lists and
 * notices a missing or doubled event. The last test covers UnitsBroker, which reports intents and
 * removals and is injected from a container built by hand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "data/params/IParam.h"
#include "data/profiles/ProfileTypes.h"
#include "logic/profiles/IntentsController.h"
#include "scene/GarbageItemView.h"
#include "scene/interaction/InteractableCart.h"
#include "scene/interaction/InteractablePlace.h"
#include "scene/units/InteractableUnit.h"
#include "scene/units/graphs/SceneEventHubs.h"
#include "scene/units/graphs/UnitGraphsFixture.h"

namespace bw::test {
namespace {

class UnitBrokerTest : public UnitGraphsFixture {
protected:
    UnitBrokerTest() { Start(); }
    static ModuleDescriptor DescriptorOf(ModuleView* view) { return view->Module()->Descriptor(); }
};

// Each body has its own broker and its own recorder, but only the walker's signal is raised. One
// entry in both lists shows that the event is not limited to the graphs of the raising body, and
// that the second broker does not raise it again.
TEST_F(UnitBrokerTest, TheGraphsOfTwoUnitsBothHearOneUnitGoStartWithThatUnit) {
    UnitView& walker = Patient();
    UnitView& other = Patient({3, 0, 3});
    Broker(walker);
    Broker(other);
    // Broker has already added the graph variables, so Run reuses them and only defines the two
    // lists on them.
    Run(walker.Object(), Graph(Recorder("EventUnitGoStart", {"unit", "place"})));
    Run(other.Object(), Graph(Recorder("EventUnitGoStart", {"unit", "place"})));
    Frame();
    walker.OnGoStart.Raise(&bed->Object());
    for (UnitView* body : {&walker, &other}) {
        EXPECT_EQ(Recorded(body->Object(), "EventUnitGoStart.unit"), std::vector{Ref(walker)});
        EXPECT_EQ(Recorded(body->Object(), "EventUnitGoStart.place"),
                  std::vector<engine::GraphValue>{engine::ObjectRef::Of(bed->Object())});
    }
}

// One row of the table below: `act` causes the event on a body, `first` names the output that must
// hold that body, and `second` names the output compared with `expected`. Both functions get the
// fixture, so that rows can reach its modules as well as the objects they capture.
struct BodyEventCase {
    const char* event;
    const char* first;
    const char* second;
    std::function<void(UnitGraphsFixture&, UnitView&)> act;
    std::function<engine::GraphValue(UnitGraphsFixture&)> expected;
};

TEST_F(UnitBrokerTest, EveryBodyEventReachesTheGraphsWithTheBodyFirst) {
    auto& place = world.CreateObject("Bench", &root).AddComponent<InteractablePlace>();
    auto& target = world.CreateObject("Target", &root).AddComponent<InteractableUnit>();
    auto& cart = world.CreateObject("Cart", &root).AddComponent<InteractableCart>();
    auto& item = world.CreateObject("Paper", &root).AddComponent<GarbageItemView>();
    const BodyEventCase cases[] = {
        {"EventUnitPlaceActionStart", "actor", "place",
         [&place](auto&, UnitView& b) { b.OnInteractPlaceStart.Raise(&place); },
         [&place](auto&) { return Ref(place); }},
        {"EventUnitPlaceActionFinish", "actor", "place",
         [&place](auto&, UnitView& b) { b.OnInteractPlaceFinish.Raise(&place); },
         [&place](auto&) { return Ref(place); }},
        {"EventUnitInteractUnitStart", "actor", "interactable",
         [&target](auto&, UnitView& b) { b.OnInteractUnitStart.Raise(&target); },
         [&target](auto&) { return Ref(target); }},
        {"EventUnitInteractUnitFinish", "actor", "interactable",
         [&target](auto&, UnitView& b) { b.OnInteractUnitFinish.Raise(&target); },
         [&target](auto&) { return Ref(target); }},
        {"EventUnitInteractCartStart", "actor", "cart",
         [&cart](auto&, UnitView& b) { b.OnInteractCartStart.Raise(&cart); },
         [&cart](auto&) { return Ref(cart); }},
        {"EventUnitInteractCartFinish", "actor", "cart",
         [&cart](auto&, UnitView& b) { b.OnInteractCartFinish.Raise(&cart); },
         [&cart](auto&) { return Ref(cart); }},
        {"EventUnitCleanStart", "actor", "item", [&item](auto&, UnitView& b) { b.OnCleanStart.Raise(&item); },
         [&item](auto&) { return Ref(item); }},
        {"EventUnitCleanFinish", "actor", "item",
         [&item](auto&, UnitView& b) { b.OnCleanFinish.Raise(&item); }, [&item](auto&) { return Ref(item); }},
        {"EventUnitPersistent", "unit", "isPersistent", [](auto&, UnitView& b) { b.Unpersist(); },
         [](auto&) { return engine::GraphValue(false); }},
        {"EventUnitUsingStart", "user", "usable",
         [](auto& f, UnitView& b) { b.OnUsageStart.Raise(&f.Usable(f.bed)); },
         [](auto& f) { return Ref(f.Usable(f.bed)); }},
        {"EventUnitUsingFinish", "user", "usable",
         [](auto& f, UnitView& b) { b.OnUsageFinish.Raise(&f.Usable(f.bed)); },
         [](auto& f) { return Ref(f.Usable(f.bed)); }},
        {"EventUnitCome", "unit", "place",
         [](auto& f, UnitView& b) { b.OnGoFinish.Raise(&f.room->Object()); },
         [](auto& f) { return engine::GraphValue(engine::ObjectRef::Of(f.room->Object())); }},
        // From unset to false: false.
        {"EventUnitFollowing", "unit", "isFollowing",
         [](auto&, UnitView& b) { b.IsFollowing().SetValue(false); },
         [](auto&) { return engine::GraphValue(false); }},
        {"EventUnitFollowed", "unit", "isFollowed", [](auto&, UnitView& b) { b.IsFollowed().SetValue(true); },
         [](auto&) { return engine::GraphValue(true); }},
        {"EventUnitFollowed", "unit", "isFollowed",
         [](auto&, UnitView& b) {
             // Two changes in one act: the first makes the state true, so that unsetting it is a
             // real change. The test reads the last recorded value, which must be false; had the
             // unset raised nothing, the last value would still be true.
             b.IsFollowed().SetValue(true);
             b.IsFollowed().SetValue(std::nullopt);
         },
         [](auto&) { return engine::GraphValue(false); }},
    };
    // Each row gets a fresh body, broker and listener, so a state set by one row, such as
    // following, is not the starting state of the next.
    for (const BodyEventCase& row : cases) {
        SCOPED_TRACE(row.event);
        UnitView& body = Patient();
        Broker(body);
        engine::SceneObject& listener = Listener(row.event, {row.first, row.second});
        Frame();
        // Comes after the frame, when broker and listener are both in place; the lists are read
        // straight away, with no further frame.
        row.act(*this, body);
        const auto units = Recorded(listener, std::string(row.event) + "." + row.first);
        const auto seconds = Recorded(listener, std::string(row.event) + "." + row.second);
        // Stops the test before back() is called on an empty list. The recorder fills both lists
        // on each raise, so this check covers the second one too.
        ASSERT_FALSE(units.empty());
        EXPECT_EQ(units.back(), Ref(body));
        EXPECT_EQ(seconds.back(), row.expected(*this));
        // EventUnitFollowed has two rows; without this the first row's listener would go on
        // recording during the second.
        world.Destroy(listener);
    }
}

TEST_F(UnitBrokerTest, ModuleFollowsTheSavedStateAndEveryChangeRaisesEventUnitModuled) {
    UnitView& body = Patient();
    // Set before the broker exists, so the broker has to take the module from the unit's state and
    // not from a change it heard.
    body.Unit()->State().SetModule(DescriptorOf(bed), {});
    Broker(body);
    engine::SceneObject& listener = Listener("EventUnitModuled", {"unit", "module"});
    Frame();
    EXPECT_EQ(VariablesOf(body.Object()).Get(UnitBroker::ModuleVariable, ""), Ref(*bed)) << "at the start";

    body.Unit()->State().SetModule(DescriptorOf(otherBed), {});
    // No frame passes between the change and the check: the variable has to be current as soon as
    // SetModule returns.
    EXPECT_EQ(VariablesOf(body.Object()).Get(UnitBroker::ModuleVariable, ""), Ref(*otherBed));
    body.Unit()->State().UnsetModule();
    EXPECT_TRUE(VariablesOf(body.Object()).Get(UnitBroker::ModuleVariable, "").IsNone());
    // Two entries for three module states: the bed found at the start went into the variable
    // without an event, while the move to the other bed and the unsetting raised one each.
    EXPECT_EQ(Recorded(listener, "EventUnitModuled.unit"), (std::vector{Ref(body), Ref(body)}));
    EXPECT_EQ(Recorded(listener, "EventUnitModuled.module"),
              (std::vector{Ref(*otherBed), engine::GraphValue()}));
}

TEST_F(UnitBrokerTest, ListedParamsBecomeVariablesByTheirLowerCaseNameAndAParamTheUnitLacksNone) {
    UnitView& body = Patient();
    IParam* reputation = nullptr;
    ASSERT_TRUE(body.Unit()->TryGetParam(Param("Reputation"), reputation));
    reputation->SetValue(3);
    // The param the unit lacks is listed first, so the test also shows that it does not keep those
    // after it from being published.
    Broker(body, {Param("Comfort"), Param("Reputation")});
    Frame();
    // The value is published as a number under the lower-case name: Reputation at 3 reads as 3.0
    // under "reputation".
    EXPECT_EQ(VariablesOf(body.Object()).Get("reputation", ""), 3.0);
    EXPECT_FALSE(VariablesOf(body.Object()).IsDefined("comfort"));
    // Later changes follow without a frame, so the variable is not just a copy made at the start.
    reputation->SetValue(4.5);
    EXPECT_EQ(VariablesOf(body.Object()).Get("reputation", ""), 4.5);
}

TEST_F(UnitBrokerTest, TheBrokerOfAnIsolatedBodyHearsItsUnitNoMore) {
    UnitView& body = Patient();
    Broker(body, {Param("Reputation")});
    engine::SceneObject& listener = Listener("EventUnitModuled", {"unit"});
    Frame();
    // Taken before the despawn, because the changes that follow are made on the unit itself and no
    // longer through its body.
    UnitController* unit = body.Unit();
    unit->State().SetModule(DescriptorOf(bed), engine::DateTime::Now() + engine::TimeSpan::FromHours(1));
    unitsView->DespawnUnit(unit);
    Frames(2);
    // The unit still changes its module and its param after the body has been despawned. A broker
    // still subscribed would raise a second EventUnitModuled, and the list would hold two entries.
    unit->State().SetModule(DescriptorOf(otherBed), {});
    IParam* reputation = nullptr;
    ASSERT_TRUE(unit->TryGetParam(Param("Reputation"), reputation));
    reputation->SetValue(9);
    EXPECT_EQ(Recorded(listener, "EventUnitModuled.unit").size(), 1u) << "only the move before the isolation";
}

TEST_F(UnitBrokerTest, ABodyWithoutGraphVariablesHasADisabledBrokerThatRaisesNothing) {
    UnitView& body = Patient();
    // The broker is added and injected as usual; only the variables beside it are left out. The
    // listener is a separate object with variables of its own, so it could record an event if one
    // came.
    UnitBroker& broker = Broker(body, {Param("Reputation")}, false);
    engine::SceneObject& listener = Listener("EventUnitGoStart", {"unit"});
    Frame();
    EXPECT_FALSE(broker.Enabled());
    body.OnGoStart.Raise(&bed->Object());
    body.Unpersist();
    EXPECT_TRUE(Recorded(listener, "EventUnitGoStart.unit").empty());
}

TEST_F(UnitBrokerTest, UnitsBrokerRaisesIntentsOfBodiesAndRemovalsBeforeTheBodyGoes) {
    // The order counts: the profile types are registered, then the asset is loaded, and only then
    // is "Walk" looked up through the static TryGet.
    ProfileTypes::Register(engine::TypeRegistry::Shared());
    const auto intentIds = assets.Load<IntentIds>("Game/Data/Intents/IntentIds");
    IntentsController intents{IntentsInfo{IntentsInfo::InfoList{}}};
    engine::ContainerBuilder builder;
    // The hub gets the intents controller and the units view from this scope, so both are
    // registered before Build and the hub is injected after it.
    builder.RegisterInstance(intents);
    builder.RegisterComponent(*unitsView);
    auto scope = builder.Build("brokers");
    auto& hub = world.CreateObject("UnitsBroker", &root).AddComponent<UnitsBroker>();
    hub.Inject(*scope);
    engine::SceneObject& listener = Listener("EventUnitIntent", {"unit", "intent"});
    // Filled inside the callback, because the question is whether the body is alive while the
    // event is being raised; asking after the removal would be too late. It is declared before the
    // subscription, whose callback refers to it, and so outlives it.
    std::vector<bool> aliveAtRemove;
    engine::Subscription removed =
        bus.Listen("EventUnitRemove", nullptr, [&](std::span<const engine::GraphValue> arguments) {
            aliveAtRemove.push_back(arguments[0].AsObject().IsAlive() &&
                                    arguments[0].AsObject().Object()->GetComponent<UnitView>());
        });
    UnitView& body = Patient();
    const IntentId* walk = nullptr;
    ASSERT_TRUE(IntentIds::TryGet("Walk", walk));
    const IntentInfo walking(walk, "walk");
    intents.OnIntent.Raise(IntentHandle{&walking, body.Unit()});
    // This unit is given a module with a time an hour ahead and then despawned: the unit stays but
    // its body goes, which accounts for the first EventUnitRemove.
    UnitController* away = units->Add(Unit("Patient"), true);
    away->State().SetModule(DescriptorOf(bed), engine::DateTime::Now() + engine::TimeSpan::FromHours(1));
    unitsView->DespawnUnit(away);
    // The same intent for a unit that has no body any more. It must raise nothing, so the lists
    // below hold one entry each, from the first raise.
    intents.OnIntent.Raise(IntentHandle{&walking, away});
    EXPECT_EQ(Recorded(listener, "EventUnitIntent.unit"), std::vector{Ref(body)});
    // The graph receives the intent as an id entry, the kind "IntentId" with the name "Walk", and
    // not as the IntentInfo that was raised.
    EXPECT_EQ(Recorded(listener, "EventUnitIntent.intent"),
              (std::vector<engine::GraphValue>{engine::IdEntry{"IntentId", "Walk"}}));

    UnitController* unit = body.Unit();
    // Removing the unit itself is the second way to lose a body, and accounts for the second
    // entry.
    units->Remove(*unit);
    EXPECT_EQ(aliveAtRemove, (std::vector{true, true})) << "the isolated unit's body, then this one";
}

}  // namespace
}  // namespace bw::test
