#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Subscription.h"
#include "engine/di/Container.h"
#include "engine/di/IInjectable.h"
#include "engine/di/LifetimeScope.h"
#include "engine/input/InputEvent.h"
#include "engine/objects/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/world/DrawnWorld.h"
#include "scene/LocationView.h"
#include "scene/ModuleView.h"
#include "support/LoopFixture.h"
#include "support/TestScreen.h"
#include "ui/GameTypes.h"
#include "ui/modals/CanvasModal.h"
#include "ui/modals/IModalAnimationProvider.h"
#include "ui/modals/InputController.h"
#include "ui/modals/ModalsController.h"
#include "ui/modals/ModalsInfo.h"
#include "ui/modals/UIScope.h"

namespace bw::test {

// A screen component of the tests that keeps the scope it was injected from, to read its arguments.
class ProbeScreen : public engine::Component, public engine::IInjectable {
public:
    engine::Container* scope = nullptr;
    void Inject(engine::Container& container) override { scope = &container; }
};
class ShopScreen final : public ProbeScreen {};
class OtherScreen final : public ProbeScreen {};
class ThirdScreen final : public ProbeScreen {};
// A hide animation of a set length.
class FixedHide final : public engine::Component, public IModalAnimationProvider {
public:
    float length = 0.5f;
    int hides = 0;
    float Hide() override {
        ++hides;
        return length;
    }
};

// What the scopes above the UI give it: the catalogue and the back key.
class AboveUi final : public engine::LifetimeScope {
public:
    ModalsInfo* info = nullptr;
    engine::Input* input = nullptr;
    LocationView* view = nullptr;
    // What a case adds to the location's services (none when empty).
    std::function<void(engine::ContainerBuilder&)> services;

protected:
    void Configure(engine::ContainerBuilder& builder) override {
        builder.RegisterInstance(*info);
        builder.RegisterComponent(*view);
        if (services) services(builder);
        engine::Input* keys = input;
        builder
            .RegisterEntryPoint<InputController>(
                [keys](engine::Container&) { return std::make_shared<InputController>(*keys); })
            .AsSelf();
    }
};

// A UI scope under a scope that holds a catalogue of test screens, in a world with a UI root: screens are
// opened, stacked and hidden frame by frame on the manual clock, and the back key is pressed through the
// scripted input.
struct ModalsFixture : LoopFixture {
    static constexpr glm::ivec2 Size{800, 600};

    // Drawn by `window` when given (the reference pictures), else by the null renderer.
    explicit ModalsFixture(std::unique_ptr<engine::SdlRenderer> window = nullptr)
        : window(std::move(window)) {
        auto& types = engine::TypeRegistry::Shared();
        GameTypes::Register(types);
        if (!types.Find<ShopScreen>()) {
            types.Register<ShopScreen>("Test.Modals.ShopScreen").Base<engine::Component>();
            types.Register<OtherScreen>("Test.Modals.OtherScreen").Base<engine::Component>();
            types.Register<ThirdScreen>("Test.Modals.ThirdScreen").Base<engine::Component>();
            types.Register<FixedHide>("Test.Modals.FixedHide").Base<engine::Component>();
        }
        provided.push_back(world.Services().Provide(screen.ui));
    }
    ~ModalsFixture() {
        if (above) world.Destroy(*above);
        world.Destroy(location);
        Frame(0);
    }

    // A screen template: a canvas, a canvas group and the screen component, then `components`.
    static std::shared_ptr<const engine::Template> Screen(const std::string& name,
                                                          nlohmann::json components = nlohmann::json::array(),
                                                          nlohmann::json modal = nlohmann::json::object()) {
        modal["$type"] = "Game.UI.Modals.CanvasModal";
        nlohmann::json all = {
            {{"$type", "Engine.UI.UiCanvas"}}, {{"$type", "Engine.UI.UiCanvasGroup"}}, modal};
        for (auto& component : components) all.push_back(component);
        return engine::Template::Parse({{"name", name}, {"components", all}}, name + ".json",
                                       engine::TypeRegistry::Shared());
    }
    static nlohmann::json Kind(const std::string& type) { return {{"$type", type}}; }

    // Adds a template to the catalogue; call before StartUi.
    void Add(std::shared_ptr<const engine::Template> source) { info.modals.emplace_back(std::move(source)); }
    const ModalInfo& Entry(size_t index) const { return info.modals.at(index); }

    // The UI scope, built as a scene's sub-scope is, and one frame for its first screen to start.
    void StartUi() {
        if (catalogue == &info) info.Rebuild();
        above = &world.CreateObject("Above");
        above->SetActive(false);
        auto& scope = above->AddComponent<AboveUi>();
        scope.info = catalogue;
        scope.input = &screen.input;
        scope.view = &view;
        scope.services = services;
        ui = &world.CreateObject("UI", above).AddComponent<UIScope>();
        above->SetActive(true);
        Frame();
    }
    ModalsController<CanvasModal>& Modals() {
        return ui->GetContainer()->Resolve<ModalsController<CanvasModal>>();
    }

    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (CanvasModal* modal : Modals().TypedStack()) names.push_back(modal->Object().Name());
        return names;
    }
    std::vector<int> Orders() {
        std::vector<int> orders;
        for (CanvasModal* modal : Modals().TypedStack()) orders.push_back(modal->DrawOrder());
        return orders;
    }
    // A frame of the world, then of the UI, drawn by the renderer.
    void Draw() {
        Frame();
        screen.ui.Update(1.0 / 60);
        renderer.BeginFrame(engine::Color::Black());
        screen.ui.Render(renderer);
        renderer.Present();
    }
    // The back key goes down in the next frame.
    void PressBack() {
        screen.script.KeyDown(engine::Key::Escape);
        screen.input.Update();
        Frame();
    }

    std::unique_ptr<engine::SdlRenderer> window;
    engine::NullRenderer fallback{Size};
    engine::IRenderer& renderer = window ? static_cast<engine::IRenderer&>(*window) : fallback;
    TestScreen screen{renderer, Size};
    engine::World world{loop};
    engine::DrawnWorld drawn{world};
    engine::Scene& scene = world.CreateScene("Clinic");
    ModalsInfo info;
    // The catalogue the UI is given: the test's own, or a shipped one.
    ModalsInfo* catalogue = &info;
    // What the scope above the UI registers besides the catalogue, the back key and the location's view.
    std::function<void(engine::ContainerBuilder&)> services;
    std::vector<engine::Subscription> provided;
    // The location's view, whose intents the tests raise; it never starts, as no location is there.
    engine::SceneObject& location = [this]() -> engine::SceneObject& {
        engine::SceneObject& object = world.CreateObject("Location");
        object.SetActive(false);
        return object;
    }();
    LocationView& view = location.AddComponent<LocationView>();
    engine::SceneObject* above = nullptr;
    UIScope* ui = nullptr;
};

}  // namespace bw::test
