/*
 * Tests that a location's scope builds from its parent's records, follows the location being shown
 * and hidden, and runs its constructions. The fixture fills the parent scope and adds an unbuilt
 * location scope below it; each test then calls Init with the town and works on the services it
 * resolves. Modules are registered on the town only where a test needs them. The scope has to be
 * destroyed before the town, which the fixture's destructor sees to.
 */
#include "logic/LocationScope.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/IMessageConsumer.h"
#include "core/IMessageSender.h"
#include "core/RewardMessage.h"
#include "core/RewardsController.h"
#include "core/StrictMessenger.h"
#include "core/TradeFixture.h"
#include "data/CartsInfo.h"
#include "data/DataTypes.h"
#include "data/GarbageInfo.h"
#include "data/IParamsContainer.h"
#include "data/InfirmaryInfo.h"
#include "data/IntentsInfo.h"
#include "data/IsolatorInfo.h"
#include "data/ItemsInfo.h"
#include "data/NecessitiesInfo.h"
#include "data/PatientCareTypes.h"
#include "data/PlayerSlot.h"
#include "data/PushNotificationsInfo.h"
#include "data/RemoteStartedCrystalsBalanceInfo.h"
#include "data/ScheduleInfo.h"
#include "data/UnitTypes.h"
#include "data/UnitsInfo.h"
#include "data/UnitsSlot.h"
#include "logic/AboveScope.h"
#include "logic/ConstructionsController.h"
#include "logic/LocationConstructions.h"
#include "logic/LocationsFixture.h"
#include "logic/NotificationController.h"
#include "logic/PushNotificationController.h"
#include "logic/RemoteStartingCrystalsSender.h"
#include "logic/WeatherController.h"
#include "logic/units/BattlesController.h"
#include "logic/units/CartsController.h"
#include "logic/units/GarbageController.h"
#include "logic/units/InfirmaryController.h"
#include "logic/units/IsolatorController.h"
#include "logic/units/ItemsController.h"
#include "logic/units/NecessitiesController.h"
#include "logic/units/VisitingController.h"
#include "support/TempFolder.h"

namespace bw {
namespace {

class LocationScopeTest : public test::LocationsFixture {
protected:
    LocationScopeTest() {
        engine::SceneObject& above = world.CreateObject("Controllers");
        // Inactive until the pointers below are set, because the parent scope dereferences them
        // when it is configured.
        above.SetActive(false);
        auto& scope = above.AddComponent<test::AboveScope>();
        scope.modules = modules.get();
        scope.time = &timeInfo;
        scope.clock = time.get();
        scope.records = &records;
        scope.loop = &frames.loop;
        above.SetActive(true);
        engine::SceneObject& object = world.CreateObject("LocationScope", &above);
        location = &object.AddComponent<LocationScope>();
        scopeObject = &object;
    }
    // A location's scope ends before its location, as the controller scope ends before the locations.
    ~LocationScopeTest() override {
        // Null when the test has destroyed the scope itself, as the rewards test does.
        if (engine::SceneObject* object = scopeObject.Get()) world.Destroy(*object);
        frames.Frame(0);
    }
    engine::Container& Built() { return *location->GetContainer(); }

