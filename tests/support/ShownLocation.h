#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/time/TimeController.h"
#include "core/trade/TradeController.h"
#include "core/trade/TradeFixture.h"
#include "core/trade/TradeInfo.h"
#include "data/locations/LocationSlot.h"
#include "data/locations/LocationTimeSlot.h"
#include "data/locations/LocationsInfo.h"
#include "data/modules/ModulesInfo.h"
#include "data/params/ParamsInfo.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/LifetimeScope.h"
#include "engine/loop/ApplicationEvents.h"
#include "engine/objects/World.h"
#include "logic/locations/LocationController.h"

namespace bw::test {

// A location of the shipped tables on a fresh slot, under a scope object that gives a location scene what
// the game's scopes give it: the location, the tables, the location's id, its root as the owner of the
// clinic's money and a trade controller. A scene loaded with `Scope()` as its parent scope shows this
// location.
class ShownLocation {
public:
    struct Tables {
        LocationsInfo& locations;
        ParamsInfo& params;
        ModulesInfo& modules;
    };

    // `services` adds what the scopes above a scene give its screens (the catalogue, the back key);
    // `locationRows` may add rows of the game's location scope, which need the location.
    ShownLocation(engine::World& world, std::shared_ptr<LocationInfo> record, const Tables& tables,
                  TimeController& time, engine::ApplicationEvents& application, const std::string& scopeName,
                  std::function<void(engine::ContainerBuilder&)> services = {},
                  std::function<void(engine::ContainerBuilder&, LocationController&)> locationRows = {})
        : world(world) {
        engine::ContainerBuilder slotScope;
        slotScope.RegisterInstance(timeSlots);
        slotScope.Build("time")->Inject(slot);
        location = std::make_unique<LocationController>(
            std::move(record), slot,
            LocationController::Tables{tables.locations, tables.params, tables.modules}, time, application);
        scopeObject = &world.CreateObject(scopeName);
        scopeObject->SetActive(false);
        scope = &scopeObject->AddComponent<LocationScope>();
        scope->location = location.get();
        scope->locations = &tables.locations;
        scope->modules = &tables.modules;
        scope->tradeSlot = tradeSlot.get();
        scope->services = std::move(services);
        scope->locationRows = std::move(locationRows);
        scopeObject->SetActive(true);
    }
    // The scope goes now, not at the end of a frame: what it made (the bonuses' controllers among them)
    // takes its effects off the location as it goes, before the location is freed.
    ~ShownLocation() { world.DestroyImmediate(*scopeObject); }
    ShownLocation(const ShownLocation&) = delete;
    ShownLocation& operator=(const ShownLocation&) = delete;

    LocationController& Location() { return *location; }
    engine::LifetimeScope& Scope() { return *scope; }

private:
    class LocationScope final : public engine::LifetimeScope {
    public:
        LocationController* location = nullptr;
        LocationsInfo* locations = nullptr;
        ModulesInfo* modules = nullptr;
        TradeSlot* tradeSlot = nullptr;
        TradeInfo trade;
        std::function<void(engine::ContainerBuilder&)> services;
        std::function<void(engine::ContainerBuilder&, LocationController&)> locationRows;

    protected:
        void Configure(engine::ContainerBuilder& builder) override {
            builder.RegisterInstance(*location);
            builder.RegisterInstance(*locations);
            builder.RegisterInstance(*modules);
            builder.RegisterInstance(const_cast<LocationId&>(*location->Id()));
            builder.RegisterInstance(location->RootModule()).As<IParamsContainer>();
            builder.RegisterInstance(trade);
            builder.RegisterInstance(*tradeSlot);
            builder.RegisterEntryPoint<TradeController>().AsSelf();
            if (services) services(builder);
            if (locationRows) locationRows(builder, *location);
        }
    };

    engine::World& world;
    TradeRecords tradeRecords;
    std::unique_ptr<TradeSlot> tradeSlot = tradeRecords.Fresh();
    LocationTimeSlot timeSlots;
    LocationSlot slot;
    std::unique_ptr<LocationController> location;
    engine::SceneObject* scopeObject = nullptr;
    LocationScope* scope = nullptr;
};

}  // namespace bw::test
