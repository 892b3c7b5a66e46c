#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "sdk/debug/TabButtonInfo.h"

namespace bw {

// The cheat buttons of the debug panel: one tab button and one container of buttons per tab, of which one
// container shows at a time. Buttons are recorded by title, so a title repeated in any tab is refused
// (logged) and the rest of the panel is made as usual.
class GameplayTestSuiteCheatButtonPanel {
public:
    static constexpr float PressedButtonAlfa = 0.8f;
    static constexpr float NoPressedButtonAlfa = 0.6f;

    struct TabButton {
        std::string label;
        int index = 0;
        // The alpha of the tab button's image colour.
        float alpha = NoPressedButtonAlfa;
    };
    struct Button {
        std::string label;
        std::function<void()> action;
    };
    struct ButtonContainer {
        bool active = false;
        std::vector<std::unique_ptr<Button>> buttons;
    };

    // Makes the tab buttons, containers and buttons of `tabs` and shows the first tab.
    void Init(const std::vector<TabButtonInfo>& tabs);
    // Shows container `index` and marks its tab button as pressed.
    void PressTab(int index);
    // Re-labels the tab buttons made at Init and re-binds the buttons made there by title; makes nothing.
    void UpdateButtons(const std::vector<TabButtonInfo>& tabs);

    const std::vector<TabButton>& TabButtons() const { return tabButtons; }
    const std::vector<ButtonContainer>& Containers() const { return containers; }
    // The button made for `title`, or nullptr.
    Button* FindButton(const std::string& title) const;

private:
    std::vector<TabButton> tabButtons;
    std::vector<ButtonContainer> containers;
    std::unordered_map<std::string, Button*> buttons;
};

}  // namespace bw
