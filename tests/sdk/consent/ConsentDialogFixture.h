#pragma once

#include <memory>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiObjectTypes.h"
#include "engine/ui/UiRoot.h"
#include "platform/SystemBrowser.h"
#include "sdk/SdkTypes.h"
#include "sdk/consent/ConsentFixture.h"
#include "sdk/consent/KorvenitConsentDialog.h"
#include "support/TestScreen.h"

namespace bw::test {

// The screen the dialogs are drawn on and the headless driver that taps them. A base of the fixture, so
// that it outlives the world whose canvases it shows.
struct ConsentScreen : TestScreen {
    static constexpr glm::ivec2 Size{450, 800};

    explicit ConsentScreen(engine::IRenderer& renderer) : TestScreen(renderer, Size) {}
};

// A browser that keeps the addresses it was asked to open.
struct RecordingBrowser : platform::SystemBrowser {
    std::vector<std::string> opened;
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

struct HeadlessRenderer {
    engine::NullRenderer renderer{ConsentScreen::Size};
};

// The consent fixture with the game's content (the dialog templates) and a screen.
template <class Renderer = HeadlessRenderer>
class ConsentDialogFixtureOf : public Renderer, public ConsentScreen, public ConsentFixture {
protected:
    ConsentDialogFixtureOf() : ConsentScreen(Renderer::renderer) {
        SdkTypes::Register(engine::TypeRegistry::Shared());
        engine::UiObjectTypes::Register(engine::TypeRegistry::Shared());
        CountryDetector::SetServiceHost(services.Url(""));
    }

    // A frame of the game and of the UI.
    void Step(double seconds = 1.0 / 60) {
        Frame(seconds);
        ui.Update(seconds);
    }
    // Runs frames until the condition holds.
    bool StepUntil(const std::function<bool()>& done) {
        return RunFramesUntil(frames, [&] {
            ui.Update(1.0 / 60);
            return done();
        });
    }
    bool Shown(const std::string& node) {
        ui.Update(0);
        const engine::UiNode* found = ui.Find(node);
        return found && found->IsActiveInHierarchy();
    }
    std::string Stored() { return preferences.GetString(KorvenitConsentDialog::PreferenceKey); }

    engine::AssetDatabase content{BW_CONTENT_DIR, engine::TypeRegistry::Shared()};
    SingletonUtility::Run contentRun{world, content};
    RecordingBrowser browser;
    std::vector<engine::Subscription> screenServices = [this] {
        std::vector<engine::Subscription> list;
        list.push_back(world.Services().Provide(ui));
        list.push_back(world.Services().Provide<platform::SystemBrowser>(browser));
        return list;
    }();
};

using ConsentDialogFixture = ConsentDialogFixtureOf<>;

}  // namespace bw::test
