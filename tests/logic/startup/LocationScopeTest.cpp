/*
 * Checks the container that a location's scope builds: which records and services it registers for
 * a location with modules and for one without, and how the controllers resolved from it react when
 * the location is shown, upgraded or filled with guests. The town's scope stays unbuilt until Init
 * gets the town's controller, and only then can Built() be resolved from. Modules and units are
 * added after Init, with FinishRegistration called before the constructions are read or units are
 * added. SetActive on the location's controller shows and hides it, and the fixture's frames
 * advance the time. The order of the scope's rows is checked without a fixture.
 */
#include "logic/startup/LocationScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/rewards/RewardsController.h"
#include "data/params/IParam.h"
#include "data/params/IParamsContainer.h"
#include "data/params/ParamIds.h"
#include "data/profiles/ProfilesFixture.h"
#include "data/supplies/CartsInfo.h"
#include "data/units/UnitTypes.h"
#include "engine/log/ScopedCapture.h"
#include "engine/reflect/JsonReader.h"
#include "foundation/ClassName.h"
#include "framework/managers/CoupleFactory.h"
#include "logic/economy/BankController.h"
#include "logic/economy/IOfflineBank.h"
#include "logic/modules/ConstructionsController.h"
#include "logic/modules/LocationConstructions.h"
#include "logic/notifications/PushNotificationController.h"
#include "logic/profiles/ProfilesAvailabilityController.h"
#include "logic/profiles/ProfilesController.h"
#include "logic/profiles/TraitControllers.h"
#include "logic/remote_balance/RemoteStartingCrystalsSender.h"
#include "logic/schedule/ScheduleController.h"
#include "logic/schedule/WeatherController.h"
#include "logic/startup/LocationScopeFixture.h"
#include "logic/supplies/CartsController.h"
#include "logic/supplies/GarbageController.h"
#include "logic/supplies/ItemsController.h"
#include "logic/supplies/NecessitiesController.h"
#include "logic/supplies/VisitingController.h"
#include "logic/units/BattlesController.h"
#include "logic/units/InfirmaryController.h"
#include "logic/units/IsolatorController.h"
#include "logic/units/UnitsController.h"

