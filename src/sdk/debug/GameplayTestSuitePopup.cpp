/*
 * Switches between the two pages, which are kept mutually exclusive, and passes the popup's
 * buttons on to the callbacks given at Init.
 */
#include "sdk/debug/GameplayTestSuitePopup.h"

namespace bw {

void GameplayTestSuitePopup::Init(const std::vector<TabButtonInfo>& tabs, std::function<void()> onClosed,
                                  std::function<void()> onSwitchFps, GameplayTestSuiteConsole& console,
                                  NotificationImage& notification) {
    onClosedTestPopupEvent = std::move(onClosed);
    onSwitchFPSCounter = std::move(onSwitchFps);
    notificationImage = &notification;
    cheatButtonPanel.Init(tabs);
    consolePanel.Init(console);
    isInited = true;
}

void GameplayTestSuitePopup::ShowConsole() {
    consoleWindow = true;
    cheatButtonsWindow = false;
    // Opening the console counts as having seen the errors; a later one can set the mark again.
    if (notificationImage) notificationImage->active = false;
}

void GameplayTestSuitePopup::ShowCheatButtons() {
    cheatButtonsWindow = true;
    consoleWindow = false;
}

void GameplayTestSuitePopup::SwitchFpsCounter() {
    if (onSwitchFPSCounter) onSwitchFPSCounter();
}

void GameplayTestSuitePopup::Close() {
    // Hidden first, so the callback already finds IsShown false. Hide alone tells nobody.
    Hide();
    if (onClosedTestPopupEvent) onClosedTestPopupEvent();
}

}  // namespace bw
