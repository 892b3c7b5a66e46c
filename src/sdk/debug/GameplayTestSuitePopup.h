#pragma once

#include <functional>
#include <vector>

#include "sdk/debug/GameplayTestSuiteCheatButtonPanel.h"
#include "sdk/debug/GameplayTestSuiteConsolePanel.h"

namespace bw {

// The image that tells of an error logged since the console was last shown.
struct NotificationImage {
    bool active = false;
};

// The debug panel's popup: a page of cheat buttons or the console, and the buttons that switch the page,
// switch the frame-rate counter and close the popup. It is made on its first showing.
class GameplayTestSuitePopup {
public:
    void Init(const std::vector<TabButtonInfo>& tabs, std::function<void()> onClosedTestPopupEvent,
              std::function<void()> onSwitchFPSCounter, GameplayTestSuiteConsole& console,
              NotificationImage& notificationImage);

    bool IsInited() const { return isInited; }
    bool IsShown() const { return shown; }
    void Show() { shown = true; }
    void Hide() { shown = false; }

    // The popup's own buttons.
    void ShowConsole();
    void ShowCheatButtons();
    void SwitchFpsCounter();
    // Hides the popup and tells the suite.
    void Close();

    bool IsConsoleWindowShown() const { return consoleWindow; }
    bool IsCheatButtonsWindowShown() const { return cheatButtonsWindow; }
    GameplayTestSuiteCheatButtonPanel& CheatButtonPanel() { return cheatButtonPanel; }
    GameplayTestSuiteConsolePanel& ConsolePanel() { return consolePanel; }

private:
    GameplayTestSuiteCheatButtonPanel cheatButtonPanel;
    GameplayTestSuiteConsolePanel consolePanel;
    NotificationImage* notificationImage = nullptr;
    std::function<void()> onClosedTestPopupEvent;
    std::function<void()> onSwitchFPSCounter;
    bool cheatButtonsWindow = true;
    bool consoleWindow = false;
    bool shown = false;
    bool isInited = false;
};

}  // namespace bw
