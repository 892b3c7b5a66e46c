/*
 * Follows units through a whole town: initial sets, admission, healing, discharge, removal,
 * counts, homes and restarts. Open() builds the tree over the saved slot, then the clock, then the
 * units controller, and registers the modules before or after the controller starts. A unit made
 * by Add(..., false) merely walks about until Persist() admits it, pays and saves it; Unpersist()
 * undoes that and pays the discharge, and Remove() takes the unit away. Tests compare the root
 * module's params, the saved slot and the income messages collected in sent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/messages/BroadcastMessenger.h"
#include "core/time/TimeInfo.h"
#include "data/locations/LocationTimeSlot.h"
#include "data/schedule/ScheduleInfo.h"
#include "data/units/UnitIncomeMessage.h"
#include "data/units/UnitTypes.h"
#include "data/units/UnitsFixture.h"
#include "data/units/UnitsSlot.h"
#include "engine/log/ScopedCapture.h"
#include "engine/reflect/TypeRegistry.h"
#include "foundation/persistence/JsonSlotSerializer.h"
#include "foundation/persistence/SlotCipher.h"
#include "logic/modules/ModulesTreeFixture.h"
#include "logic/schedule/ScheduleController.h"
#include "logic/units/LocationActivity.h"
#include "logic/units/UnitsController.h"

namespace bw {
namespace {

using test::GroupNamed;
using test::UnitNamed;

// The town of the module fixture with its units: two wards (Room 0 and 1, bought for a price, 2 beds each
// at their first grade, besides the root's 10), a free kitchen (the chefs' and the manager's home), the
// town's clock, and every game message its units send.
class UnitsControllerTest : public test::ModulesTreeFixture {
protected:
    struct Sent {
        std::string id;
        double amount;
    };

    // Listens once for the life of the fixture, so messages from all openings land in sent, and
    // tests clear it before counting. The cast also lets through types derived from
    // UnitIncomeMessage, such as the bonus message.
    UnitsControllerTest() {
        messages.Listen([this](const GameMessage& message) {
            if (const auto* unit = dynamic_cast<const UnitIncomeMessage*>(&message)) {
                sent.push_back({unit->MessageId(), unit->Amount()});
            }
        });
    }
    // The tree belongs to the base class and would outlive saved, which it was built on, so it is
    // taken down here while saved still exists.
    ~UnitsControllerTest() override { Close(); }

    // A start of the town over the saved slot: the scope is built (the units controller starts) before the
    // location's modules register, unless `registeredFirst`.
    void Open(bool registeredFirst = false) {
        Close();
        tree = MakeTown(*saved);
        // These root params are added before the clock and the units controller are built on the
        // root module.
        tree->RootModule().TryAddParam(Param("MoneyGeneration"), 6);
        tree->RootModule().TryAddParam(Param("Beds"), 0);
        tree->RootModule().TryAddParam(Param("Reputation"), 0);
        clock = std::make_unique<ScheduleController>(*schedule, timeSlot, Location("Town"), timeInfo,
                                                     tree->RootModule(), messages, 0.02f);
        units = std::make_unique<UnitsController>(*table, unitsSlot,
                                                  UnitsLocation{Location("Town"), *saved, *tree, activity},
                                                  tree->RootModule(), *clock, needs, messages);
        // Both orders of starting must work. Started early, the controller meets a tree whose
        // rooms and kitchen are not there yet; started late, it finds them registered.
        if (!registeredFirst) units->Start();
        rooms[0] = &Add("Room", 0);
        rooms[1] = &Add("Room", 1);
        kitchen = &Add("Kitchen", 0);
        tree->RootModule().PostInit({});
        for (ModuleController* module : {rooms[0], rooms[1], kitchen}) module->PostInit({});
        tree->FinishRegistration();
        if (registeredFirst) units->Start();
    }
    // The reverse of the order of building: the units use the clock and the tree, and the clock
    // uses the root module.
    void Close() {
        units.reset();
        clock.reset();
        tree.reset();
    }
    // A restart from what the location slot holds on disk.
    void Restart() {
        Close();
        std::string file;
        serializer.Serialize(*saved, file, false);
        saved = std::make_unique<LocationSlot>();
        serializer.Deserialize(file, *saved, true);
        Open();
    }
    void Buy(int room) {
        rooms[room]->Upgrade();
        rooms[room]->FinishUpgrade();
    }
    double Root(const char* name) { return RootParam(name).Value(); }
    std::vector<std::string> Names(const UnitsController::Units& list) {
        std::vector<std::string> names;
        for (const UnitController* unit : list) names.push_back(unit->SourceId());
        return names;
    }
    std::vector<std::string> Kind(const char* kind) { return Names(units->Get(UnitNamed(kind))); }
    // Admits a delivered patient and discharges it; the pay of its discharge.
    double Cycle(const char* kind = "Patient") {
        UnitController* unit = units->Add(UnitNamed(kind), false);
        units->Persist(*unit);
        const double before = Root("MoneySoft");
        units->Unpersist(*unit, false);
        const double pay = Root("MoneySoft") - before;
        units->Remove(*unit, false);
        return pay;
    }

    // The types are registered in the same initializer as the load, so the order does not depend
    // on where another member stands.
    std::shared_ptr<UnitsInfo> table = [this] {
        UnitTypes::Register(engine::TypeRegistry::Shared());
        return assets.Load<UnitsInfo>("Game/Data/Units/UnitsInfo");
    }();
    std::shared_ptr<ScheduleInfo> schedule = assets.Load<ScheduleInfo>("Game/Data/Schedule/ScheduleInfo");
    UnitsSlot unitsSlot;
    BroadcastMessenger<GameMessage> messages;
    std::vector<Sent> sent;
    JsonSlotSerializer serializer{"units-test-security",
                                  SlotCipher::ParseBlock("00112233445566778899aabbccddeeff"),
                                  engine::TypeRegistry::Shared()};
    std::unique_ptr<LocationSlot> saved = std::make_unique<LocationSlot>();
    LocationTimeSlot timeSlot;
    TimeInfo timeInfo;
    NecessitiesInfo needs;
    test::LocationActivity activity;
    std::unique_ptr<ScheduleController> clock;
    std::unique_ptr<UnitsController> units;
    ModuleController* rooms[2] = {};
    ModuleController* kitchen = nullptr;
};

TEST_F(UnitsControllerTest, InitialUnitsThenAScriptedAdmissionHealingAndDischarge) {
    std::vector<std::string> persisted;
    Open();
    engine::Subscription watch = units->OnUnitPersisted.Subscribe(
        [&](UnitController* unit, bool in) { persisted.push_back(unit->SourceId() + (in ? "+" : "-")); });
    EXPECT_EQ(Kind("Chef"), (std::vector<std::string>{"Chef", "Chef_1", "Chef_2"}));
    EXPECT_EQ(Kind("Manager"), std::vector<std::string>{"Manager"});
    EXPECT_TRUE(Kind("Patient").empty()) << "their ward is not bought yet";
    EXPECT_EQ(units->GetCountPersistent(GroupNamed("Chefs")), 3);
    EXPECT_EQ(units->GetCountPersistent(GroupNamed("Staff")), 4) << "the chefs count in the staff";
    EXPECT_DOUBLE_EQ(Root("Cooks"), 3);
    EXPECT_DOUBLE_EQ(Root("Staff"), 4);
    EXPECT_TRUE(saved->IsInitialUnitsGiven);
    EXPECT_DOUBLE_EQ(Root("MoneySoft"), 100) << "initial units pay nothing";

    Buy(0);
    EXPECT_EQ(Kind("Patient"), (std::vector<std::string>{"Patient", "Patient_1"}))
        << "the ward brings its two";
    EXPECT_EQ(units->Get(UnitNamed("Patient")).front()->HomeModuleDescriptor().ToString(), "Room");
    EXPECT_DOUBLE_EQ(Root("Patients"), 2);
    EXPECT_DOUBLE_EQ(Root("Beds"), 2) << "their stay effects hold";
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(persisted.empty()) << "restored and initial units raise no persisting events";

    // Taken after the purchase, which costs money, so that the sums below hold only what the new
    // patient pays.
    const double money = Root("MoneySoft");
    UnitController* patient = units->Add(UnitNamed("Patient"), false);
    ASSERT_NE(patient, nullptr);
    EXPECT_EQ(patient->SourceId(), "Patient_2");
    EXPECT_TRUE(units->IsRuntimeOnly(*patient));
    EXPECT_EQ(units->GetCountAll(GroupNamed("Guests")), 3);
    EXPECT_EQ(units->GetCountPersistent(GroupNamed("Guests")), 2);
    EXPECT_FALSE(saved->Units.ContainsKey("Patient_2")) << "a walking unit is not saved";

    int presented = 0;
    engine::Subscription first = units->OnUnitPresented.Subscribe([&](UnitController*) { ++presented; });
    units->Persist(*patient);
    // The repeated call must change nothing: one payment of 10, one count, one event and one
    // message.
    units->Persist(*patient);
    EXPECT_DOUBLE_EQ(Root("MoneySoft"), money + 10) << "the admission pays once";
    EXPECT_DOUBLE_EQ(Root("Patients"), 3);
    EXPECT_DOUBLE_EQ(Root("Beds"), 3);
    EXPECT_TRUE(saved->Units.ContainsKey("Patient_2"));
    // Admission is what presents a kind for the first time; the two patients that came with the
    // ward did not.
    EXPECT_EQ(presented, 1);
    EXPECT_TRUE(unitsSlot.IsPresented(UnitNamed("Patient")));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, "unit_enter");
    EXPECT_DOUBLE_EQ(sent[0].amount, 10);

    patient->SetGenerator(Param("Recovery"), "Therapy", 3000, false);
    int steps = 0;
    // The limit on steps ends the loop with a failed expectation if the patient never heals.
    while (!patient->IsRecoveryComplete() && steps < 100000) {
        clock->FixedTick();
        ++steps;
    }
    EXPECT_TRUE(patient->IsRecoveryComplete()) << "healed on the clock through its generator";
    EXPECT_NEAR(steps, 300, 2) << "300 recovery at 3000 an hour: 6 game minutes of 1.2 s steps";

    // The patient stops being counted and saved but is still in the town until Remove() is called.
    // The total of 110 is 10 for the admission and 100 for the discharge.
    units->Unpersist(*patient, false);
    EXPECT_DOUBLE_EQ(Root("MoneySoft"), money + 110) << "the discharge pays";
    EXPECT_DOUBLE_EQ(Root("Reputation"), 1);
    EXPECT_DOUBLE_EQ(Root("PatientsExits"), 1) << "a counted exit";
    EXPECT_DOUBLE_EQ(Root("Patients"), 2);
    EXPECT_DOUBLE_EQ(Root("Beds"), 2);
    EXPECT_FALSE(saved->Units.ContainsKey("Patient_2"));
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].id, "unit_exit");
    EXPECT_DOUBLE_EQ(sent[1].amount, 100);
    EXPECT_EQ(persisted, (std::vector<std::string>{"Patient_2+", "Patient_2-"}));

    std::vector<std::string> removals;
    engine::Subscription will = units->OnUnitWillRemove.Subscribe(
        [&](UnitController* u) { removals.push_back("will " + u->SourceId()); });
    engine::Subscription did =
        units->OnUnitRemoved.Subscribe([&](UnitController* u) { removals.push_back(u->SourceId()); });
    units->Remove(*patient);
    // Both events pass a unit that can still be read, the second one included.
    EXPECT_EQ(removals, (std::vector<std::string>{"will Patient_2", "Patient_2"}));
    EXPECT_EQ(units->GetCountAll(UnitNamed("Patient")), 2);
}

TEST_F(UnitsControllerTest, ExitPayScalesCopiesByRatesUniqueMarksAndGeneratorMultipliers) {
    Open(true);
    Buy(0);
    EXPECT_DOUBLE_EQ(Cycle(), 100);
    // The rates are added before they are applied: 100 * (1 + 0.2 + 0.3) = 150, where applying
    // them in turn would give 156.
    units->AddExitRate(ParamEffect(ParamIds::MoneySoft(), true, 0.2));
    units->AddExitRate(ParamEffect(ParamIds::MoneySoft(), true, 0.3));
    // Repeated to show that the scaling works on a copy. If the record itself were scaled, the
    // second discharge would already pay more than 150.
    for (int i = 0; i < 10; ++i)
        EXPECT_DOUBLE_EQ(Cycle(), 150) << "discharge " << i << " pays like the first";
    EXPECT_DOUBLE_EQ(table->All().front()->ExitEffects().Effects()[0].Value(), 100)
        << "the record is untouched";

    sent.clear();
    UnitController* unique = units->Add(UnitNamed("Patient"), false);
    units->Persist(*unique);
    auto bonus = std::make_shared<UnitBonusIncomeMessage>();
    units->AddUniquePatientInfo(unique->Descriptor(), {bonus, 2});
    // The first mark stays in force: 100 * 1.5 * 2 = 300, where a factor of 5 would give 750.
    units->AddUniquePatientInfo(unique->Descriptor(), {nullptr, 5});
    const double before = Root("MoneySoft");
    units->Unpersist(*unique, false);
    EXPECT_DOUBLE_EQ(Root("MoneySoft") - before, 300);
    EXPECT_DOUBLE_EQ(bonus->Amount(), 300);
    EXPECT_EQ(sent.size(), 2u) << "the enter message and the bonus message, not the group's exit message";
    units->Remove(*unique);

    // The rates must go first, because the multiplier below gives 150 as well and the result would
    // not show which of them caused it.
    units->RemoveExitRate(ParamEffect(ParamIds::MoneySoft(), true, 0.3));
    units->RemoveExitRate(ParamEffect(ParamIds::MoneySoft(), true, 0.2));
    ParamAccumulator* generation = nullptr;
    ASSERT_TRUE(tree->RootModule().TryGetParam(Param("MoneyGeneration"), generation));
    generation->Multiply("IncomeBonus", 0.5);
    ASSERT_DOUBLE_EQ(generation->Multiplier(), 1.5);
    sent.clear();
    EXPECT_DOUBLE_EQ(Cycle(), 150) << "the money generation's multiplier scales the pay";
    ASSERT_EQ(sent.size(), 2u);
    // The multiplier reaches the admission too: 10 * 1.5 = 15.
    EXPECT_DOUBLE_EQ(sent[0].amount, 15) << "and the admission and its message";
    EXPECT_DOUBLE_EQ(sent[1].amount, 150);
}

TEST_F(UnitsControllerTest, ASilentExitNeitherPaysNorCounts) {
    Open();
    Buy(0);
    UnitController* patient = units->Add(UnitNamed("Patient"), false);
    units->Persist(*patient);
    sent.clear();
    int silent = 0;
    std::vector<bool> persisted;
    engine::Subscription s1 = units->OnUnitSilentUnpersisted.Subscribe([&](UnitController*) { ++silent; });
    engine::Subscription s2 =
        units->OnUnitPersisted.Subscribe([&](UnitController*, bool in) { persisted.push_back(in); });
    // Read after the admission has paid, so any difference could come only from the exits.
    const double before = Root("MoneySoft");
    units->Unpersist(*patient, true);
    // The second call finds the unit no longer persisted, so neither event is raised again.
    units->Unpersist(*patient, true);
    EXPECT_DOUBLE_EQ(Root("MoneySoft"), before);
    EXPECT_DOUBLE_EQ(Root("PatientsExits"), 0);
    EXPECT_DOUBLE_EQ(Root("Patients"), 2);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(silent, 1);
    EXPECT_EQ(persisted, std::vector<bool>{false});
}

// A stay value of a param the unit carries and the location has not (Hunger here, as a patient's hit points
// in the shipped table) is the unit's own starting value: the location neither takes it nor tells of it,
// while a stay effect on a param neither of them has is still told.
TEST_F(UnitsControllerTest, StayValuesOfTheUnitsOwnParamsStartItsParamsAndStayOffTheLocation) {
    // Read before Open(), so the controller starts with this record. The initial amount of 0 means
    // that buying the ward brings no patients, and the patient added below is the first.
    table->Read({{"", "", "", "", "", "", "", "", "stay"},
                 {"Location", "Unit", "AmountInitial", "AmountMax", "StayDays", "IsolationHours",
                  "SpawnProbability", "PassiveAbility", "Beds", "Hunger", "Orphan"},
                 {"Town", "Patient", "0", "5", "3", "4", "1", "", "1", "40", "7"}});
    Open();
    Buy(0);
    // The capture starts after the opening and the purchase, so it counts only the messages of
    // this one patient. It hides the fixture's own log within this test.
    engine::ScopedCapture log;
    const double beds = Root("Beds");
    UnitController* patient = units->Add(UnitNamed("Patient"), false);
    ASSERT_NE(patient, nullptr);
    units->Persist(*patient);
    IParam* hunger = nullptr;
    ASSERT_TRUE(patient->TryGetParam(Param("Hunger"), hunger));
    EXPECT_DOUBLE_EQ(hunger->Value(), 40);
    EXPECT_DOUBLE_EQ(Root("Beds"), beds + 1) << "the location's own stay effect holds";
    EXPECT_EQ(log->Count(engine::LogLevel::Warning, "Hunger"), 0u);
    EXPECT_EQ(log->Count(engine::LogLevel::Warning, "is not applied"), 1u) << "the orphan's effect, once";
    units->Unpersist(*patient, false);
    EXPECT_DOUBLE_EQ(Root("Beds"), beds);
    // Taking the stay effects back does not warn about Orphan a second time, and Beds returns to
    // where it was.
    EXPECT_EQ(log->Count(engine::LogLevel::Warning, "is not applied"), 1u);
}

TEST_F(UnitsControllerTest, ARestartRestoresEveryUnitWithItsParamsAndDeletesThoseThatNoLongerFit) {
    Open();
    Buy(0);
    UnitController* patient = units->Add(UnitNamed("Patient"), false);
    units->Persist(*patient);
    IParam* hunger = nullptr;
    // The param's pointer belongs to this unit and dies with the restart, so it is looked up again
    // on the restored one.
    ASSERT_TRUE(patient->TryGetParam(Param("Hunger"), hunger));
    hunger->SetValue(42);
    // Assigned to Room 1, which was not bought, so that the check after the restart cannot pass by
    // way of the patient's home ward.
    patient->State().SetModule(ModuleDescriptor(Module("Room"), 1), engine::DateTime());
    const double money = Root("MoneySoft");
    sent.clear();

    Restart();
    EXPECT_EQ(Kind("Chef"), (std::vector<std::string>{"Chef", "Chef_1", "Chef_2"}))
        << "no second initial set";
    EXPECT_EQ(Kind("Patient"), (std::vector<std::string>{"Patient", "Patient_1", "Patient_2"}));
    UnitController* restored = units->Get(UnitNamed("Patient")).back();
    ASSERT_TRUE(restored->TryGetParam(Param("Hunger"), hunger));
    EXPECT_DOUBLE_EQ(hunger->Value(), 42);
    EXPECT_EQ(restored->State().Module(), ModuleDescriptor(Module("Room"), 1));
    EXPECT_TRUE(units->IsPersisted(*restored));
    EXPECT_DOUBLE_EQ(Root("Patients"), 3);
    EXPECT_DOUBLE_EQ(Root("MoneySoft"), money) << "a restored unit pays nothing";
    EXPECT_TRUE(sent.empty());

    // The remote unit limits lower the chefs' most to 2: the third saved chef is deleted.
    std::shared_ptr<UnitInfo> chef;
    ASSERT_TRUE(table->TryGet(Location("Town"), UnitNamed("Chef"), chef));
    // Changes the shared record in table, which Restart() does not reload, so the new limit meets
    // a slot that still holds three chefs.
    chef->SetAmountMax(2);
    Restart();
    EXPECT_EQ(Kind("Chef"), (std::vector<std::string>{"Chef", "Chef_1"}));
    EXPECT_FALSE(saved->Units.ContainsKey("Chef_2"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Information,
                              "the saved unit Chef_2 is beyond the capacity and is deleted"));
}

TEST_F(UnitsControllerTest, AWardDestroyedAndBoughtAgainBringsNoSecondSetOfInitialPatients) {
    Open();
    Buy(0);
    ASSERT_EQ(Kind("Patient").size(), 2u);
    rooms[0]->DownUpgrade();
    ASSERT_FALSE(rooms[0]->IsOwned());
    // With the restart in between, the knowledge that the set was already given has to come from
    // the saved slot and not from the running controller.
    Restart();
    ASSERT_EQ(Kind("Patient").size(), 2u);
    Buy(0);
    EXPECT_EQ(Kind("Patient").size(), 2u);
}

TEST_F(UnitsControllerTest, CountsAndCapacitiesPerGroupWithTheirEvents) {
    Open(true);
    std::vector<double> counts;
    IParam* count = nullptr;
    // The count is itself a param that can be watched. The ward's patients arrive one by one, so
    // it reports 1 and then 2.
    ASSERT_TRUE(units->TryGetCountPersistent(GroupNamed("Guests"), count));
    engine::Subscription watch =
        count->OnChanged().Subscribe([&](const double& value) { counts.push_back(value); });
    IParam* capacity = nullptr;
    ASSERT_TRUE(units->TryGetCapacity(GroupNamed("Guests"), capacity, false));
    std::vector<double> capacities;
    engine::Subscription watchCapacity =
        capacity->OnChanged().Subscribe([&](const double& value) { capacities.push_back(value); });
    EXPECT_EQ(units->GetCapacity(GroupNamed("Guests")), 10) << "the root's beds";
    Buy(0);
    // The two beds of the ward add to the root's 10.
    EXPECT_EQ(units->GetCapacity(GroupNamed("Guests")), 12);
    EXPECT_FALSE(capacities.empty());
    EXPECT_EQ(counts, (std::vector<double>{1, 2}));
    EXPECT_EQ(units->GetCapacity(GroupNamed("Staff")), 0) << "a group naming no capacity holds none";
    EXPECT_FALSE(units->TryGetCapacity(GroupNamed("Staff"), capacity, false));
    // With the last argument true the call succeeds even for a group that names no capacity.
    EXPECT_TRUE(units->TryGetCapacity(GroupNamed("Staff"), capacity, true));
    EXPECT_EQ(units->GetCapacityIsolated(GroupNamed("Guests")), 12);

    std::shared_ptr<UnitInfo> record;
    ASSERT_TRUE(table->TryGet(Location("Town"), UnitNamed("Patient"), record));
    units->Add(UnitNamed("Patient"), false);
    // The rest is the smaller of the record's most and the group's capacity, less all units
    // present, walking ones included: min(5, 12) - 3 = 2, and with the most raised to 20, min(20,
    // 12) - 3 = 9.
    EXPECT_EQ(units->GetCapacityRest(*record), 2) << "at most 5, less 2 present and 1 walking";
    record->SetAmountMax(20);
    EXPECT_EQ(units->GetCapacityRest(*record), 9) << "the ward's 12 beds, less 3";
    // Neither the ward's initial patients nor a walking one count as presented.
    EXPECT_EQ(units->GetCountPresented(GroupNamed("Guests")), 0);

    // Exits can be added without any unit being discharged.
    units->AddExitsCount(UnitNamed("Patient"), 3);
    EXPECT_DOUBLE_EQ(Root("PatientsExits"), 3);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error,
                              "Supergroup 'Guests' (of group 'Vips') param 'Patients' is not accumulator"));
}

TEST_F(UnitsControllerTest, DescriptorIndicesAreReusedAndNeighboursWrapAround) {
    Open(true);
    UnitController* first = units->Get(UnitNamed("Chef")).front();
    EXPECT_EQ(units->GetGroupIndex(GroupNamed("Chefs"), *first), 0);
    EXPECT_EQ(units->GetGroupIndex(GroupNamed("Staff"), *units->Get(UnitNamed("Manager")).front()), 3);
    UnitController* previous = nullptr;
    // Mind the order of the arguments: the result comes first here and second in TryGetNext().
    ASSERT_TRUE(units->TryGetPrevious(previous, *first, GroupNamed("Chefs"), false));
    EXPECT_EQ(previous->SourceId(), "Chef_2") << "the order wraps around";
    UnitController* next = nullptr;
    ASSERT_TRUE(units->TryGetNext(*first, next, GroupNamed("Chefs"), false));
    EXPECT_EQ(next->SourceId(), "Chef_1");

    // first must not be used after this. The lowest free index is handed out next, so the new chef
    // is "Chef" again and takes the first place in the group, and the one after it gets 3 because
    // 0 to 2 are taken.
    units->Remove(*first);
    EXPECT_EQ(Kind("Chef"), (std::vector<std::string>{"Chef_1", "Chef_2"}));
    UnitController* again = units->Add(UnitNamed("Chef"), true);
    EXPECT_EQ(again->SourceId(), "Chef") << "index 0 is handed out again";
    EXPECT_EQ(units->GetGroupIndex(GroupNamed("Chefs"), *again), 0);
    EXPECT_EQ(units->Add(UnitNamed("Chef"), false)->SourceId(), "Chef_3");
    EXPECT_EQ(units->Add(UnitNamed("Stray"), false), nullptr) << "no record at the location";
}

TEST_F(UnitsControllerTest, HomesAreTheFirstOwnedWardWithRoomElseTheFirstWard) {
    Open(true);
    Buy(0);
    Buy(1);
    std::shared_ptr<UnitInfo> record;
    ASSERT_TRUE(table->TryGet(Location("Town"), UnitNamed("Patient"), record));
    // The initial set of two came with the first ward, so the second one is bought empty and has
    // both beds free.
    EXPECT_EQ(units->GetHome(*record), rooms[1]) << "the first ward holds its two";
    // Two more patients fill the second ward. A home is still given when no ward has room, so the
    // result is the first ward and not null.
    units->Add(UnitNamed("Patient"), true);
    units->Add(UnitNamed("Patient"), true);
    EXPECT_EQ(units->GetHome(*record), rooms[0]) << "both full";
}

}  // namespace
}  // namespace bw
