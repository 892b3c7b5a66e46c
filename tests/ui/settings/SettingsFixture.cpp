/*
 * Builds a clinic's scope and its UI over a headless or windowed screen, for screen tests to
 * derive from. The constructor offers the shared services to the world; a test then prepares its
 * texts and preferences and calls StartUi, which creates the sound controller, the location scope
 * and the UI scope in that order. Modals, Names and Tap work on the result and need StartUi to
 * have succeeded.
 */
#include "ui/settings/SettingsFixture.h"

// The fixture's set-up is compiled once here rather than in every screen test that derives from it: its
// container rows and members cost each including file more than the test's own code.

namespace bw::test {

// The members' own initializers have run by now, so `renderer` already refers to the given window
// or, without one, to the null renderer.
SettingsFixture::SettingsFixture(std::unique_ptr<engine::SdlRenderer> window) : window(std::move(window)) {
    timeInfo.SetUrlUnixTime("http://127.0.0.1:9/timestamp.php");
    audio.AttachTo(frames.loop);
    auto& services = world.Services();
    provided.push_back(services.Provide(screen.ui));
    provided.push_back(services.Provide(preferences));
    provided.push_back(services.Provide(audio));
    provided.push_back(services.Provide(assets));
    provided.push_back(services.Provide<platform::SystemBrowser>(browser));
}

SettingsFixture::~SettingsFixture() {
    // The scope goes before the sound object because its container holds a reference to that
    // object's AudioController.
    shown.reset();
    if (audioObject) world.Destroy(*audioObject);
    frames.Frame();
}

// A failed ASSERT leaves this method early; the destructor copes with `shown` or `audioObject`
// still being null.
void SettingsFixture::StartUi() {
    auto scopeTemplate = assets.LoadTemplate("Game/Scopes/ControllerScope");
    ASSERT_TRUE(scopeTemplate);
    audioObject = scopeTemplate->Instantiate(world);
    ASSERT_TRUE(audioObject);
    audioController = audioObject->GetComponentInChildren<AudioController>();
    ASSERT_TRUE(audioController);
    const LocationId* town = nullptr;
    ASSERT_TRUE(LocationIds::TryGet("TownClinic", town));
    std::shared_ptr<LocationInfo> record;
    ASSERT_TRUE(locations->TryGet(town, record));
    shown = std::make_unique<ShownLocation>(
        world, record, ShownLocation::Tables{*locations, *params, *modules}, time, frames.loop.Application(),
        "TownClinicScope",
        [this](engine::ContainerBuilder& builder) {
            builder.RegisterInstance(modalsInfo);
            builder.RegisterInstance(buildInfo);
            builder.RegisterComponent(*audioController);
            builder
                .RegisterEntryPoint<InputController>(
                    [this](engine::Container&) { return std::make_shared<InputController>(screen.input); })
                .AsSelf();
            // The factory runs when the controller is resolved, so it can take the
            // LocationController from the finished container.
            builder.Register<PushNotificationController>([this](engine::Container& c) {
                return std::make_shared<PushNotificationController>(
                    *pushInfo, c.Resolve<LocationController>(), notifications, nullptr,
                    frames.loop.Application());
            });
        },
        locationRows);
    // The scene's UI scope as the shipped scenes make it.
    auto uiTemplate = assets.LoadTemplate("Game/UI/UIScope");
    ASSERT_TRUE(uiTemplate);
    ASSERT_TRUE(uiTemplate->Instantiate(world, &shown->Scope().Object()));
    frames.Frame();
    frames.Frame();
}

ModalsController<CanvasModal>& SettingsFixture::Modals() {
    return shown->Scope()
        .Object()
        .GetComponentInChildren<UIScope>()
        ->GetContainer()
        ->Resolve<ModalsController<CanvasModal>>();
}

// Names follow the stack from the bottom up, as in "HUD(0)", "Settings(1)".
std::vector<std::string> SettingsFixture::Names() {
    std::vector<std::string> names;
    for (CanvasModal* modal : Modals().TypedStack()) names.push_back(modal->Object().Name());
    return names;
}

bool SettingsFixture::Tap(const std::string& node) {
    if (!screen.driver.Click(node)) return false;
    frames.Frame();
    return true;
}

// Each message starts with a line break, so an empty result means that no unexpected error was
// logged.
std::string SettingsFixture::Errors() const {
    std::string text;
    for (const engine::LogEntry& entry : log->Entries()) {
        // The clock's server is out of reach, and no location view is there to be tapped.
        if (entry.level >= engine::LogLevel::Error &&
            entry.message.find("TimeController") == std::string::npos &&
            entry.message.find("without a location view") == std::string::npos)
            text += "\n" + entry.message;
    }
    return text;
}

}  // namespace bw::test
