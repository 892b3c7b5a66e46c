#include "logic/LocationScope.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/IMessageConsumer.h"
#include "core/IMessageSender.h"
#include "core/RewardMessage.h"
#include "core/RewardsController.h"
#include "core/StrictMessenger.h"
#include "data/IParamsContainer.h"
#include "data/ScheduleInfo.h"
#include "data/UnitTypes.h"
#include "data/UnitsInfo.h"
#include "data/UnitsSlot.h"
#include "logic/AboveScope.h"
#include "logic/ConstructionsController.h"
#include "logic/LocationConstructions.h"
#include "logic/LocationsFixture.h"

namespace bw {
namespace {

class LocationScopeTest : public test::LocationsFixture {
protected:
    LocationScopeTest() {
        engine::SceneObject& above = world.CreateObject("Controllers");
        above.SetActive(false);
        auto& scope = above.AddComponent<test::AboveScope>();
        scope.modules = modules.get();
        scope.schedule = schedule.get();
        scope.time = &timeInfo;
        scope.units = units.get();
        scope.loop = &frames.loop;
        above.SetActive(true);
        engine::SceneObject& object = world.CreateObject("LocationScope", &above);
        location = &object.AddComponent<LocationScope>();
        scopeObject = &object;
    }
    // A location's scope ends before its location, as the controller scope ends before the locations.
    ~LocationScopeTest() override {
        if (engine::SceneObject* object = scopeObject.Get()) world.Destroy(*object);
        frames.Frame(0);
    }
    engine::Container& Built() { return *location->GetContainer(); }

    std::shared_ptr<ScheduleInfo> schedule = assets.Load<ScheduleInfo>("Game/Data/Schedule/ScheduleInfo");
    std::shared_ptr<UnitsInfo> units = [this] {
        UnitTypes::Register(engine::TypeRegistry::Shared());
        return assets.Load<UnitsInfo>("Game/Data/Units/UnitsInfo");
    }();
    std::unique_ptr<LocationController> town = MakeLocation();
    LocationScope* location = nullptr;
    engine::Handle<engine::SceneObject> scopeObject;
};

TEST_F(LocationScopeTest, BuildsOnlyWithItsLocationAndRegistersItsRecordsAndServices) {
    EXPECT_FALSE(location->IsBuilt()) << "not built on waking";
    location->Init(*town);
    ASSERT_TRUE(location->IsBuilt());
    EXPECT_EQ(location->Object().Name(), "Town");
    engine::Container& c = Built();
    EXPECT_EQ(&c.Resolve<LocationController>(), town.get());
    EXPECT_EQ(&c.Resolve<ILocationActivity>(), static_cast<ILocationActivity*>(town.get()));
    EXPECT_EQ(&c.Resolve<LocationSlot>(), &town->Slot());
    EXPECT_EQ(&c.Resolve<LocationInfo>(), &town->Info());
    EXPECT_EQ(&c.Resolve<LocationId>(), town->Id());
    EXPECT_EQ(&c.Resolve<IParamsContainer>(), static_cast<IParamsContainer*>(&town->RootModule()));
    EXPECT_NO_THROW(c.Resolve<ConstructionsController>());

    engine::Container* first = &c;
    location->Init(*town);
    EXPECT_EQ(location->GetContainer(), first) << "built once";
}

TEST_F(LocationScopeTest, RewardsAreTakenOnlyWhileTheLocationIsShown) {
    location->Init(*town);
    RewardsController& rewards = Built().Resolve<RewardsController>();
    EXPECT_FALSE(rewards.IsEnabled());
    town->SetActive(true);
    EXPECT_TRUE(rewards.IsEnabled());
    town->SetActive(false);
    EXPECT_FALSE(rewards.IsEnabled());

    world.Destroy(location->Object());
    frames.Frame();
    town->SetActive(true);  // the scope's listener ended with it
}

TEST_F(LocationScopeTest, TheConstructionsOfTheModulesCountDownOnceTheyAreRegistered) {
    location->Init(*town);
    ModuleController& room = town->Register(ModuleDescriptor(Module("Room"), 0), nullptr,
                                            std::vector<const ParamId*>{Param("UpgradeDuration")});
    town->RootModule().PostInit({});
    room.PostInit({});
    town->FinishRegistration();
    ASSERT_EQ(Built().Resolve<LocationConstructions>().Constructions().size(), 1u);
    room.Upgrade();
    const float remain = room.UpgradeDurationRemain().Value();
    ASSERT_GT(remain, 0);
    frames.RunFor(2, 0.1);
    EXPECT_LT(room.UpgradeDurationRemain().Value(), remain);
}

}  // namespace
}  // namespace bw