namespace bw {
namespace {

class LocationScopeTest : public test::LocationScopeFixture {};

TEST_F(LocationScopeTest, BuildsOnlyWithItsLocationAndRegistersItsRecordsAndServices) {
    EXPECT_FALSE(location->IsBuilt()) << "not built on waking";
    location->Init(*town);
    ASSERT_TRUE(location->IsBuilt());
    EXPECT_EQ(location->Object().Name(), "Town");
    engine::Container& c = Built();
    EXPECT_EQ(&c.Resolve<LocationController>(), town.get());
    // The interface must lead to the town's controller itself, not to a second object; the
    // comparison is made at the interface's address, which can differ from the object's.
    EXPECT_EQ(&c.Resolve<ILocationActivity>(), static_cast<ILocationActivity*>(town.get()));
    EXPECT_EQ(&c.Resolve<LocationSlot>(), &town->Slot());
    EXPECT_EQ(&c.Resolve<LocationInfo>(), &town->Info());
    EXPECT_EQ(&c.Resolve<LocationId>(), town->Id());
    EXPECT_EQ(&c.Resolve<IParamsContainer>(), static_cast<IParamsContainer*>(&town->RootModule()));
    // EXPECT_NO_THROW is not fatal, so a service that cannot be resolved is reported and the ones
    // after it are still tried.
    EXPECT_NO_THROW(c.Resolve<ConstructionsController>());
    EXPECT_EQ(&c.Resolve<CartsController>().Info(), &c.Resolve<CartsInfo>());
    EXPECT_EQ(&c.Resolve<ItemsController>(), &c.Resolve<ItemsController>()) << "one store per location";
    EXPECT_NO_THROW(c.Resolve<VisitingController>());
    EXPECT_NO_THROW(c.Resolve<WeatherController>());
    EXPECT_NO_THROW(c.Resolve<RemoteStartingCrystalsSender>());
    EXPECT_NO_THROW(c.Resolve<PushNotificationController>());
    // Effects added through the interface must reach the controller that applies them, so both
    // types have to give one object.
    EXPECT_EQ(&c.Resolve<INecessityEffects>(),
              static_cast<INecessityEffects*>(&c.Resolve<NecessitiesController>()));
    EXPECT_NO_THROW(c.Resolve<BattlesController>());
    EXPECT_NO_THROW(c.Resolve<IsolatorController>());
    EXPECT_NO_THROW(c.Resolve<InfirmaryController>());

    engine::Container* first = &c;
    // A second Init with the same town keeps the container, so references taken from it before,
    // such as c, stay usable.
    location->Init(*town);
    EXPECT_EQ(location->GetContainer(), first) << "built once";
}

// The mini-game's kind of location: not listed, nothing of it in the module table. Owned and shown, it
// holds its own records and runs no clinic: nothing is logged, and its money stays as it was.
TEST_F(LocationScopeTest, AnUnlistedLocationWithoutModulesRunsNoClinic) {
    // Hill's record is altered before AddScope makes its controller and builds its scope. The
    // income of 50 gives the money check its meaning: with no income the money would stay the same
    // in any case.
    const nlohmann::json change = {{"isListed", false}, {"moneySoftBaseIncome", 50}};
    engine::JsonReader unlisted(change, engine::TypeRegistry::Shared());
    Record("Hill")->Fields(unlisted);
    // Drops the entries logged so far, so that the check at the end covers only Hill's scope and
    // the frames run with it.
    log->Clear();
    LocationScope& scope = AddScope("Hill");
    ASSERT_TRUE(scope.IsBuilt());
    LocationController& hill = *others.back();
    ASSERT_FALSE(hill.HasModules());
    engine::Container& c = *scope.GetContainer();
    EXPECT_EQ(&c.Resolve<LocationController>(), &hill);
    EXPECT_EQ(&c.Resolve<LocationId>(), hill.Id());
    EXPECT_EQ(&c.Resolve<IParamsContainer>(), static_cast<IParamsContainer*>(&hill.RootModule()));
    EXPECT_FALSE(c.IsRegistered<ScheduleController>());
    EXPECT_FALSE(c.IsRegistered<UnitsController>());
    EXPECT_FALSE(c.IsRegistered<BankController>());
    EXPECT_FALSE(c.IsRegistered<PushNotificationController>());
    IParam* money = nullptr;
    // Fatal on failure, because the pointer filled here is dereferenced on the next line.
    ASSERT_TRUE(hill.RootModule().TryGetParam(ParamIds::MoneySoft(), money));
    const double before = money->Value();
    hill.SetActive(true);
    frames.RunFor(120, 0.5);
    // An exact comparison on purpose: even a fraction of the income paid while Hill was shown
    // would fail it.
    EXPECT_EQ(money->Value(), before);
    // Nothing logged but the clock's server, out of reach here.
    for (const engine::LogEntry& entry : log->Entries()) {
        // Lower levels are ignored. ADD_FAILURE does not leave the loop, so one run lists every
        // unexpected message.
        if (entry.level >= engine::LogLevel::Warning &&
            entry.message.find("TimeController") == std::string::npos)
            ADD_FAILURE() << entry.message;
    }

    // The town, a clinic with its modules, keeps every row.
    location->Init(*town);
    EXPECT_TRUE(town->HasModules());
    EXPECT_TRUE(Built().IsRegistered<ScheduleController>());
}

TEST(LocationScopeRows, AreInstalledInTheOrderOfTheirNumbersEachNumberOnce) {
    const std::vector<LocationScope::Row>& rows = LocationScope::Rows();
    // Without this an empty list would pass, since the loop below would compare nothing.
    ASSERT_FALSE(rows.empty());
    // Strictly less checks order and uniqueness at once: numbers 8, 11, 11 would fail at i = 2,
    // where 11 is not less than 11.
    for (size_t i = 1; i < rows.size(); ++i)
        EXPECT_LT(rows[i - 1].number, rows[i].number) << "row " << i << " of the list";
}

TEST_F(LocationScopeTest, RewardsAreTakenOnlyWhileTheLocationIsShown) {
    location->Init(*town);
    RewardsController& rewards = Built().Resolve<RewardsController>();
    GarbageController& garbage = Built().Resolve<GarbageController>();
    // Both controllers are resolved while the town is not yet shown, so building them must not
    // switch them on.
    EXPECT_FALSE(rewards.IsEnabled());
    EXPECT_FALSE(garbage.IsGrowing());
    town->SetActive(true);
    EXPECT_TRUE(rewards.IsEnabled());
    EXPECT_TRUE(garbage.IsGrowing()) << "a shown location grows garbage";
    town->SetActive(false);
    EXPECT_FALSE(rewards.IsEnabled());
    EXPECT_FALSE(garbage.IsGrowing());

    // The town outlives its scope. After this, rewards and garbage are not touched again, and
    // showing the town must not call into the ended scope; the step has no expectation and fails
    // only by breaking the run.
    world.Destroy(location->Object());
    frames.Frame();
    town->SetActive(true);  // the scope's listener ended with it
}

TEST_F(LocationScopeTest, TheConstructionsOfTheModulesCountDownOnceTheyAreRegistered) {
    location->Init(*town);
    // The room is registered after the scope was built, so the constructions have to take in
    // modules that arrive later. It is given UpgradeDuration because the test needs an upgrade
    // that takes time.
    ModuleController& room = *town->Register(ModuleDescriptor(Module("Room"), 0), nullptr,
                                             std::vector<const ParamId*>{Param("UpgradeDuration")});
    town->RootModule().PostInit({});
    room.PostInit({});
    town->FinishRegistration();
    // One entry, although the town has its root module besides the room.
    ASSERT_EQ(Built().Resolve<LocationConstructions>().Constructions().size(), 1u);
    room.Upgrade();
    const float remain = room.UpgradeDurationRemain().Value();
    // A remaining time of zero could not fall, so the last check needs a positive start.
    ASSERT_GT(remain, 0);
    frames.RunFor(2, 0.1);
    EXPECT_LT(room.UpgradeDurationRemain().Value(), remain);
}

// The fixture's town offers Calm to its guests (vips among them) at once and Fear to its vips once a bed is
// owned, which none is: every guest added gets Calm with its traits, the staff get no profile, and a
// guest's profile ends when the guest leaves.
TEST_F(LocationScopeTest, EveryUnitAddedGetsAnAllowedProfileOfItsGroupUntilItLeaves) {
    location->Init(*town);
    town->FinishRegistration();
    UnitsController& units = Built().Resolve<UnitsController>();
    ProfilesController& unitProfiles = Built().Resolve<ProfilesController>();
    // Settles the premise before any unit is added: Calm is free and Fear still locked. Otherwise
    // a guest with Calm could be a matter of chance.
    ASSERT_EQ(availability.GetAvailability(test::ProfileNamed("Calm"))->ConditionLocalizationId(),
              "profile_available");
    ASSERT_EQ(availability.GetAvailability(test::ProfileNamed("Fear"))->ConditionLocalizationId(),
              "profile_require_module");

    std::vector<UnitController*> guests;
    // Two patients, so that one can leave while another of the same kind stays. The chef is the
    // unit that must get no profile, which makes three profiles for four units.
    for (const char* kind : {"Patient", "Patient", "Vip", "Chef"}) {
        UnitController* unit = units.Add(test::UnitNamed(kind), true);
        ASSERT_NE(unit, nullptr) << kind;
        ProfileController* profile = nullptr;
        const bool isGuest = std::string(kind) != "Chef";
        ASSERT_EQ(unitProfiles.TryGet(*unit, profile), isGuest) << kind;
        if (!isGuest) continue;
        EXPECT_EQ(profile->Info().Id(), test::ProfileNamed("Calm")) << kind;
        EXPECT_TRUE(profile->HasTrait(test::TraitNamed("Quiet")));
        EXPECT_EQ(profile->CurrentTraits().size(), 2u);
        guests.push_back(unit);
    }
    ASSERT_EQ(unitProfiles.Managed().size(), 3u);
    // The guest that leaves and guests[1] are both patients, so the checks below show that a
    // profile belongs to the unit and not to its kind.
    units.Remove(*guests[0]);
    ProfileController* stays = nullptr;
    EXPECT_TRUE(unitProfiles.TryGet(*guests[1], stays));
    EXPECT_EQ(unitProfiles.Managed().size(), 2u) << "the profile left with its guest";
}

// A trait kind that no controller kind serves.
class UnpairedTraitInfo final : public ITraitInfo {
public:
    using ITraitInfo::ITraitInfo;
};

// Each trait record kind is served by its own controller kind, made in a child scope of the location that
// holds the record, the unit and its profile; a kind without a pair is logged and gets no controller.
TEST_F(LocationScopeTest, ATraitRecordKindResolvesToItsControllerKindThroughTheLocation) {
    location->Init(*town);
    town->FinishRegistration();
    UnitController* guest = Built().Resolve<UnitsController>().Add(test::UnitNamed("Patient"), true);
    ASSERT_NE(guest, nullptr);
    ProfilesController& unitProfiles = Built().Resolve<ProfilesController>();
    ProfileController* profile = nullptr;
    ASSERT_TRUE(unitProfiles.TryGet(*guest, profile));
    // The record under its interface and its own kind, as the profiles controller holds it.
    auto traitScope = [&](auto& kind) {
        // The child refers to the unit, the profile and the record without owning them, so these
        // have to outlive it.
        return Built().CreateChild("trait", [&](engine::ContainerBuilder& b) {
            b.RegisterInstance(unitProfiles);
            b.RegisterInstance(static_cast<IProfileUnit&>(*guest));
            b.RegisterInstance(*profile);
            // The second type is the static type of the argument, so a caller must pass the record
            // already cast to its own kind; passed as ITraitInfo it would be registered under the
            // interface alone. The word template is required because the type of kind is known
            // only at instantiation.
            b.RegisterInstance(kind).template As<ITraitInfo, std::remove_reference_t<decltype(kind)>>();
        });
    };
    const struct {
        const char* trait;
        // A reference, because std::type_info cannot be copied.
        const std::type_info& controller;
    } cases[] = {{"Quiet", typeid(TraitController)},
                 {"Swing", typeid(ChangeTraitController)},
                 {"Pace", typeid(PeriodicIntentTraitController)}};
    for (const auto& c : cases) {
        const ITraitInfo* record = nullptr;
        ASSERT_TRUE(profiles->TryGet(test::TraitNamed(c.trait), record)) << c.trait;
        // TryGet gives a const record, and traitScope would deduce and register a const type from
        // it. The address is unchanged, so Info() can be compared with record below.
        auto& held = const_cast<ITraitInfo&>(*record);
        std::unique_ptr<engine::Container> scope;
        if (auto* change = dynamic_cast<ChangeTraitInfo*>(&held)) {
            scope = traitScope(*change);
        } else if (auto* periodic = dynamic_cast<PeriodicIntentTraitInfo*>(&held)) {
            scope = traitScope(*periodic);
        } else {
            // The cast to a reference throws std::bad_cast if the record is of none of the three
            // kinds, so a wrong record cannot pass on as null.
            scope = traitScope(dynamic_cast<TraitInfo&>(held));
        }
        ITraitController& controller = scope->Resolve<ITraitController>();
        // typeid of the reference gives the object's actual class, so a class derived from the
        // expected one would not match.
        EXPECT_TRUE(typeid(controller) == c.controller)
            << c.trait << " got " << FullClassName(typeid(controller));
        EXPECT_EQ(controller.Info(), record) << c.trait;
        EXPECT_NE(&scope->Resolve<ITraitController>(), &controller) << "a new controller on every resolution";
    }

    // Hides the fixture's member of the same name, so the count below starts here and leaves out
    // what the loop above logged.
    engine::ScopedCapture log;
    // It carries the id of Quiet, which does have a controller, so only the record's kind can be
    // the reason that none is found.
    UnpairedTraitInfo unpaired(test::TraitNamed("Quiet"), "", "");
    auto scope = traitScope(unpaired);
    // The extra parentheses keep the macro from splitting its arguments at the comma between the
    // template arguments.
    EXPECT_EQ((CoupleFactory<ITraitInfo, ITraitController>::GetResolver(*scope)), nullptr);
    EXPECT_EQ(log->Count(engine::LogLevel::Exception, "UnpairedTraitInfo"), 1u);
}

}  // namespace
}  // namespace bw
