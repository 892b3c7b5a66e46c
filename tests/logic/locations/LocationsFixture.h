#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "core/time/TimeController.h"
#include "core/time/TimeInfo.h"
#include "core/time/TimeSlot.h"
#include "data/locations/LocationSlot.h"
#include "data/locations/LocationTimeSlot.h"
#include "data/locations/LocationsInfo.h"
#include "data/modules/ModulesFixture.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/net/HttpClient.h"
#include "logic/locations/LocationController.h"
#include "logic/startup/NamedSlotResolver.h"

namespace bw::test {

// The locations of the module fixture: the table (Town, then Hill, which opens when Town's Reputation
// reaches 50), the game clock (on an address that never answers, so it stands at the saved session end),
// the named slots of every location kept across restarts inside one test, and a root scope with the tables
// and the clock that location scopes are made under.
class LocationsFixture : public ModulesFixture {
protected:
    LocationsFixture() { timeInfo.SetUrlUnixTime("http://127.0.0.1:9/timestamp.php"); }
    // The same over the tables of another content folder.
    explicit LocationsFixture(const std::string& content) : ModulesFixture(content) {
        timeInfo.SetUrlUnixTime("http://127.0.0.1:9/timestamp.php");
    }
    ~LocationsFixture() override {
        scope.reset();
        time.reset();
        frames.Frame(0);
    }

    // The saved slot of the kind and name, made on first use.
    Slot* Saved(const std::type_info& type, const std::string& name) {
        const std::string key = std::string(type.name()) + "/" + name;
        auto found = saved.find(key);
        if (found != saved.end()) return found->second.get();
        std::unique_ptr<Slot> slot;
        if (type == typeid(LocationSlot)) slot = std::make_unique<LocationSlot>();
        if (type == typeid(LocationTimeSlot)) slot = std::make_unique<LocationTimeSlot>();
        if (!slot) return nullptr;
        return saved.emplace(key, std::move(slot)).first->second.get();
    }
    LocationSlot& SlotOf(const char* location) {
        auto& slot = static_cast<LocationSlot&>(*Saved(typeid(LocationSlot), location));
        auto& timeSlot =
            static_cast<LocationTimeSlot&>(*Saved(typeid(LocationTimeSlot), std::string(location) + "Time"));
        engine::ContainerBuilder builder;
        builder.RegisterInstance(timeSlot);
        builder.Build("time")->Inject(slot);
        return slot;
    }
    std::shared_ptr<LocationInfo> Record(const char* location) {
        std::shared_ptr<LocationInfo> record;
        EXPECT_TRUE(locations->TryGet(Location(location), record)) << location;
        return record;
    }
    // A location controller of the town (or another location) over its saved slot.
    std::unique_ptr<LocationController> MakeLocation(const char* location = "Town") {
        return std::make_unique<LocationController>(Record(location), SlotOf(location),
                                                    LocationController::Tables{*locations, *params, *modules},
                                                    *time, frames.loop.Application());
    }
    IParam& ParamOf(ModuleController& module, const char* name) {
        IParam* param = nullptr;
        EXPECT_TRUE(module.TryGetParam(Param(name), param)) << name;
        return *param;
    }

    std::shared_ptr<ParamsInfo> params = Params();
    std::shared_ptr<ModulesInfo> modules = Modules();
    std::shared_ptr<LocationsInfo> locations =
        assets.Load<LocationsInfo>("Game/Data/Locations/LocationsInfo");
    engine::HttpClient http{frames.scheduler.MainThread()};
    TimeInfo timeInfo;
    TimeSlot timeSlot;
    std::unique_ptr<TimeController> time =
        std::make_unique<TimeController>(timeInfo, timeSlot, http, frames.loop);
    std::map<std::string, std::unique_ptr<Slot>> saved;
    NamedSlotResolver slots = [this](const std::type_info& type, const std::string& name) {
        return Saved(type, name);
    };
    std::unique_ptr<engine::Container> scope = [this] {
        engine::ContainerBuilder builder;
        builder.RegisterInstance(*locations);
        builder.RegisterInstance(*params);
        builder.RegisterInstance(*modules);
        builder.RegisterInstance(*time);
        builder.RegisterInstance(frames.loop);
        return builder.Build("Remote balance", nullptr, &frames.loop);
    }();
};

}  // namespace bw::test
