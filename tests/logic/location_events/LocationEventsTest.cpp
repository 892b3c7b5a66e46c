/*
 * Exercises a town's random events from the clock down to the single consequence: a clock step
 * starts or ends a job, conditions draw their odds and name the struck modules, and executors
 * break equipment, send units away, lower params or fine the balance. The first tests go through
 * the clock and watch the invoke event and the counts in the slot; the later ones call one
 * condition or executor directly. Tests set odds by editing the catalogue's records in place, and
 * draws come from a shared seeded source, so the order of seeding, odds and calls decides the
 * outcome.
 */
#include "logic/location_events/LocationEventsController.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/messages/IMessageReceiver.h"
#include "data/economy/Bonuses.h"
#include "data/economy/SkinsController.h"
#include "data/location_events/LocationEventTypes.h"
#include "data/location_events/LocationEventsInfo.h"
#include "data/messages/IncomeMessage.h"
#include "data/units/UnitsFixture.h"
#include "engine/core/Random.h"
#include "foundation/persistence/JsonSlotSerializer.h"
#include "logic/location_events/AllUnitDismissionExecutor.h"
#include "logic/location_events/BalanceFineExecutor.h"
#include "logic/location_events/CrashModuleController.h"
#include "logic/location_events/ModuleLevelConditionController.h"
#include "logic/location_events/ModuleUnitDismissionExecutor.h"
#include "logic/location_events/NecessityConditionsController.h"
#include "logic/location_events/StaffConditionsController.h"
#include "logic/location_events/UnitParamFallingExecutor.h"
#include "logic/startup/LocationScopeFixture.h"
#include "logic/units/UnitsController.h"

namespace bw {
namespace {

// What the controller scope gives a location beyond the shared scope above: the event catalogue of the
// fixture content and the player's skins.
class EventsAbove final : public engine::LifetimeScope {
public:
    // Neither pointer is owned; the fixture keeps both objects, and both pointers have to be set
    // before Configure runs.
    LocationEventsInfo* events = nullptr;
    SkinsController* skins = nullptr;

protected:
    void Configure(engine::ContainerBuilder& builder) override {
        builder.RegisterInstance(*events);
        builder.RegisterInstance(*skins);
    }
};

// The town with the fixture's events (every condition off until a test sets its odds) under its own scope,
// shown, at 10:00 of its first day. Its kitchen (free) holds a bought burner, a free one, a bought fryer and
// a bought ward with a bought bed, a free cot and a bed without a record; three chefs live in the kitchen
// and the two patients in the ward.
class LocationEventsTest : public test::LocationScopeFixture {
protected:
    LocationEventsTest() {
        engine::Random::Seed(7);
        LocationEventTypes::Register(engine::TypeRegistry::Shared());
        // Rows of one kind follow the index order: the first KitchenBurner row prices index 0 at
        // 10 and the second makes index 1 free. Bed works the same way, so the bed of index 2
        // registered below finds no row.
        modules->Read({{"", "", "before", "grading"},
                       {"Location", "Module", "BedsCapacity", "MoneySoft_cost"},
                       {"Town", "Root", "10", ""},
                       {"Town", "Kitchen", "", "0"},
                       {"Town", "KitchenBurner", "", "10"},
                       {"Town", "KitchenBurner", "", "0"},
                       {"Town", "KitchenFryer", "", "10"},
                       {"Town", "Room", "", "50"},
                       {"Town", "Bed", "", "10"},
                       {"Town", "Bed", "", "0"}});
        catalogue = assets.Load<LocationEventsInfo>("Game/Data/LocationEvents/LocationEventsInfo");
        engine::SceneObject& object = world.CreateObject("Events", &aboveScope->Object());
        // The object is inactive while the component gets its two pointers, because Configure
        // dereferences them; activation comes last.
        object.SetActive(false);
        auto& above = object.AddComponent<EventsAbove>();
        above.events = catalogue.get();
        above.skins = &skins;
        object.SetActive(true);
        eventsObject = &object;
        // The town's scope sits on a child of the events object, so it can resolve what
        // EventsAbove registers, and destroying the events object ends it too.
        scope = &world.CreateObject("TownScope", &object).AddComponent<LocationScope>();
        scope->Init(*town);

        // Parents come before their children because each registration takes the pointer of its
        // parent. The indexes of a kind must also have no gaps: the town pads a gap with null
        // entries, and the PostInit loop below dereferences each entry of Modules().
        kitchen = &Register("Kitchen", 0, nullptr);
        burner = &Register("KitchenBurner", 0, kitchen);
        spare = &Register("KitchenBurner", 1, kitchen);
        fryer = &Register("KitchenFryer", 0, kitchen);
        ward = &Register("Room", 0, kitchen);
        bed = &Register("Bed", 0, ward);
        cot = &Register("Bed", 1, ward);
        Register("Bed", 2, ward);
        town->RootModule().PostInit({});
        for (ModuleController* module : town->Modules()) module->PostInit({});
        // Priced modules start out not owned, and one upgrade buys them at level 1. The spare
        // burner and the cot are left out because free modules are at level 1 already.
        for (ModuleController* bought : {burner, fryer, ward, bed}) bought->Upgrade();
        town->FinishRegistration();
        town->SetActive(true);
    }
    ~LocationEventsTest() override {
        // The handle is checked because a test may have destroyed the object itself, as the fine
        // test does.
        if (engine::SceneObject* object = eventsObject.Get()) world.Destroy(*object);
    }

