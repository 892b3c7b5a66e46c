#pragma once

#include <chrono>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "data/locations/LocationIds.h"
#include "data/locations/LocationSlot.h"
#include "data/locations/LocationTimeSlot.h"
#include "data/locations/LocationsSlot.h"
#include "data/params/IParam.h"
#include "data/params/ParamIds.h"
#include "data/units/UnitsInfo.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Text.h"
#include "logic/locations/LocationsController.h"
#include "logic/startup/NamedSlotResolver.h"
#include "support/TempFolder.h"
#include "ui/clinic/locations/LocationCard.h"
#include "ui/clinic/locations/LocationsModal.h"
#include "ui/layout/ElementNode.h"
#include "ui/shop/OffersFixture.h"

namespace bw::test {

// The locations of the run as the remote balance scope keeps them, made before the clinic's UI; a base of
// the fixture listed first, so that it ends after the screens that listen to it.
struct LocationsServices {
    TempFolder folder;
    engine::Preferences savedPreferences{folder / "preferences.db"};
    LocationsSlot locationsSlot;
    std::map<std::string, std::unique_ptr<Slot>> saved;
    NamedSlotResolver slots = [this](const std::type_info& type, const std::string& name) -> Slot* {
        auto& slot = saved[std::string(type.name()) + "/" + name];
        if (!slot && type == typeid(LocationSlot)) slot = std::make_unique<LocationSlot>();
        if (!slot && type == typeid(LocationTimeSlot)) slot = std::make_unique<LocationTimeSlot>();
        return slot.get();
    };
    std::unique_ptr<engine::Container> locationsScope;
    std::unique_ptr<LocationsController> locationsController;
};

// The first clinic's HUD with the shipped offers and words, and a locations controller over the shipped
// table (no location's scene is in this build, so travelling changes no current location).
class LocationsScreensFixture : public LocationsServices, public OffersFixture {
protected:
    explicit LocationsScreensFixture(std::unique_ptr<engine::SdlRenderer> window = nullptr)
        : OffersFixture(std::move(window)) {
        auto rows = locationRows;
        locationRows = [this, rows](engine::ContainerBuilder& builder, LocationController& location) {
            rows(builder, location);
            builder.RegisterInstance(*locationsController);
            builder.RegisterInstance(*unitsInfo);
        };
    }
    // The run in the location-open mode given, with the clock synchronized and the HUD on top.
    void Start(int openType = 0) {
        UseKeys({{"location_open_type", std::to_string(openType)},
                 {"offers_inactivity_interval", "30"},
                 {"global_offers_min_interval", "1"}});
        engine::ContainerBuilder builder;
        builder.RegisterInstance(*locations);
        builder.RegisterInstance(*params);
        builder.RegisterInstance(*modules);
        builder.RegisterInstance(time);
        builder.RegisterInstance(frames.loop);
        locationsScope = builder.Build("Remote balance", nullptr, &frames.loop);
        locationsController = std::make_unique<LocationsController>(
            *locations, locationsSlot, slots, *locationsScope, *keys, savedPreferences,
            [](const LocationId&) { return false; }, nullptr);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!time.IsSynchronized() && std::chrono::steady_clock::now() < deadline) {
            frames.Frame(0.5);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(time.IsSynchronized());
        std::ifstream file(std::string(BW_CONTENT_DIR) + "/Localization/general.tsv");
        std::stringstream general;
        general << file.rdbuf();
        StartShop(general.str());
    }

    static const LocationId* Id(const char* name) {
        const LocationId* id = nullptr;
        EXPECT_TRUE(LocationIds::TryGet(name, id)) << name;
        return id;
    }
    LocationController& Owned(const char* name) {
        LocationController* owned = nullptr;
        EXPECT_TRUE(locationsController->TryGetOwned(Id(name), owned)) << name;
        return *owned;
    }
    IParam& Exits(const char* name) {
        IParam* exits = nullptr;
        const ParamId* id = nullptr;
        EXPECT_TRUE(ParamIds::TryGet("GuestsExits", id));
        EXPECT_TRUE(Owned(name).RootModule().TryGetParam(id, exits));
        return *exits;
    }
    template <class T>
    T* Screen() {
        for (CanvasModal* modal : Modals().TypedStack()) {
            if (auto* found = modal->Object().GetComponent<T>()) return found;
        }
        return nullptr;
    }
    LocationCard* Card(const char* name) {
        auto* map = Screen<LocationsModal>();
        if (!map) return nullptr;
        for (LocationCard* card : map->Cards()) {
            if (card->Info() && card->Info()->Id() == Id(name)) return card;
        }
        return nullptr;
    }
    // The plain text of a node below an object (a child path; empty: the object itself).
    static std::string Read(const engine::Component& owner, const char* part) {
        engine::SceneObject* object = *part ? owner.Object().Find(part) : &owner.Object();
        engine::UiNode* node = object ? ElementNode(*object) : nullptr;
        const auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        return text ? text->PlainText() : std::string("(none)");
    }
    static bool Shown(const engine::Component& owner, const char* part) {
        engine::SceneObject* object = owner.Object().Find(part);
        return object && object->ActiveInHierarchy();
    }
    // Taps a part of a screen or card as a player would, and lets a frame run.
    bool TapPart(const engine::Component& owner, const char* part) {
        engine::SceneObject* object = owner.Object().Find(part);
        engine::UiNode* node = object && object->ActiveInHierarchy() ? ElementNode(*object) : nullptr;
        if (!node) return false;
        screen.ui.Update(0);
        screen.driver.Tap(screen.driver.ScreenCenter(*node));
        frames.Frame();
        return true;
    }
    void OpenMap() {
        ASSERT_TRUE(Tap("Locations"));
        frames.Frame();
        ASSERT_NE(Screen<LocationsModal>(), nullptr) << Errors();
    }

    std::shared_ptr<UnitsInfo> unitsInfo = assets.Load<UnitsInfo>("Game/Data/Units/UnitsInfo");
};

}  // namespace bw::test
