/*
 * Builds a tab button and a container for each TabButtonInfo, at the same index in two lists, and
 * records the buttons by title in a map. PressTab switches between tabs by that shared index.
 * UpdateButtons matches tabs by position but buttons by title, through FindButton, so Init has to
 * run first.
 */
#include "sdk/debug/GameplayTestSuiteCheatButtonPanel.h"

#include "engine/log/Log.h"

namespace bw {

void GameplayTestSuiteCheatButtonPanel::Init(const std::vector<TabButtonInfo>& tabs) {
    for (const TabButtonInfo& tab : tabs) {
        // The size is read before the push, so index is the tab's own position and that of its
        // container: the third tab gets 2.
        tabButtons.push_back({tab.name, static_cast<int>(tabButtons.size()), NoPressedButtonAlfa});
        ButtonContainer& container = containers.emplace_back();
        for (const ButtonInfo& info : tab.testButtonsByTab) {
            if (buttons.contains(info.titleText)) {
                engine::Log::Error("The cheat button '" + info.titleText + "' of the tab '" + tab.name +
                                       "' repeats the title of another button and is left out",
                                   "GameplayTestSuiteCheatButtonPanel");
                continue;
            }
            // Each button has its own allocation, so the pointer kept in the map stays valid when
            // the container's vector grows.
            container.buttons.push_back(
                std::make_unique<Button>(Button{info.titleText, info.ButtonCallback}));
            buttons.emplace(info.titleText, container.buttons.back().get());
        }
    }
    if (!containers.empty()) PressTab(0);
}

void GameplayTestSuiteCheatButtonPanel::PressTab(int index) {
    if (index < 0 || index >= static_cast<int>(containers.size())) return;
    for (ButtonContainer& container : containers) container.active = false;
    for (TabButton& tab : tabButtons) tab.alpha = NoPressedButtonAlfa;
    containers[index].active = true;
    tabButtons[index].alpha = PressedButtonAlfa;
}

void GameplayTestSuiteCheatButtonPanel::UpdateButtons(const std::vector<TabButtonInfo>& tabs) {
    for (size_t i = 0; i < tabs.size(); ++i) {
        // The old alpha is carried over, so the pressed tab stays marked.
        if (i < tabButtons.size()) tabButtons[i] = {tabs[i].name, static_cast<int>(i), tabButtons[i].alpha};
        for (const ButtonInfo& info : tabs[i].testButtonsByTab) {
            if (Button* button = FindButton(info.titleText)) *button = {info.titleText, info.ButtonCallback};
        }
    }
}

GameplayTestSuiteCheatButtonPanel::Button* GameplayTestSuiteCheatButtonPanel::FindButton(
    const std::string& title) const {
    auto found = buttons.find(title);
    return found == buttons.end() ? nullptr : found->second;
}

}  // namespace bw