    engine::Container& C() { return *scope->GetContainer(); }
    ModuleController& Register(const char* kind, int index, ModuleController* parent) {
        return *town->Register(ModuleDescriptor(Module(kind), index), parent, std::vector<const ParamId*>{});
    }
    UnitsController& Units() { return C().Resolve<UnitsController>(); }
    LocationEventsController& Events() { return C().Resolve<LocationEventsController>(); }
    ScheduleController& Clock() { return C().Resolve<ScheduleController>(); }
    int Count(const char* event) const { return town->Slot().GetLocationEventsCount(event); }

    // Sets a condition's two numbers in place, as the remote balance does.
    static void Odds(const char* condition, float probability, float coefficientMax = 0) {
        const LocationEventConditionInfo* entry = nullptr;
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(LocationEventConditionsInfo::TryGet(condition, entry)) << condition;
        // The lookup hands out a const record, and the controllers read that same record, so a
        // change here shows at their next evaluation. It also stays in force until the test sets
        // the odds again.
        auto& record = const_cast<LocationEventConditionInfo&>(*entry);
        record.UpdateProbability(probability);
        record.UpdateCoefMax(coefficientMax);
    }
    template <class T>
    static const T& Record(const char* name) {
        const LocationEventConsequenceInfo* entry = nullptr;
        // ASSERT needs a function that returns void, so the lookup is checked with EXPECT here.
        EXPECT_TRUE(LocationEventConsequencesInfo::TryGet(name, entry)) << name;
        return dynamic_cast<const T&>(*entry);
    }
    // Moves the clock to half a second before the time of day (the next day once it has passed) and runs
    // one step (1.2 game seconds) across it.
    void StepAcross(engine::TimeSpan timeOfDay) {
        const engine::DateTime now = Clock().CurrentTime().Value();
        // At 10:00 on day one a target of 07:59:59.5 has passed, so it moves to day two, and the
        // 1.2 second step then runs to 08:00:00.7. A following EndBreakfast finds 08:59:59.5 still
        // ahead and stays on the same day, so a start and an end make one morning.
        engine::DateTime target = now.Date() + timeOfDay - engine::TimeSpan::FromMilliseconds(500);
        if (target <= now) target = target.AddDays(1);
        Clock().Skip(target - now);
        Clock().FixedTick();
    }
    void StartBreakfast() { StepAcross(engine::TimeSpan(8, 0, 0)); }
    void EndBreakfast() { StepAcross(engine::TimeSpan(9, 0, 0)); }
    // The result is a fresh vector in the order of the units, which the tests use to tell the
    // first patient from the rest.
    std::vector<UnitController*> Guests() { return Units().Get(test::UnitNamed("Patient")); }
    IParam& Hunger(UnitController& unit) {
        IParam* param = nullptr;
        EXPECT_TRUE(unit.TryGetParam(Param("Hunger"), param)) << unit.ToString();
        return *param;
    }

