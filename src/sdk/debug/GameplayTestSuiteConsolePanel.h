#pragma once

#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/render/Color.h"
#include "sdk/debug/GameplayTestSuiteConsole.h"
#include "sdk/debug/GameplayTestSuiteLogItemsManager.h"

namespace bw {

// The console page of the debug panel: one pooled line per collected message, the detail popup of a
// pressed line, and the buttons that clear the console and copy it.
class GameplayTestSuiteConsolePanel {
public:
    // Lines the pool makes up front.
    static constexpr int ObjectsCount = 64;

    // What the detail popup shows.
    struct LogInfo {
        bool shown = false;
        LogMessage message;
        engine::Color color = engine::Color::White();
    };

    // A message, one blank line and its stack trace: the text that copying one line gives.
    static std::string CopyText(const LogMessage& message);

    GameplayTestSuiteConsolePanel() : logItemsManager(ObjectsCount) {}

    // Shows a line for every stored message and, from then on, for every new one.
    void Init(GameplayTestSuiteConsole& console);
    // Empties the console and returns every line to the pool.
    void Clear();
    // Every message in order, each as CopyText gives it, with nothing between them.
    std::string CopyAllText() const;

    void OpenLogInfo(const LogMessage& message, const engine::Color& color);
    void CloseLogInfo() { logInfoView.shown = false; }
    const LogInfo& LogInfoView() const { return logInfoView; }

    const GameplayTestSuiteLogItemsManager& LogItems() const { return logItemsManager; }

private:
    void ShowLine(const LogMessage& message);

    GameplayTestSuiteConsole* console = nullptr;
    GameplayTestSuiteLogItemsManager logItemsManager;
    std::vector<engine::Subscription> lineClicks;
    LogInfo logInfoView;
    engine::Subscription newLines;
};

}  // namespace bw
