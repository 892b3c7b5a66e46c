/*
 * Builds and takes down the two levels of scopes that location tests run in. An upper scope is
 * filled with the fixture's objects and started, and location scopes are then created as its
 * children. Teardown goes the other way, so that scopes end while the controllers they serve still
 * exist.
 */
#include "logic/startup/LocationScopeFixture.h"

// Compiled once for every test over a location's scope: the scope above with its records and the
// profiles' availability cost each including file more than its own cases.

namespace bw::test {

LocationScopeFixture::LocationScopeFixture() {
    engine::SceneObject& above = world.CreateObject("Controllers");
    // Inactive until its fields are set, so that the scope starts with all of them in place.
    above.SetActive(false);
    auto& scope = above.AddComponent<AboveScope>();
    scope.modules = modules.get();
    scope.time = &timeInfo;
    scope.clock = time.get();
    scope.records = &records;
    scope.loop = &frames.loop;
    scope.params = params.get();
    scope.profiles = profiles;
    scope.availability = &availability;
    TraitCouples::Register();
    above.SetActive(true);
    aboveScope = &scope;
    engine::SceneObject& object = world.CreateObject("LocationScope", &above);
    // This scope is not given its location here, unlike those made by AddScope.
    location = &object.AddComponent<LocationScope>();
    scopeObject = &object;
}

LocationScopeFixture::~LocationScopeFixture() {
    // The handle gives null if a test has already destroyed the object.
    if (engine::SceneObject* object = scopeObject.Get()) world.Destroy(*object);
    for (auto& other : otherScopes) {
        if (engine::SceneObject* object = other.Get()) world.Destroy(*object);
    }
    // Runs a frame of zero length after the destroy calls, while the location controllers, as
    // members, are still alive.
    frames.Frame(0);
    // The trade controller must let go of the trader before the member that owns it is destroyed.
    if (paramTrader) aboveScope->GetContainer()->Resolve<TradeController>().UnregisterTrader(*paramTrader);
}

LocationScope& LocationScopeFixture::AddScope(const char* name) {
    // The fixture owns the new controller, so it outlives the scope initialised with it.
    others.push_back(MakeLocation(name));
    engine::SceneObject& object = world.CreateObject("OtherScope", &aboveScope->Object());
    otherScopes.emplace_back(&object);
    LocationScope& added = object.AddComponent<LocationScope>();
    added.Init(*others.back());
    return added;
}

// The fixture holds one trader, so this is meant to be called once per test; the destructor
// unregisters it.
void LocationScopeFixture::TradeParamsOf(LocationController& served) {
    paramTrader = std::make_unique<ParamTrader>(served.RootModule());
    aboveScope->GetContainer()->Resolve<TradeController>().RegisterTrader(*paramTrader);
}

}  // namespace bw::test
