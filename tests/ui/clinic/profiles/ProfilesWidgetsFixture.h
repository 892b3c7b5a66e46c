#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/remote/RemoteBalanceKeysInfo.h"
#include "data/locations/LocationIds.h"
#include "data/profiles/ProfileIds.h"
#include "data/profiles/ProfilesInfo.h"
#include "data/profiles/ProfilesSlot.h"
#include "data/profiles/TraitIds.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/render/NullRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiRoot.h"
#include "engine/world/DrawnWorld.h"
#include "logic/profiles/IProfileLocations.h"
#include "logic/profiles/ProfilesAvailabilityController.h"
#include "support/ShippedContentRun.h"

namespace bw::test {

// The locations as the profiles' availability sees them: the first clinic owned and current, each count
// and module set by a test, every change told at once.
class ProfilesLocations final : public IProfileLocations {
public:
    ProfilesLocations(const LocationId* town, const LocationId* hill) : town(town), hill(hill) {}

    const LocationId* InitialLocationId() const override { return town; }
    const LocationId* Sequent(const LocationId* location) const override {
        return location == town ? hill : nullptr;
    }
    const LocationId* CurrentLocation() const override { return town; }
    std::vector<const LocationId*> OwnedLocations() const override { return owned; }
    bool IsOwned(const LocationId* location) const override {
        return std::ranges::find(owned, location) != owned.end();
    }
    bool IsListed(const LocationId*) const override { return true; }
    bool IsRegistrationFinished(const LocationId*) const override { return true; }
    std::optional<bool> IsModuleOwned(const LocationId*, const ModuleDescriptor&) const override {
        return modulesOwned;
    }
    std::optional<float> DischargedCount(const LocationId* location) const override {
        return IsOwned(location) ? std::optional<float>(0) : std::nullopt;
    }
    void OwnModules() {
        modulesOwned = true;
        OnChanged.Raise();
    }

    const LocationId* town;
    const LocationId* hill;
    std::vector<const LocationId*> owned{town};
    std::optional<bool> modulesOwned = false;
};

// The shipped profiles (Insomnia and Anxiety in the first clinic, Anxiety and Melancholy in the second)
// over a world with a UI root laid out late in every frame and the tween player; widgets are built in code
// as their templates build them, under a scope that holds the availability controller.
class ProfilesWidgetsFixture : public testing::Test, public ShippedContentRun {
protected:
    ProfilesWidgetsFixture() {
        ui.Screen().SetSize({400, 800});
        canvas.AddComponent<engine::UiCanvas>();
    }
    // The widgets end before the controller and the scopes they listen to.
    ~ProfilesWidgetsFixture() override { world.DestroyImmediate(canvas); }

    static const ProfileId* Profile(const char* name) {
        const ProfileId* id = nullptr;
        EXPECT_TRUE(ProfileIds::TryGet(name, id)) << name;
        return id;
    }
    static const TraitId* TraitOf(const char* name) {
        const TraitId* id = nullptr;
        EXPECT_TRUE(TraitIds::TryGet(name, id)) << name;
        return id;
    }
    static const LocationId* Location(const char* name) { return LocationOf(name); }

public:
    static const LocationId* LocationOf(const char* name) {
        const LocationId* id = nullptr;
        EXPECT_TRUE(LocationIds::TryGet(name, id)) << name;
        return id;
    }

protected:
    const CommonProfileInfo& Record(const char* name) {
        const CommonProfileInfo* record = nullptr;
        EXPECT_TRUE(profiles->TryGet(Profile(name), record)) << name;
        return *record;
    }
    // The controller in the mode given ("location_open_type"), made once.
    ProfilesAvailabilityController& Availabilities(int mode = 0) {
        if (!availabilities) {
            keys = std::make_unique<RemoteBalanceKeysInfo>(std::vector<KeyInfo>{
                KeyInfo(std::string(RemoteBalanceKeysInfo::LocationOpenTypeKey), std::to_string(mode))});
            availabilities =
                std::make_unique<ProfilesAvailabilityController>(*profiles, *slot, locations, *keys);
        }
        return *availabilities;
    }
    // A new game: nothing owned, the controller made anew at the next use.
    void Restart() {
        availabilities.reset();
        slot = std::make_unique<ProfilesSlot>();
    }
    std::string State(const char* name) {
        return Availabilities().GetAvailability(Profile(name))->ConditionLocalizationId();
    }
    // A scope over the controller and the keys, with what a test adds.
    engine::Container& Scope(const std::function<void(engine::ContainerBuilder&)>& more = {}) {
        engine::ContainerBuilder builder;
        builder.RegisterInstance(Availabilities());
        builder.RegisterInstance(*keys);
        builder.RegisterInstance(*profiles);
        if (more) more(builder);
        scopes.push_back(builder.Build("Profiles", nullptr, &frames.loop));
        return *scopes.back();
    }
    // An inactive element under `parent`, so that its components awake once it is set up and shown.
    engine::SceneObject& Element(engine::SceneObject& parent, const std::string& name,
                                 glm::vec2 size = {40, 40}) {
        engine::SceneObject& object = world.CreateObject(name, &parent);
        object.AddComponent<engine::UiElement>().Node().Rect().sizeDelta = size;
        return object;
    }
    static engine::UiNode& Node(engine::SceneObject& object) { return engine::UiElement::Of(object)->Node(); }

    std::shared_ptr<ProfilesInfo> profiles = assets.Load<ProfilesInfo>("Game/Data/Profiles/ProfilesInfo");
    std::unique_ptr<ProfilesSlot> slot = std::make_unique<ProfilesSlot>();
    ProfilesLocations locations{Location("TownClinic"), Location("HillsideSanatorium")};
    std::unique_ptr<RemoteBalanceKeysInfo> keys;
    std::unique_ptr<ProfilesAvailabilityController> availabilities;
    std::vector<std::unique_ptr<engine::Container>> scopes;
    engine::NullRenderer renderer{glm::ivec2(400, 800)};
    engine::UiRoot ui{renderer.Fonts()};
    engine::TweenManager tweens{frames.loop};
    engine::DrawnWorld drawn{world};
    engine::Subscription providedUi = world.Services().Provide(ui);
    engine::Subscription providedTweens = world.Services().Provide(tweens);
    engine::Subscription layout = frames.loop.Add(
        engine::Phase::LateUpdate, [this] { ui.Update(frames.loop.GetTime().UnscaledDelta()); });
    engine::SceneObject& canvas = world.CreateObject("Canvas");
};

}  // namespace bw::test
