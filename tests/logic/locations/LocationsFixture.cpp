/*
 * Gives the location tests their saved slots and ready controllers. Saved makes each slot once and
 * owns it from then on; SlotOf links a location's slot to its time slot, and MakeLocation builds a
 * controller over the pair. Controllers made one after another for the same location therefore
 * continue from the same state.
 */
#include "logic/locations/LocationsFixture.h"

// Compiled once for every test over the locations (and the scene tests above them): the fixture's scope
// and members cost each including file more than its own cases.

namespace bw::test {

LocationsFixture::LocationsFixture() {
    timeInfo.SetUrlUnixTime("http://127.0.0.1:9/timestamp.php");
}

LocationsFixture::LocationsFixture(const std::string& content) : ModulesFixture(content) {
    timeInfo.SetUrlUnixTime("http://127.0.0.1:9/timestamp.php");
}

LocationsFixture::~LocationsFixture() {
    // The scope goes before the clock because the clock is registered in it. The last frame runs
    // after both are gone but while the frame loop and the HTTP client, still members, exist.
    scope.reset();
    time.reset();
    frames.Frame(0);
}

Slot* LocationsFixture::Saved(const std::type_info& type, const std::string& name) {
    // The type is part of the key, so slots of different kinds may share a name. Unknown kinds
    // give null and leave no entry behind.
    const std::string key = std::string(type.name()) + "/" + name;
    auto found = saved.find(key);
    if (found != saved.end()) return found->second.get();
    std::unique_ptr<Slot> slot;
    if (type == typeid(LocationSlot)) slot = std::make_unique<LocationSlot>();
    if (type == typeid(LocationTimeSlot)) slot = std::make_unique<LocationTimeSlot>();
    if (!slot) return nullptr;
    return saved.emplace(key, std::move(slot)).first->second.get();
}

LocationSlot& LocationsFixture::SlotOf(const char* location) {
    auto& slot = static_cast<LocationSlot&>(*Saved(typeid(LocationSlot), location));
    auto& timeSlot =
        static_cast<LocationTimeSlot&>(*Saved(typeid(LocationTimeSlot), std::string(location) + "Time"));
    engine::ContainerBuilder builder;
    builder.RegisterInstance(timeSlot);
    // The container lives for this statement alone; the time slot it hands over is owned by the
    // saved map and outlasts it.
    builder.Build("time")->Inject(slot);
    return slot;
}

std::shared_ptr<LocationInfo> LocationsFixture::Record(const char* location) {
    std::shared_ptr<LocationInfo> record;
    EXPECT_TRUE(locations->TryGet(Location(location), record)) << location;
    return record;
}

std::unique_ptr<LocationController> LocationsFixture::MakeLocation(const char* location) {
    return std::make_unique<LocationController>(Record(location), SlotOf(location),
                                                LocationController::Tables{*locations, *params, *modules},
                                                *time, frames.loop.Application());
}

IParam& LocationsFixture::ParamOf(ModuleController& module, const char* name) {
    IParam* param = nullptr;
    EXPECT_TRUE(module.TryGetParam(Param(name), param)) << name;
    return *param;
}

}  // namespace bw::test
