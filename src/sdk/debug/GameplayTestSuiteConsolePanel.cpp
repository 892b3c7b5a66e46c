/*
 * Turns the console's messages into pooled lines, first the stored ones and then new ones as they
 * are raised, and ties a press on a line to the detail popup.
 */
#include "sdk/debug/GameplayTestSuiteConsolePanel.h"

namespace bw {

std::string GameplayTestSuiteConsolePanel::CopyText(const LogMessage& message) {
    return message.message + "\n\n" + message.stackTrace;
}

void GameplayTestSuiteConsolePanel::Init(GameplayTestSuiteConsole& target) {
    console = &target;
    for (const LogMessage& message : console->LogMessages()) ShowLine(message);
    newLines =
        console->OnNewLogReceived().Subscribe([this](const LogMessage& message) { ShowLine(message); });
}

void GameplayTestSuiteConsolePanel::ShowLine(const LogMessage& message) {
    GameplayTestSuiteLogItemView& line = logItemsManager.Show(message);
    lineClicks.push_back(line.OnClickLogItem().Subscribe(
        [this](const LogMessage& pressed, const engine::Color& color) { OpenLogInfo(pressed, color); }));
}

void GameplayTestSuiteConsolePanel::Clear() {
    if (console) console->Clear();
    // Dropped before the views return to the pool: a view lent again would otherwise answer a
    // press through its old subscription as well as the new one.
    lineClicks.clear();
    logItemsManager.HideAll();
}

std::string GameplayTestSuiteConsolePanel::CopyAllText() const {
    std::string text;
    if (!console) return text;
    for (const LogMessage& message : console->LogMessages()) text += CopyText(message);
    return text;
}

void GameplayTestSuiteConsolePanel::OpenLogInfo(const LogMessage& message, const engine::Color& color) {
    // Holds a copy of the message, so the popup keeps its text after Clear.
    logInfoView = {true, message, color};
}

}  // namespace bw
