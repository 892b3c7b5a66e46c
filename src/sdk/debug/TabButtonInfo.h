#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bw {

// One cheat button of the debug panel: its tab, its title (unique across all tabs) and what it does.
struct ButtonInfo {
    std::string tabName;
    std::string titleText;
    std::function<void()> ButtonCallback;
};

// One tab of cheat buttons, in the order they were added.
struct TabButtonInfo {
    std::string name;
    std::vector<ButtonInfo> testButtonsByTab;
};

}  // namespace bw
