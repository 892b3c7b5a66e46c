/*
 * Gathers cheat buttons, feeds the popup and runs the debug panel's frame work. Awake creates the
 * console and connects the log, the keys and the overlay; Update then delivers log lines, opens
 * the popup on a remembered Space press and raises updateEvent, which drives the frame-rate
 * counter while that is on. The popup is built from the gathered tabs at its first showing.
 */
#include "sdk/debug/KorvenitGameplayTestSuite.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/objects/World.h"
#include "engine/render/debug/DebugOverlay.h"
#include "sdk/debug/GameplayTestSuiteGui.h"

namespace bw {

engine::Handle<KorvenitGameplayTestSuite>& KorvenitGameplayTestSuite::Registered() {
    static engine::Handle<KorvenitGameplayTestSuite> instance;
    return instance;
}

// Returns null, with a warning, when no suite is registered, so callers must check the result.
KorvenitGameplayTestSuite* KorvenitGameplayTestSuite::Instance() {
    KorvenitGameplayTestSuite* suite = Registered().Get();
    if (!suite) engine::Log::Warning("KorvenitGameplayTestSuite: plugin isn't initialized.");
    return suite;
}

void KorvenitGameplayTestSuite::AddButton(const std::string& tabName, const std::string& buttonName,
                                          std::function<void()> buttonCallback) {
    // Titles are compared across all tabs, because the panel finds its buttons by title alone. The
    // check comes before the tab is looked up, so a refused button leaves no empty tab behind.
    for (const TabButtonInfo& tab : tabButtons) {
        const auto& buttons = tab.testButtonsByTab;
        if (std::any_of(buttons.begin(), buttons.end(),
                        [&](const ButtonInfo& b) { return b.titleText == buttonName; })) {
            engine::Log::Error("KorvenitGameplayTestSuite: the button '" + buttonName + "' of the tab '" +
                               tabName + "' is refused: the tab '" + tab.name +
                               "' has a button of that title already");
            return;
        }
    }
    auto tab = std::find_if(tabButtons.begin(), tabButtons.end(),
                            [&](const TabButtonInfo& t) { return t.name == tabName; });
    if (tab == tabButtons.end()) tab = tabButtons.insert(tabButtons.end(), TabButtonInfo{tabName, {}});
    tab->testButtonsByTab.push_back({tabName, buttonName, std::move(buttonCallback)});
}

void KorvenitGameplayTestSuite::Awake() {
    Registered() = engine::Handle<KorvenitGameplayTestSuite>(this);
    gameplayTestSuiteConsole = std::make_unique<GameplayTestSuiteConsole>();
    errorNotification =
        gameplayTestSuiteConsole->OnNewLogReceived().Subscribe([this](const LogMessage& line) {
            if (IsErrorType(line.type) && !notificationImage.active) notificationImage.active = true;
        });
    auto& services = GetWorld().Services();
    // Input and the overlay are optional: without them the suite still collects the log.
    if (auto* input = services.Find<engine::Input>()) {
        keys = input->OnAnyKey.Connect([this](engine::Key key) {
            // The handler only sets a flag; the popup opens in Update, and several presses before
            // it count as one.
            if (key == engine::Key::Space) spaceWentDown = true;
        });
    }
    if (auto* overlay = services.Find<engine::DebugOverlay>())
        drawing = overlay->AddDrawer([this] { DrawGameplayTestSuite(*this); });
}

void KorvenitGameplayTestSuite::Update() {
    // Runs before the popup can be built below: its Init shows the stored lines and then
    // subscribes, so lines delivered here appear once.
    gameplayTestSuiteConsole->Dispatch();
    if (std::exchange(spaceWentDown, false)) {
        ShowPopup();
        openedTestPopupEvent.Raise();
    }
    // A phone's shake opens the panel too; the desktop has no accelerometer, so there is nothing to refresh.
    updateEvent.Raise();
}

void KorvenitGameplayTestSuite::OnDestroy() {
    // The drawer and the key handler both capture this, so they are disconnected before the rest
    // is taken down.
    drawing.Reset();
    keys.Reset();
    gameplayTestSuiteConsole->Dispose();
    // Cleared only if it still names this suite, so a suite registered later keeps its place.
    if (Registered().Get() == this) Registered().Reset();
}

void KorvenitGameplayTestSuite::ShowPopup() {
    if (!buttonsPopup.IsInited()) {
        // The tabs are handed over once, as they stand now, so buttons meant for the panel must be
        // added before the first showing.
        buttonsPopup.Init(
            tabButtons, [this] { closedTestPopupEvent.Raise(); }, [this] { SwitchFpsCounter(); },
            *gameplayTestSuiteConsole, notificationImage);
    }
    buttonsPopup.Show();
}

void KorvenitGameplayTestSuite::ClosePopup() {
    buttonsPopup.Hide();
    // The popup's own Close raises the same event through its callback; here Hide is called
    // instead, so listeners hear one closing.
    closedTestPopupEvent.Raise();
}

void KorvenitGameplayTestSuite::SwitchFpsCounter() {
    counterActive = !counterActive;
    fpsText.enabled = counterActive;
    if (counterActive) {
        fpsCounterUpdate = updateEvent.Subscribe([this] { UpdateFpsCounter(); });
    } else {
        // The smoothed time is not reset, so switching on again continues from the last average.
        fpsCounterUpdate.Reset();
    }
}

void KorvenitGameplayTestSuite::UpdateFpsCounter() {
    // Real frame time: a paused game still shows how fast it draws.
    const auto frameTime = static_cast<float>(GetWorld().Loop().GetTime().UnscaledDelta());
    // Moves the average a fraction of the way to the new frame time, which steadies the number:
    // with a fraction of 0.1, an average of 0.020 and a frame of 0.010 give 0.019.
    deltaTime += (frameTime - deltaTime) * FrameTimeSmoothing;
    // Guards the division below; the previous text then stays.
    if (deltaTime <= 0) return;
    char text[64];
    // Rounded up: an average of 0.016 gives 62.5 and shows as 63.
    std::snprintf(text, sizeof text, "FPS: %.0f", std::ceil(1.0 / deltaTime));
    fpsText.text = text;
}

}  // namespace bw