    // Held here because EventsAbove keeps only a raw pointer to the catalogue.
    std::shared_ptr<LocationEventsInfo> catalogue;
    SkinsSlot skinsSlot;
    std::shared_ptr<SkinsInfo> skinsInfo = std::make_shared<SkinsInfo>();
    // Built from the slot and the info declared above it; members are initialised in declaration
    // order, so those two have to stay above this one.
    SkinsController skins{skinsSlot, *skinsInfo};
    engine::Handle<engine::SceneObject> eventsObject;
    LocationScope* scope = nullptr;
    ModuleController* kitchen = nullptr;
    ModuleController* burner = nullptr;
    ModuleController* spare = nullptr;
    ModuleController* fryer = nullptr;
    ModuleController* ward = nullptr;
    ModuleController* bed = nullptr;
    ModuleController* cot = nullptr;
};

TEST_F(LocationEventsTest, TheScopeAsksTheConditionsAndRunsTheExecutorsInTheirRowOrder) {
    const auto conditions = C().ResolveAll<IEventConditionController>();
    // Asserted rather than expected, because the lines below index the list. The order is part of
    // the contract: it decides which consequence is applied first when an event has several.
    ASSERT_EQ(conditions.size(), 3u);
    EXPECT_EQ(typeid(*conditions[0]), typeid(NecessityConditionsController));
    EXPECT_EQ(typeid(*conditions[1]), typeid(ModuleLevelConditionController));
    EXPECT_EQ(typeid(*conditions[2]), typeid(StaffConditionsController));
    const auto executors = C().ResolveAll<IEventConsequenceController>();
    ASSERT_EQ(executors.size(), 5u);
    EXPECT_EQ(typeid(*executors[0]), typeid(CrashModuleController));
    EXPECT_EQ(typeid(*executors[1]), typeid(ModuleUnitDismissionExecutor));
    EXPECT_EQ(typeid(*executors[2]), typeid(AllUnitDismissionExecutor));
    EXPECT_EQ(typeid(*executors[3]), typeid(UnitParamFallingExecutor));
    EXPECT_EQ(typeid(*executors[4]), typeid(BalanceFineExecutor));
    EXPECT_EQ(&C().Resolve<NecessityConditionsController>(), conditions[0])
        << "one controller under both names";
    EXPECT_TRUE(Events().IsSubscribed()) << "made and listening with the scope";
    EXPECT_EQ(Units().Get(test::UnitNamed("Chef")).size(), 3u);
    EXPECT_EQ(Guests().size(), 2u);
}

// Start events strike at the start only, end events at the end only, an event at no moment never and one at
// a concrete time at both; every strike counts in the slot, and the counts come back from the saved file.
TEST_F(LocationEventsTest, EachEventIsEvaluatedAtItsMomentAndCountedInTheSavedSlot) {
    // At odds of 1 each condition passes whenever it is asked. NeverOdds is raised as well, so the
    // zero count of Never below comes from its missing moment and not from its odds.
    for (const char* condition : {"FireOdds", "WornOdds", "NeverOdds", "AlwaysOdds"}) Odds(condition, 1);
    std::vector<std::string> struck;
    const engine::Subscription listening = Events().OnInvokeEvent().Subscribe(
        [&struck](const LocationEventId* id, const ModuleDescriptor& module, const ConsequenceResult&) {
            struck.push_back(id->Name() + "@" + module.ToString());
        });
    StartBreakfast();
    EXPECT_EQ(struck,
              (std::vector<std::string>{"Fire@" + kitchen->SourceId(), "Always@" + kitchen->SourceId()}));
    EXPECT_FALSE(burner->IsOwned()) << "the bought burner burnt down";
    EXPECT_EQ(burner->LevelValue(), -1);
    EXPECT_EQ(spare->LevelValue(), 1) << "the free burner is back at its first level";
    EXPECT_TRUE(fryer->IsOwned()) << "only burners break";
    struck.clear();
    EndBreakfast();
    // Flood shows on the ward and not on the kitchen because the equipment condition names the
    // module whose pieces are worn.
    EXPECT_EQ(struck,
              (std::vector<std::string>{"Flood@" + ward->SourceId(), "Always@" + kitchen->SourceId()}))
        << "the worn ward's flood shows on the ward";
    EXPECT_EQ(Guests().size(), 1u) << "the flood sent the first patient of the ward away";
    EXPECT_EQ(Count("Fire"), 1);
    EXPECT_EQ(Count("Flood"), 1);
    // One strike at the start of breakfast and one at its end.
    EXPECT_EQ(Count("Always"), 2);
    EXPECT_EQ(Count("Never"), 0);

    // The slot goes through text into a new LocationSlot, so the counts read below can come only
    // from what was written.
    JsonSlotSerializer serializer{"security", SlotCipher::Block{}};
    std::string written;
    serializer.Serialize(town->Slot(), written, false);
    LocationSlot restarted;
    ASSERT_TRUE(serializer.Deserialize(written, restarted, true));
    EXPECT_EQ(restarted.GetLocationEventsCount("Fire"), 1);
    EXPECT_EQ(restarted.GetLocationEventsCount("Always"), 2);
    restarted.SaveLocationEvent("Fire", 1);
    EXPECT_EQ(restarted.GetLocationEventsCount("Fire"), 2) << "a restarted count goes on from the saved one";
}

TEST_F(LocationEventsTest, NothingStrikesWhileTheLocationIsNotShownOrTheTutorialHasUnsubscribed) {
    Odds("AlwaysOdds", 1);
    // The clock still crosses both moments while the town is inactive, so a zero count covers
    // starts and ends alike.
    town->SetActive(false);
    StartBreakfast();
    EndBreakfast();
    EXPECT_EQ(Count("Always"), 0) << "another location is shown";

    town->SetActive(true);
    Events().UnSubscribe();
    EXPECT_FALSE(Events().IsSubscribed());
    StartBreakfast();
    EndBreakfast();
    EXPECT_EQ(Count("Always"), 0) << "a lesson has switched the events off";

    // Subscribed twice on purpose: a second listener would strike twice at the single start below
    // and make the count 2.
    Events().Subscribe();
    Events().Subscribe();
    StartBreakfast();
    EXPECT_EQ(Count("Always"), 1) << "on again after the lesson, and listening once";
}

// The one-second job starts on one step and ends on the next, its progress still 0: the end is an end.
TEST_F(LocationEventsTest, AJobThatEndsOnTheStepAfterItsStartIsEvaluatedAsAnEnd) {
    Odds("BlipOdds", 1);
    // The step ends at 10:00:00.7, after the start at 10:00 but before the job's end at 10:00:01.
    // The next tick reaches 10:00:01.9 and crosses the end.
    StepAcross(engine::TimeSpan(10, 0, 0));
    ASSERT_EQ(Clock().ActiveJobs().size(), 1u + 1u) << "the blink runs beside the all-day job";
    EXPECT_EQ(Count("Blip"), 0) << "its start is no end";
    Clock().FixedTick();
    EXPECT_EQ(Count("Blip"), 1);
}

// At odds of one half a morning's fire breaks the burners (F) and an evening's flood sends the ward's first
// patient away (D) and adds a fine (M); a seed gives the same days on every run.
TEST_F(LocationEventsTest, SeededOddsStrikeOnTheSameDaysEveryRun) {
    Odds("FireOdds", 0.5f);
    Odds("WornOdds", 0.5f);
    // Four more join the two patients of the fixture, so that a flood has someone to send away on
    // each of the first days.
    for (int i = 0; i < 4; ++i) Units().Add(test::UnitNamed("Patient"), true);
    // Each group of three is one day: FDM is a fire in the morning and a flood in the evening, F--
    // a fire alone. D and M appear together because the same flood carries both consequences.
    // Adding, removing or reordering a random draw in the evaluation shifts the sequence and
    // changes these strings.
    const std::map<uint64_t, std::string> days = {
        {1, "--- F-- FDM FDM --- F-- "},
        {2, "FDM --- --- FDM FDM --- "},
        {3, "-DM F-- --- FDM F-- --- "},
        {4, "-DM F-- FDM F-- FDM --- "},
    };
    for (const auto& [seed, expected] : days) {
        // Seeded anew for each row, so a row does not depend on how many draws the one before it
        // used.
        engine::Random::Seed(seed);
        std::string outcome;
        bool fined = false;
        // Declared after the flag its handler refers to, so it is destroyed before the flag, and
        // each seed gets a handler of its own.
        const engine::Subscription fines = Events().OnInvokeEvent().Subscribe(
            [&fined](const LocationEventId*, const ModuleDescriptor&, const ConsequenceResult& result) {
                // The flag only ever rises within a day, so a strike without a follow-up cannot
                // wipe out an earlier fine.
                fined = fined || !result.AfterMessageClose().empty();
            });
        for (int day = 0; day < 6; ++day) {
            // A burner lost the day before is bought back; otherwise the check after breakfast
            // would report a fire on a day without one.
            if (!burner->IsOwned()) burner->Upgrade();
            const size_t guests = Guests().size();
            fined = false;
            StartBreakfast();
            EndBreakfast();
            outcome += burner->IsOwned() ? "-" : "F";
            outcome += Guests().size() < guests ? "D" : "-";
            outcome += fined ? "M " : "- ";
            // Topped up only after the day's outcome is written down, since a patient added
            // earlier would hide a dismissal in the comparison with guests.
            if (Guests().size() < 3) Units().Add(test::UnitNamed("Patient"), true);
        }
        EXPECT_EQ(outcome, expected) << "seed " << seed;
    }
}

// What the equipment-level condition strikes: the worn ward, shown on the ward, its kitchen's submodules
// breaking and its units moved and sent away from the ward.
LocationEventConditionResultData WardStruck(ModuleController& kitchen, ModuleController& ward) {
    // The kitchen fills both modify roles, while the ward is the module shown and the one units
    // are sent from. These are the four values that the worn equipment test reads back from a real
    // evaluation, so the two have to change together.
    return LocationEventConditionResultData(ward.Descriptor(), &kitchen, &kitchen, &ward);
}

TEST_F(LocationEventsTest, CrashesBreakOwnedEquipmentPricedPiecesForGoodFreeOnesBackToTheirFirstLevel) {
    auto& crash = C().Resolve<CrashModuleController>();
    ConsequenceResult result;
    // Two upgrades lift the free burner from 1 to 3, so that a fall to 1 can be told from the loss
    // of a single level.
    spare->Upgrade();
    spare->Upgrade();
    ASSERT_EQ(spare->LevelValue(), 3);
    crash.Apply(Record<LocationEventConsequenceInfo>("CrashBurners"), WardStruck(*kitchen, *ward), result);
    EXPECT_FALSE(burner->IsOwned());
    EXPECT_EQ(burner->LevelValue(), -1);
    EXPECT_EQ(spare->LevelValue(), 1);
    EXPECT_TRUE(spare->IsOwned());
    EXPECT_TRUE(fryer->IsOwned());

    // Bought back so that the second crash has a priced burner to break again.
    burner->Upgrade();
    crash.Apply(Record<LocationEventConsequenceInfo>("CrashEverything"), WardStruck(*kitchen, *ward), result);
    // The ward is a submodule of the kitchen just like the burner and the fryer, so it breaks with
    // them.
    for (ModuleController* priced : {burner, fryer, ward})
        EXPECT_FALSE(priced->IsOwned()) << priced->SourceId();
    EXPECT_EQ(bed->LevelValue(), 1) << "only the struck module's own submodules break";
    EXPECT_TRUE(result.AfterMessageClose().empty()) << "a breakdown leaves nothing for later";
}

// The set of index 0 (the bought burner and fryer) and the set of index 1 (the free burner, upgraded): one
// whole set breaks, never a piece of each.
TEST_F(LocationEventsTest, AByIndexCrashBreaksOneWholeSetOfSameIndexPieces) {
    auto& crash = C().Resolve<CrashModuleController>();
    std::map<std::string, int> broken;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        engine::Random::Seed(seed);
        // Each round starts from the same state: burner and fryer owned, the spare burner at level
        // 2. Whatever the last round broke is repaired here, so both sets can be picked again.
        for (ModuleController* piece : {burner, fryer}) {
            if (!piece->IsOwned()) piece->Upgrade();
        }
        if (spare->LevelValue() < 2) spare->Upgrade();
        ConsequenceResult result;
        crash.Apply(Record<LocationEventConsequenceInfo>("CrashOneSet"), WardStruck(*kitchen, *ward), result);
        // A free piece cannot be lost, so its level tells the story: 2 means untouched and 1 means
        // broken.
        const bool first = !burner->IsOwned() && !fryer->IsOwned() && spare->LevelValue() == 2;
        const bool second = burner->IsOwned() && fryer->IsOwned() && spare->LevelValue() == 1;
        // Comparing two bools with != is an exclusive or: it fails when neither set broke and when
        // pieces of both did.
        ASSERT_TRUE(first != second) << "seed " << seed;
        ++broken[first ? "index 0" : "index 1"];
    }
    EXPECT_EQ(broken.size(), 2u) << "either set may break";

