/*
 * Holds everything one room test needs, from the frame loop up to the loaded scene, and lets the
 * test drive it through views, modals and taps. The members are built in the order they are
 * declared, and the setup rests on that: type registration, loop, renderer and screen, then world,
 * assets, data tables and time. Only then does the constructor's body create the scope and load
 * the scene. Destruction runs the other way, so a member must stand below whatever it uses.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "core/time/TimeController.h"
#include "core/time/TimeInfo.h"
#include "core/time/TimeSlot.h"
#include "core/trade/MoneyHard.h"
#include "core/trade/TradeButton.h"
#include "data/economy/BonusesSlot.h"
#include "data/locations/LocationIds.h"
#include "data/locations/LocationsInfo.h"
#include "data/modules/ModuleIds.h"
#include "data/modules/ModulesInfo.h"
#include "data/params/MoneyParam.h"
#include "data/params/ParamIds.h"
#include "data/params/ParamsInfo.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/SceneLoader.h"
#include "engine/log/ScopedCapture.h"
#include "engine/net/HttpClient.h"
#include "engine/objects/World.h"
#include "engine/render/NullRenderer.h"
#include "engine/world/DrawnWorld.h"
#include "foundation/SingletonUtility.h"
#include "logic/economy/BonusesController.h"
#include "logic/locations/LocationController.h"
#include "logic/locations/LocationScenes.h"
#include "logic/modules/ModuleController.h"
#include "scene/CameraController.h"
#include "scene/LocationView.h"
#include "scene/ModuleView.h"
#include "support/LoopFixture.h"
#include "support/ShownLocation.h"
#include "support/TestScreen.h"
#include "ui/GameTypes.h"
#include "ui/clinic/ModuleConstructionModal.h"
#include "ui/clinic/ModuleToggle.h"
#include "ui/clinic/ModuleUpgradeModal.h"
#include "ui/controls/TogglePlus.h"
#include "ui/modals/CanvasModal.h"
#include "ui/modals/InputController.h"
#include "ui/modals/ModalsController.h"
#include "ui/modals/ModalsInfo.h"
#include "ui/modals/UIScope.h"

#include "data/modules/StyleInfo.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "support/LocalizationFixture.h"

namespace bw::test {

// The first clinic's scene under its location's scope, with the shipped screens on a headless screen: the
// player taps the rooms and the screens' buttons as in the game.
class RoomScreensFixture : public testing::Test, public LocalizationFixture {
protected:
    static constexpr glm::ivec2 Size{1280, 720};
    // Stays the first member: the asset loads in the initializers below work with the shared type
    // registry that this fills.
    struct Kinds {
        Kinds() { GameTypes::Register(engine::TypeRegistry::Shared()); }
    } kinds;

    // `services` adds what a test's screens need besides the room screens' own; `locationRows` the rows of
    // the game's location scope that they need.
    explicit RoomScreensFixture(
        std::unique_ptr<engine::SdlRenderer> window = nullptr,
        std::function<void(engine::ContainerBuilder&)> services = {},
        std::function<void(engine::ContainerBuilder&, LocationController&)> locationRows = {});
    ~RoomScreensFixture() override;

    // Static because it runs from a member initializer, before the fixture is fully built. Without
    // a window the library stays empty.
    static engine::SpriteLibrary Sprites(engine::SdlRenderer* window) {
        engine::SpriteLibrary library;
        if (window) library.LoadFolder(*window, std::filesystem::path(BW_CONTENT_DIR) / "sprites");
        return library;
    }

    LocationView& View() { return *scene->Find("Location")->GetComponent<LocationView>(); }
    ModuleView& Module(const char* kind, int index = 0);
    CameraController& Camera() { return *scene->Find("Camera")->GetComponent<CameraController>(); }
    engine::Container& Ui();
    ModalsController<CanvasModal>& Modals();
    // Looks at the top modal alone. Null means that no modal is open or that the top one has no
    // `T`: with a construction modal opened over an upgrade modal, `Top<ModuleUpgradeModal>()` is
    // null.
    template <class T>
    T* Top() {
        return Modals().TypedStack().empty() ? nullptr : Modals().TypedStack().back()->GetComponent<T>();
    }
    IParam& Money();
    bool Tap(const std::string& node);
    std::string Errors() const;

    LoopFixture frames;
    std::unique_ptr<engine::SdlRenderer> window;
    engine::NullRenderer fallback{Size};
    // `window` is declared above and so already set when this reads it. Moving it below would make
    // the choice, and the sprites' loading, read an unbuilt pointer.
    engine::IRenderer& renderer = window ? static_cast<engine::IRenderer&>(*window) : fallback;
    // The art, only where a window draws it.
    engine::SpriteLibrary sprites = Sprites(window.get());
    TestScreen screen{renderer, Size, &sprites};
    // Stands above the world and the assets so that it exists before the data tables load.
    engine::ScopedCapture log;
    engine::World world{frames.loop};
    engine::AssetDatabase assets{BW_CONTENT_DIR, engine::TypeRegistry::Shared()};
    SingletonUtility::Run run{world, assets};
    // The constructor dereferences `params`, `modules` and `locations` to fill the scope's tables,
    // so those three must load.
    std::shared_ptr<ParamsInfo> params = assets.Load<ParamsInfo>("Game/Data/Params/ParamsInfo");
    std::shared_ptr<ModulesInfo> modules = assets.Load<ModulesInfo>("Game/Data/Modules/ModulesInfo");
    std::shared_ptr<LocationsInfo> locations =
        assets.Load<LocationsInfo>("Game/Data/Locations/LocationsInfo");
    std::shared_ptr<StyleInfo> style = assets.Load<StyleInfo>("Game/Data/StyleInfo");
    std::shared_ptr<ModalsInfo> modalsInfo = assets.Load<ModalsInfo>("Game/UI/ModalsInfo");
    engine::HttpClient http{frames.scheduler.MainThread()};
    TimeInfo timeInfo;
    TimeSlot timeSlot;
    TimeController time{timeInfo, timeSlot, http, frames.loop};
    BonusesSlot bonusesSlot;
    std::unique_ptr<engine::DrawnWorld> drawn;
    // Declared below the sprites, the drawn world, the screen and the assets it offers, so the
    // subscriptions are destroyed before them.
    std::vector<engine::Subscription> provided;
    std::unique_ptr<ShownLocation> shown;
    // Not owned: the world unloads it. A test that does so itself must set this to null, or the
    // destructor unloads it again.
    engine::Scene* scene = nullptr;
};

}  // namespace bw::test
