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
    struct Kinds {
        Kinds() { GameTypes::Register(engine::TypeRegistry::Shared()); }
    } kinds;

    // `services` adds what a test's screens need besides the room screens' own; `locationRows` the rows of
    // the game's location scope that they need.
    explicit RoomScreensFixture(
        std::unique_ptr<engine::SdlRenderer> window = nullptr,
        std::function<void(engine::ContainerBuilder&)> services = {},
        std::function<void(engine::ContainerBuilder&, LocationController&)> locationRows = {})
        : window(std::move(window)) {
        timeInfo.SetUrlUnixTime("http://127.0.0.1:9/timestamp.php");
        std::ifstream file(std::string(BW_CONTENT_DIR) + "/Localization/general.tsv");
        std::stringstream general;
        general << file.rdbuf();
        StartGeneral(general.str());
        if (this->window) {
            provided.push_back(world.Services().Provide(sprites));
            // The window draws the clinic behind its screens, as the game does.
            drawn = std::make_unique<engine::DrawnWorld>(world, &sprites);
            provided.push_back(world.Services().Provide(*drawn));
        }
        provided.push_back(world.Services().Provide(screen.ui));
        provided.push_back(world.Services().Provide(assets));
        const LocationId* town = nullptr;
        EXPECT_TRUE(LocationIds::TryGet("TownClinic", town));
        std::shared_ptr<LocationInfo> record;
        EXPECT_TRUE(locations->TryGet(town, record));
        shown = std::make_unique<ShownLocation>(
            world, record, ShownLocation::Tables{*locations, *params, *modules}, time,
            frames.loop.Application(), "TownClinicScope",
            [this, services](engine::ContainerBuilder& builder) {
                builder.RegisterInstance(modalsInfo);
                builder.RegisterInstance(params);
                builder.RegisterInstance(style);
                builder.RegisterInstance(bonusesSlot);
                builder
                    .Register<BonusesController>([this](engine::Container& c) {
                        return std::make_shared<BonusesController>(bonusesSlot, c);
                    })
                    .AsSelf();
                builder
                    .RegisterEntryPoint<InputController>([this](engine::Container&) {
                        return std::make_shared<InputController>(screen.input);
                    })
                    .AsSelf();
                if (services) services(builder);
            },
            std::move(locationRows));
        {
            auto parent = engine::LifetimeScope::EnqueueParent(shown->Scope());
            scene = engine::SceneLoader(world, assets).Load(LocationScenes::PathOf(*town));
        }
        EXPECT_NE(scene, nullptr);
        frames.Frame();
        frames.Frame();
        frames.Frame();
    }
    ~RoomScreensFixture() override {
        if (scene) world.UnloadScene(*scene);
        frames.Frame();
        shown.reset();
        frames.Frame();
    }

    static engine::SpriteLibrary Sprites(engine::SdlRenderer* window) {
        engine::SpriteLibrary library;
        if (window) library.LoadFolder(*window, std::filesystem::path(BW_CONTENT_DIR) / "sprites");
        return library;
    }

    LocationView& View() { return *scene->Find("Location")->GetComponent<LocationView>(); }
    ModuleView& Module(const char* kind, int index = 0) {
        const ModuleId* id = nullptr;
        EXPECT_TRUE(ModuleIds::TryGet(kind, id)) << kind;
        ModuleView* view = nullptr;
        EXPECT_TRUE(View().TryGet(ModuleDescriptor(id, index), view)) << kind;
        return *view;
    }
    CameraController& Camera() { return *scene->Find("Camera")->GetComponent<CameraController>(); }
    engine::Container& Ui() {
        UIScope* ui = nullptr;
        for (engine::SceneObject* root : scene->Roots())
            if (!ui) ui = root->GetComponentInChildren<UIScope>();
        return *ui->GetContainer();
    }
    ModalsController<CanvasModal>& Modals() { return Ui().Resolve<ModalsController<CanvasModal>>(); }
    template <class T>
    T* Top() {
        return Modals().TypedStack().empty() ? nullptr : Modals().TypedStack().back()->GetComponent<T>();
    }
    IParam& Money() {
        IParam* money = nullptr;
        EXPECT_TRUE(shown->Location().RootModule().TryGetParam(ParamIds::MoneySoft(), money));
        return *money;
    }
    bool Tap(const std::string& node) {
        screen.ui.Update(0);
        if (!screen.driver.Click(node)) return false;
        frames.Frame();
        return true;
    }
    std::string Errors() const {
        std::string text;
        for (const engine::LogEntry& entry : log->Entries()) {
            if (entry.level >= engine::LogLevel::Error &&
                entry.message.find("TimeController") == std::string::npos)
                text += "\n" + entry.message;
        }
        return text;
    }

    LoopFixture frames;
    std::unique_ptr<engine::SdlRenderer> window;
    engine::NullRenderer fallback{Size};
    engine::IRenderer& renderer = window ? static_cast<engine::IRenderer&>(*window) : fallback;
    // The art, only where a window draws it.
    engine::SpriteLibrary sprites = Sprites(window.get());
    TestScreen screen{renderer, Size, &sprites};
    engine::ScopedCapture log;
    engine::World world{frames.loop};
    engine::AssetDatabase assets{BW_CONTENT_DIR, engine::TypeRegistry::Shared()};
    SingletonUtility::Run run{world, assets};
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
    std::vector<engine::Subscription> provided;
    std::unique_ptr<ShownLocation> shown;
    engine::Scene* scene = nullptr;
};

}  // namespace bw::test