    // Brings the pieces of both sets down, so neither offers a candidate. A free burner at level 1
    // has no level left to lose and does not count as worn.
    spare->DownUpgrade();
    for (ModuleController* piece : {burner, fryer}) piece->DownUpgrade();
    ConsequenceResult result;
    crash.Apply(Record<LocationEventConsequenceInfo>("CrashOneSet"), WardStruck(*kitchen, *ward), result);
    EXPECT_EQ(spare->LevelValue(), 1) << "no worn piece left: nothing breaks";
}

TEST_F(LocationEventsTest, DismissalsFromTheWardSendAwayFirstAllOneOrHalfOfItsPatients) {
    auto& dismissal = C().Resolve<ModuleUnitDismissionExecutor>();
    struct Case {
        const char* record;
        size_t patients;
        size_t removed;
    };
    // Half is rounded down but is at least one while anybody is there: 5 gives 2, 1 gives 1 and 0
    // gives 0. The cases share one ward, which is emptied or filled to the wanted number before
    // each dismissal.
    for (const Case& c : std::vector<Case>{{"DismissHalf", 5, 2},
                                           {"DismissHalf", 1, 1},
                                           {"DismissHalf", 0, 0},
                                           {"DismissFirst", 3, 1},
                                           {"DismissRandom", 3, 1},
                                           {"DismissRandom", 0, 0},
                                           {"DismissAll", 4, 4}}) {
        while (Guests().size() > c.patients) Units().Remove(*Guests().back());
        while (Guests().size() < c.patients) Units().Add(test::UnitNamed("Patient"), true);
        // The copy may hold pointers to units that are gone after Apply, so only its size and the
        // addresses in it are used, never the units.
        const std::vector<UnitController*> before = Guests();
        ConsequenceResult result;
        dismissal.Apply(Record<LocationEventConsequenceInfo>(c.record), WardStruck(*kitchen, *ward), result);
        EXPECT_EQ(before.size() - Guests().size(), c.removed) << c.record << " of " << c.patients;
        if (std::string(c.record) == "DismissFirst") {
            EXPECT_EQ(Guests().front(), before[1]) << "the first went";
        }
    }
    ConsequenceResult result;
    // DismissAll has just emptied the ward, so one patient is needed for the check that nobody
    // leaves to mean anything.
    Units().Add(test::UnitNamed("Patient"), true);
    dismissal.Apply(Record<LocationEventConsequenceInfo>("DismissAll"),
                    LocationEventConditionResultData(kitchen->Descriptor(), kitchen, nullptr, nullptr),
                    result);
    EXPECT_EQ(Guests().size(), 1u) << "a staff shortage names no module to send units from";
}

TEST_F(LocationEventsTest, GroupDismissalsSendAwayAShareOrAsManyAsTheBedsCallForOncePerPass) {
    auto& dismissal = C().Resolve<AllUnitDismissionExecutor>();
    const auto& share = Record<LocationEventConsequenceInfo>("DismissShare");
    const auto& perBed = Record<LocationEventConsequenceInfo>("DismissPerBed");
    // Surplus patients go from the back, and missing ones are added one at a time, until the count
    // fits.
    auto setGuests = [this](size_t count) {
        while (Guests().size() > count) Units().Remove(*Guests().back());
        while (Guests().size() < count) Units().Add(test::UnitNamed("Patient"), true);
    };
    ConsequenceResult result;
    setGuests(5);
    dismissal.Apply(share, WardStruck(*kitchen, *ward), result);
    EXPECT_EQ(Guests().size(), 3u) << "half of five is two";

    // Three beds in the ward at one unit each call for two of ten, always leaving one.
    for (const auto& [guests, left] : std::vector<std::pair<size_t, size_t>>{{10, 8}, {2, 1}}) {
        // The beds call for two in both rounds: 10 - 2 leaves 8, but of two patients only one may
        // go because one has to stay.
        setGuests(guests);
        // Opens a new pass. Without it the mark left by the round before would turn the first
        // Apply of this round into a no-op.
        dismissal.Reset();
        dismissal.Apply(perBed, WardStruck(*kitchen, *ward), result);
        EXPECT_EQ(Guests().size(), left) << guests;
        dismissal.Apply(perBed, WardStruck(*kitchen, *ward), result);
        EXPECT_EQ(Guests().size(), left) << "once per job start or end";
    }
    setGuests(1);
    dismissal.Reset();
    dismissal.Apply(perBed, WardStruck(*kitchen, *ward), result);
    // There is deliberately no Reset between the two calls: the first removed nobody and so did
    // not use up the pass, and the second still takes two of the four.
    setGuests(4);
    dismissal.Apply(perBed, WardStruck(*kitchen, *ward), result);
    EXPECT_EQ(Guests().size(), 2u) << "a lone unit stays and leaves the dismissal free to act in the pass";
}

TEST_F(LocationEventsTest, AParamFallsForTheUnitsOfOwnedHomesOnly) {
    auto& falling = C().Resolve<UnitParamFallingExecutor>();
    const auto& starve = Record<LocationEventConsequenceInfo>("Starve");
    ConsequenceResult result;
    // The module whose units suffer is the kitchen here, while the guests live in the ward below
    // it, so the fall reaches units housed in submodules.
    falling.Apply(starve, WardStruck(*kitchen, *ward), result);
    for (UnitController* guest : Guests()) EXPECT_EQ(Hunger(*guest).Value(), 0) << guest->ToString();

    // 40 is a value the fall would visibly change, so finding it again afterwards proves that
    // nothing was applied.
    for (UnitController* guest : Guests()) Hunger(*guest).SetValue(40);
    ward->DownUpgrade();
    // The ward fills each role itself, so its lost ownership is what spares the guests.
    falling.Apply(starve, LocationEventConditionResultData(ward->Descriptor(), ward, ward, ward), result);
    for (UnitController* guest : Guests()) EXPECT_EQ(Hunger(*guest).Value(), 40) << "the ward is gone";
}

// A fine of 10 % on 1000: the message says -100 and the money falls to 900 when the message is closed;
// marked once per pass, only the first struck module of the pass is fined.
TEST_F(LocationEventsTest, AFineIsWrittenOffWhenItsMessageClosesOncePerPass) {
    TradeParamsOf(*town);
    IParam& money = ParamOf(town->RootModule(), "MoneySoft");
    money.SetValue(1000);
    std::vector<double> amounts;
    C().Resolve<IMessageReceiver<GameMessage>>().Listen([&amounts](const GameMessage& message) {
        if (const auto* income = dynamic_cast<const IncomeMessage*>(&message))
            amounts.push_back(income->Amount());
    });
    auto& fine = C().Resolve<BalanceFineExecutor>();
    const auto& record = Record<LocationEventConsequenceInfo>("Fine");
    ConsequenceResult first;
    ConsequenceResult second;
    // The two results stand for two modules struck in the same pass; the executor is shared, and
    // its mark from the first call holds for the second.
    fine.Apply(record, WardStruck(*kitchen, *ward), first);
    fine.Apply(record, WardStruck(*kitchen, *ward), second);
    ASSERT_EQ(first.AfterMessageClose().size(), 1u);
    EXPECT_TRUE(second.AfterMessageClose().empty()) << "once per job start or end";
    EXPECT_EQ(money.Value(), 1000) << "nothing is taken before the message closes";
    // Running the stored actions is what closing the message amounts to.
    for (const auto& action : first.AfterMessageClose()) action();
    EXPECT_EQ(amounts, std::vector<double>{-100});
    EXPECT_EQ(money.Value(), 900);

    fine.Reset();
    ConsequenceResult later;
    fine.Apply(record, WardStruck(*kitchen, *ward), later);
    ASSERT_EQ(later.AfterMessageClose().size(), 1u) << "the next pass fines again";
    // The action lives in later, outside the scope, so it can still be called once the scope is
    // gone. Had it taken its fine, 10 % of 900 would leave 810. The executor and anything else
    // resolved through C() must not be used from here on, while money belongs to the town and
    // stays valid.
    world.Destroy(*eventsObject.Get());
    frames.Frame(0);
    later.AfterMessageClose().front()();
    EXPECT_EQ(money.Value(), 900) << "a message closed after its location's scope has ended takes nothing";
}

// The staff factor: three chefs of at most five are enough (factor 0); one adds 1 - 1/2.5 of the maximum, so
// odds of 0.4 become certain.
TEST_F(LocationEventsTest, FewerStaffThanHalfTheirMostRaiseTheOdds) {
    auto& staff = C().Resolve<StaffConditionsController>();
    Odds("FireOdds", 0.4f, 1.0f);
    // Taken by position while Odds edits by name, so the first event of the catalogue has to be
    // the one that uses FireOdds.
    const auto& record = *catalogue->Infos()->front()->LocationEventConditionInfo();
    // Counts how many of 60 evaluations pass, each with an empty result of its own.
    auto passes = [&] {
        int passed = 0;
        for (int i = 0; i < 60; ++i) {
            IEventConditionController::Results results;
            if (staff.TryGetIsPassed(record, results)) ++passed;
        }
        return passed;
    };
    const int enough = passes();
    // With no shortage the bare odds of 0.4 apply, and 60 draws that all pass or all fail are
    // practically impossible.
    EXPECT_GT(enough, 0);
    EXPECT_LT(enough, 60);
    for (int i = 0; i < 2; ++i) Units().Remove(test::UnitNamed("Chef"));
    EXPECT_EQ(passes(), 60);
    // One chef adds 0.6 of the maximum, here 600, which would be certain if it were simply summed;
    // zero odds therefore have to rule the condition out regardless of the factor.
    Odds("FireOdds", 0, 1000);
    EXPECT_EQ(passes(), 0) << "odds of 0 never pass, whatever the shortage adds";
    // Put back above zero, so the refusal below can come only from the missing guests.
    Odds("FireOdds", 0.4f, 1.0f);

    IEventConditionController::Results results;
    // Guests() returns a copy, so units can be removed while the loop walks it.
    for (UnitController* guest : Guests()) Units().Remove(*guest);
    EXPECT_FALSE(staff.TryGetIsPassed(record, results)) << "no guests, no shortage";
    EXPECT_FALSE(results.has_value());
}

// The worn ward: its bed at level 1 of 4 adds three quarters of the maximum, so odds of 0.25 become certain;
// the cancellation bonus switches the condition off.
TEST_F(LocationEventsTest, WornEquipmentRaisesTheOddsUntilTheCancellationBonusIsActive) {
    auto& worn = C().Resolve<ModuleLevelConditionController>();
    Odds("WornOdds", 0.25f, 1.0f);
    const LocationEventConditionInfo* record = nullptr;
    ASSERT_TRUE(LocationEventConditionsInfo::TryGet("WornOdds", record));
    // Thirty passes in a row could hardly happen at the bare 0.25; they show that 0.25 + (1 - 1/4)
    // * 1 has reached 1.
    for (int i = 0; i < 30; ++i) {
        IEventConditionController::Results results;
        ASSERT_TRUE(worn.TryGetIsPassed(*record, results));
        ASSERT_EQ(results->size(), 1u);
        const LocationEventConditionResultData& struck = results->front();
        EXPECT_EQ(struck.ViewModuleDescriptor(), ward->Descriptor());
        EXPECT_EQ(struck.SubModuleModifyConsequenceModule(), kitchen);
        EXPECT_EQ(struck.UnitsModifyConsequenceModule(), kitchen);
        EXPECT_EQ(struck.UnitsDismissionConsequenceModule(), ward);
    }
    IEventConditionController::Results results;
    Odds("WornOdds", 0, 1000);
    EXPECT_FALSE(worn.TryGetIsPassed(*record, results)) << "odds of 0 never pass, however worn";
    // Restored to certain odds, so the two refusals below come from the kind of condition and from
    // the bonus, not from the draw.
    Odds("WornOdds", 0.25f, 1.0f);
    EXPECT_FALSE(C().Resolve<StaffConditionsController>().TryGetIsPassed(*record, results))
        << "a condition of another kind";
    const Bonus* managers = nullptr;
    ASSERT_TRUE(Bonuses::TryGet("Managers", managers));
    C().Resolve<BonusesController>().Activate(*managers);
    EXPECT_FALSE(worn.TryGetIsPassed(*record, results));
}

// The need condition strikes the kitchen whose ward homes guests (with no critical guest at the plain
// odds); its cancellation bonus holds it off only while a unit of its cancellation group is there.
TEST_F(LocationEventsTest, TheNeedConditionIsCancelledOnlyWhileItsCancellationGroupIsPresent) {
    auto& needs = C().Resolve<NecessityConditionsController>();
    Odds("NeedOdds", 1);
    const LocationEventConditionInfo* record = nullptr;
    ASSERT_TRUE(LocationEventConditionsInfo::TryGet("NeedOdds", record));
    IEventConditionController::Results results;
    ASSERT_TRUE(needs.TryGetIsPassed(*record, results));
    ASSERT_EQ(results->size(), 1u);
    EXPECT_EQ(results->front().ViewModuleDescriptor(), kitchen->Descriptor());
    EXPECT_EQ(results->front().UnitsDismissionConsequenceModule(), kitchen);

    const Bonus* managers = nullptr;
    ASSERT_TRUE(Bonuses::TryGet("Managers", managers));
    C().Resolve<BonusesController>().Activate(*managers);
    // The bonus is active by now, yet it cancels nothing until a unit of the group is present.
    EXPECT_TRUE(needs.TryGetIsPassed(*record, results)) << "no vip to call it off";
    UnitController* vip = Units().Add(test::UnitNamed("Vip"), true);
    ASSERT_NE(vip, nullptr);
    EXPECT_FALSE(needs.TryGetIsPassed(*record, results));
    // The earlier passes had filled results, so this also shows that a refusal clears what the
    // caller handed in.
    EXPECT_FALSE(results.has_value());
    Odds("NeedOdds", 0);
    // The vip leaves first: without one the active bonus no longer cancels, so the refusal that
    // follows is due to the zero odds alone.
    Units().Remove(*vip);
    EXPECT_FALSE(needs.TryGetIsPassed(*record, results)) << "odds of 0 switch it off";
}

}  // namespace
}  // namespace bw
