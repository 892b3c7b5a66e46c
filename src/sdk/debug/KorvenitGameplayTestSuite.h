#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "foundation/Event.h"
#include "sdk/debug/GameplayTestSuiteConsole.h"
#include "sdk/debug/GameplayTestSuitePopup.h"
#include "sdk/debug/TabButtonInfo.h"

namespace bw {

// The frame-rate counter's text.
struct FpsText {
    bool enabled = false;
    std::string text;
};

// The debug panel of development builds: a popup with tabs of cheat buttons that the game registers, a
// console of every log line, and a frame-rate counter. The space key opens it. It draws through the
// world's DebugOverlay and reads the key from the world's Input; without them it still collects and
// keeps everything, unseen.
class KorvenitGameplayTestSuite final : public engine::Component {
public:
    // The weight of a new frame time in the frame-rate counter's smoothed one.
    static constexpr float FrameTimeSmoothing = 0.1f;

    // The registered suite; none, with the warning "KorvenitGameplayTestSuite: plugin isn't initialized.",
    // when there is none.
    static KorvenitGameplayTestSuite* Instance();

    // Adds a button to the tab named `tabName`, made at the end of the tabs when none has the name. Titles
    // are unique across all tabs: a repeated one is refused (logged).
    void AddButton(const std::string& tabName, const std::string& buttonName,
                   std::function<void()> buttonCallback);
    void ClearTabButtonsInfo() { tabButtons.clear(); }
    // Re-labels and re-binds the tab buttons and buttons the popup has made, from the tabs as they are now.
    void UpdateButtons() { buttonsPopup.CheatButtonPanel().UpdateButtons(tabButtons); }

    // Makes the popup on its first showing, and shows it.
    void ShowPopup();
    void ClosePopup();

    Event<>& OnUpdateEvent() { return updateEvent; }
    Event<>& OnOpenedTestPopupEvent() { return openedTestPopupEvent; }
    Event<>& OnClosedTestPopupEvent() { return closedTestPopupEvent; }

    const std::vector<TabButtonInfo>& TabButtons() const { return tabButtons; }
    GameplayTestSuitePopup& ButtonsPopup() { return buttonsPopup; }
    GameplayTestSuiteConsole& Console() { return *gameplayTestSuiteConsole; }
    const NotificationImage& Notification() const { return notificationImage; }
    const FpsText& FpsCounterText() const { return fpsText; }
    bool CounterActive() const { return counterActive; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static engine::Handle<KorvenitGameplayTestSuite>& Registered();
    void SwitchFpsCounter();
    void UpdateFpsCounter();

    std::unique_ptr<GameplayTestSuiteConsole> gameplayTestSuiteConsole;
    GameplayTestSuitePopup buttonsPopup;
    NotificationImage notificationImage;
    FpsText fpsText;
    float deltaTime = 0;
    bool counterActive = false;
    std::vector<TabButtonInfo> tabButtons;
    bool spaceWentDown = false;

    Event<> updateEvent;
    Event<> openedTestPopupEvent;
    Event<> closedTestPopupEvent;
    engine::Subscription keys;
    engine::Subscription errorNotification;
    engine::Subscription fpsCounterUpdate;
    engine::Subscription drawing;
};

}  // namespace bw
