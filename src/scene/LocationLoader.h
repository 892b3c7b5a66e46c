#pragma once

#include <map>
#include <string>

#include "data/locations/LocationId.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "foundation/Event.h"
#include "foundation/FloatRange.h"
#include "foundation/ReactiveValue.h"

namespace bw {

namespace engine {
class LifetimeScope;
class Scene;
}  // namespace engine

class LocationController;
class LocationScope;
class LocationsController;
class RemoteBalanceUpdateController;

// Puts the clinic on stage: one LocationScope per owned location for the whole run (under its object
// "LocationScopes"), and the scene of the current location, loaded beside the start scene under that
// location's scope, one location at a time. A load reports its progress for the loading screen, waits at
// a gate that the loading screen opens, lasts at least the fake loading time, and activates the location
// a frame after its scene is in. A scene that cannot be read leaves the shown location as it is. It sits
// on the start scene's loading object, which the controller scope injects.
class LocationLoader final : public engine::Component, public engine::IInjectable {
public:
    static constexpr const char* ScopesObjectName = "LocationScopes";
    // The share of the bar that unloading the old scene fills.
    static constexpr float UnloadShare = 0.381966f;
    // A fake loading time up to this counts as none.
    static constexpr float NoDuration = 1.0f / 4096.0f;

    // Maps a scene operation's own progress into its part of the bar.
    class Progress {
    public:
        Progress(LocationLoader& owner, FloatRange range) : owner(owner), range(range) {}
        void Report(float value);

    private:
        LocationLoader& owner;
        FloatRange range;
    };

    float fakeLoadingDuration = 3.0f;
    // The template of a location's scope under content/.
    std::string locationScopeTemplate = "Game/Scopes/LocationScope";

    IReadOnlyReactive<float>& LoadingProgress() { return loadingProgress; }
    IReadOnlyReactive<bool>& IsLoading() { return isLoading; }
    Event<>& OnLoadingStart() { return onLoadingStart; }
    Event<>& OnLoadingFinish() { return onLoadingFinish; }
    void AllowProgressing() { allowProgressing = true; }
    void DisallowProgressing() { allowProgressing = false; }

    void Inject(engine::Container& container) override;
    // Takes a location scene already open as the current location, then, once the remote balance update
    // is complete, gives every owned location its scope and loads the current location's scene.
    void Init(LocationsController& locations);
    void SetLocationOwned(LocationController& location);
    // Fire and forget; loads run one after the other.
    void LoadLocation(LocationController& location);
    void DeactivateCurrentLocation();

    // The scope made for a location, or none.
    LocationScope* ScopeOf(const LocationId* location) const;
    // The location scene now shown, or none.
    engine::Scene* CurrentScene() const;

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Task<> SubscribeAsync(engine::CancellationToken token);
    engine::Task<> LoadLocationAsync(LocationController* location, engine::CancellationToken token);
    engine::Task<> FakeProgressAsync(engine::CancellationToken token);
    // The scene of the location, or none (logged, naming the file) when it cannot be read.
    bool CanRead(const LocationId& location) const;
    void GoBackToShown(const LocationId& failed);
    void RecomputeProgress();

    ReactiveValue<float> loadingProgress{0.0f};
    ReactiveValue<bool> isLoading{false};
    Event<> onLoadingStart;
    Event<> onLoadingFinish;
    std::map<const LocationId*, engine::Handle<LocationScope>> locationScopes;
    LocationsController* locations = nullptr;
    RemoteBalanceUpdateController* remoteBalanceUpdateController = nullptr;
    engine::Handle<engine::LifetimeScope> parentScope;
    engine::Handle<engine::SceneObject> locationScopesPlace;
    std::string currentLocationScene;
    float fakeProgress;
    float pureProgress = 0.0f;
    bool allowProgressing = false;
    // The location that a failed load sends the current location back to; its scene stays.
    const LocationId* returningTo = nullptr;
    engine::CancellationSource life;
    engine::Subscription owned;
    engine::Subscription current;
    engine::Subscription quit;
};

}  // namespace bw