    // Registers the data and logic types before it loads its assets, and is declared ahead of town
    // so that both are done before the location is made.
    test::AboveRecords records{assets};
    std::unique_ptr<LocationController> town = MakeLocation();
    LocationScope* location = nullptr;
    engine::Handle<engine::SceneObject> scopeObject;
};

TEST_F(LocationScopeTest, BuildsOnlyWithItsLocationAndRegistersItsRecordsAndServices) {
    EXPECT_FALSE(location->IsBuilt()) << "not built on waking";
    location->Init(*town);
    // An assertion rather than an expectation, since the lines below dereference the container and
    // must not run without it.
    ASSERT_TRUE(location->IsBuilt());
    // Init renames the object, which was created as "LocationScope", after its location.
    EXPECT_EQ(location->Object().Name(), "Town");
    engine::Container& c = Built();
    EXPECT_EQ(&c.Resolve<LocationController>(), town.get());
    // The cast matters: an interface's part of the object may lie at another address than the
    // object itself, so the pointers are compared as the same type.
    EXPECT_EQ(&c.Resolve<ILocationActivity>(), static_cast<ILocationActivity*>(town.get()));
    EXPECT_EQ(&c.Resolve<LocationSlot>(), &town->Slot());
    EXPECT_EQ(&c.Resolve<LocationInfo>(), &town->Info());
    EXPECT_EQ(&c.Resolve<LocationId>(), town->Id());
    EXPECT_EQ(&c.Resolve<IParamsContainer>(), static_cast<IParamsContainer*>(&town->RootModule()));
    // For the services without an identity to compare, it is enough that they can be made from
    // what the two scopes register.
    EXPECT_NO_THROW(c.Resolve<ConstructionsController>());
    EXPECT_EQ(&c.Resolve<CartsController>().Info(), &c.Resolve<CartsInfo>());
    EXPECT_EQ(&c.Resolve<ItemsController>(), &c.Resolve<ItemsController>()) << "one store per location";
    EXPECT_NO_THROW(c.Resolve<VisitingController>());
    EXPECT_NO_THROW(c.Resolve<WeatherController>());
    EXPECT_NO_THROW(c.Resolve<RemoteStartingCrystalsSender>());
    EXPECT_NO_THROW(c.Resolve<PushNotificationController>());
    EXPECT_EQ(&c.Resolve<INecessityEffects>(),
              static_cast<INecessityEffects*>(&c.Resolve<NecessitiesController>()));
    EXPECT_NO_THROW(c.Resolve<BattlesController>());
    EXPECT_NO_THROW(c.Resolve<IsolatorController>());
    EXPECT_NO_THROW(c.Resolve<InfirmaryController>());

    engine::Container* first = &c;
    // A second Init with the same location must leave the container alone, or references resolved
    // earlier would dangle.
    location->Init(*town);
    EXPECT_EQ(location->GetContainer(), first) << "built once";
}

TEST_F(LocationScopeTest, RewardsAreTakenOnlyWhileTheLocationIsShown) {
    location->Init(*town);
    // Both are resolved before the location is first shown, so the test follows the same two
    // objects through hidden, shown and hidden again.
    RewardsController& rewards = Built().Resolve<RewardsController>();
    GarbageController& garbage = Built().Resolve<GarbageController>();
    EXPECT_FALSE(rewards.IsEnabled());
    EXPECT_FALSE(garbage.IsEnabled());
    town->SetActive(true);
    EXPECT_TRUE(rewards.IsEnabled());
    EXPECT_TRUE(garbage.IsEnabled()) << "a shown location grows garbage";
    town->SetActive(false);
    EXPECT_FALSE(rewards.IsEnabled());
    EXPECT_FALSE(garbage.IsEnabled());

    // The frame completes the destruction before the town is shown again. Nothing is expected
    // afterwards: the test passes if showing the town does not call into the ended scope.
    world.Destroy(location->Object());
    frames.Frame();
    town->SetActive(true);  // the scope's listener ended with it
}

TEST_F(LocationScopeTest, TheConstructionsOfTheModulesCountDownOnceTheyAreRegistered) {
    location->Init(*town);
    // Registered after Init, so the scope has to pick up modules that arrive once it is built.
    ModuleController& room = town->Register(ModuleDescriptor(Module("Room"), 0), nullptr,
                                            std::vector<const ParamId*>{Param("UpgradeDuration")});
    // The root is initialised before the room, and registration is finished only after both.
    town->RootModule().PostInit({});
    room.PostInit({});
    town->FinishRegistration();
    // Just the room counts, as the one module given an upgrade duration; the root adds no
    // construction.
    ASSERT_EQ(Built().Resolve<LocationConstructions>().Constructions().size(), 1u);
    room.Upgrade();
    const float remain = room.UpgradeDurationRemain().Value();
    // Without a positive start the comparison below would say nothing about counting down. The
    // town is never shown in this test, so the countdown does not depend on that.
    ASSERT_GT(remain, 0);
    frames.RunFor(2, 0.1);
    EXPECT_LT(room.UpgradeDurationRemain().Value(), remain);
}

}  // namespace
}  // namespace bw
