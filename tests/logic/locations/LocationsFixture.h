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
    LocationsFixture();
    // The same over the tables of another content folder.
    explicit LocationsFixture(const std::string& content);
    ~LocationsFixture() override;

    // The saved slot of the kind and name, made on first use.
    Slot* Saved(const std::type_info& type, const std::string& name);
    LocationSlot& SlotOf(const char* location);
    std::shared_ptr<LocationInfo> Record(const char* location);
    // A location controller of the town (or another location) over its saved slot.
    std::unique_ptr<LocationController> MakeLocation(const char* location = "Town");
    IParam& ParamOf(ModuleController& module, const char* name);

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
