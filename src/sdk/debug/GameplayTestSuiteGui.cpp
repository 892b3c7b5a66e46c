/*
 * Redraws the suite from its current state on each call: first the indicators, then, while the
 * popup is shown, the panel window with one of its two pages, and last the detail window of a
 * pressed log line. Presses go straight back into the suite's objects, which hold the state;
 * nothing is kept here between frames. Actions that would change a list or close the panel wait
 * until the drawing that depends on it is done.
 */
#include "sdk/debug/GameplayTestSuiteGui.h"

#include <imgui.h>

#include <string_view>

#include "sdk/debug/KorvenitGameplayTestSuite.h"

namespace bw {
namespace {

constexpr float Margin = 8;
constexpr ImGuiWindowFlags PopupFlags = ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoMove |
                                        ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoSavedSettings;

ImVec4 ToImGui(const engine::Color& color) {
    return {color.r, color.g, color.b, color.a};
}

// The first line of a message, as a console line shows it.
std::string_view FirstLine(std::string_view text) {
    // Without a line break find gives npos, and substr then takes the whole text. The view points
    // into the message, so it must not outlive it.
    return text.substr(0, text.find('\n'));
}

// Uses the foreground draw list, which lies above the windows, so both marks show whether or not
// the popup is open.
void DrawIndicators(KorvenitGameplayTestSuite& suite) {
    ImDrawList* drawList = ImGui::GetForegroundDrawList();
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    if (suite.Notification().active) {
        const float radius = ImGui::GetFontSize();
        // The circle touches the margin at the top right corner: with a work area 800 wide
        // starting at 0 and a font size of 13, the centre is at x 800 - 8 - 13 = 779 and y 8 + 13
        // = 21.
        const ImVec2 centre{viewport->WorkPos.x + viewport->WorkSize.x - Margin - radius,
                            viewport->WorkPos.y + Margin + radius};
        drawList->AddCircleFilled(centre, radius, IM_COL32(255, 0, 0, 255));
        const ImVec2 mark = ImGui::CalcTextSize("!");
        drawList->AddText({centre.x - mark.x / 2, centre.y - mark.y / 2}, IM_COL32_WHITE, "!");
    }
    const FpsText& fps = suite.FpsCounterText();
    // The text is empty until the counter has had its first update, and an empty text would leave
    // a bare box.
    if (fps.enabled && !fps.text.empty()) {
        const ImVec2 at{viewport->WorkPos.x + Margin, viewport->WorkPos.y + Margin};
        const ImVec2 size = ImGui::CalcTextSize(fps.text.c_str());
        drawList->AddRectFilled({at.x - 2, at.y - 1}, {at.x + size.x + 2, at.y + size.y + 1},
                                IM_COL32(0, 0, 0, 160));
        drawList->AddText(at, IM_COL32_WHITE, fps.text.c_str());
    }
}

void DrawCheatButtons(GameplayTestSuiteCheatButtonPanel& panel) {
    const ImVec4 tabColour = ImGui::GetStyleColorVec4(ImGuiCol_Button);
    const auto& tabs = panel.TabButtons();
    for (const auto& tab : tabs) {
        // The index is part of the ImGui ID, so two tabs with the same label still react
        // separately.
        ImGui::PushID(tab.index);
        ImGui::PushStyleColor(ImGuiCol_Button, {tabColour.x, tabColour.y, tabColour.z, tab.alpha});
        const bool pressed = ImGui::Button(tab.label.c_str());
        ImGui::PopStyleColor();
        ImGui::PopID();
        if (&tab != &tabs.back()) ImGui::SameLine();
        // Pressed tabs are applied before the containers are drawn below, so the new page shows in
        // this same frame.
        if (pressed) panel.PressTab(tab.index);
    }
    ImGui::Separator();
    const auto& containers = panel.Containers();
    for (size_t i = 0; i < containers.size(); ++i) {
        if (!containers[i].active) continue;
        ImGui::PushID(static_cast<int>(i));
        for (const auto& button : containers[i].buttons) {
            // A width of -FLT_MIN stretches the button to the right edge. A button without an
            // action is drawn but does nothing, as calling an empty std::function would throw.
            if (ImGui::Button(button->label.c_str(), {-FLT_MIN, 0}) && button->action) {
                // A copy: the button may be re-bound by its own action.
                const auto action = button->action;
                action();
            }
        }
        ImGui::PopID();
    }
}

void DrawLogInfo(GameplayTestSuiteConsolePanel& panel) {
    const auto& info = panel.LogInfoView();
    if (!info.shown) return;
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    // In a work area of 800 by 600 at 0, 0 the window starts at 16, 200 and measures 768 by 300.
    ImGui::SetNextWindowPos(
        {viewport->WorkPos.x + 2 * Margin, viewport->WorkPos.y + viewport->WorkSize.y / 3});
    ImGui::SetNextWindowSize({viewport->WorkSize.x - 4 * Margin, viewport->WorkSize.y / 2});
    if (ImGui::Begin("Log line", nullptr, PopupFlags)) {
        ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(info.color));
        // Passed through "%s" because a log message may contain percent signs, which would
        // otherwise be read as a format.
        ImGui::TextWrapped("%s", info.message.message.c_str());
        ImGui::PopStyleColor();
        ImGui::Separator();
        if (ImGui::Button("Copy"))
            ImGui::SetClipboardText(GameplayTestSuiteConsolePanel::CopyText(info.message).c_str());
        ImGui::SameLine();
        // The press is only remembered here, so the stack below is still drawn in this frame.
        const bool close = ImGui::Button("Close");
        ImGui::BeginChild("stack", {0, 0}, true, ImGuiWindowFlags_HorizontalScrollbar);
        ImGui::TextUnformatted(info.message.stackTrace.c_str());
        ImGui::EndChild();
        if (close) panel.CloseLogInfo();
    }
    // ImGui wants End after every Begin, even one that returned false, so it stands outside the
    // condition.
    ImGui::End();
}

void DrawConsole(GameplayTestSuiteConsolePanel& panel) {
    const bool clear = ImGui::Button("Clear");
    ImGui::SameLine();
    if (ImGui::Button("Copy all")) ImGui::SetClipboardText(panel.CopyAllText().c_str());
    ImGui::Separator();
    ImGui::BeginChild("lines");
    const float marker = ImGui::GetTextLineHeight();
    for (GameplayTestSuiteLogItemView* line : panel.LogItems().Shown()) {
        // The view's address tells the lines apart, since they all use the same two hidden labels.
        ImGui::PushID(line);
        ImGui::ColorButton("##type", ToImGui(line->Colour()),
                           ImGuiColorEditFlags_NoTooltip | ImGuiColorEditFlags_NoPicker, {marker, marker});
        ImGui::SameLine();
        const bool pressed = ImGui::Selectable("##line", false, ImGuiSelectableFlags_AllowItemOverlap);
        ImGui::SameLine();
        // The Selectable has no visible label, so the text is drawn separately. It is given by its
        // two ends because a string_view into a longer message has no terminator after its first
        // line.
        const std::string_view text = FirstLine(line->Message().message);
        ImGui::TextUnformatted(text.data(), text.data() + text.size());
        ImGui::PopID();
        if (pressed) line->Click();
    }
    // Follows the newest line unless the list was scrolled up.
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1.0f);
    ImGui::EndChild();
    // Clear empties the list that the loop above walks, so it runs after the loop and the child
    // window are finished.
    if (clear) panel.Clear();
}

}  // namespace

void DrawGameplayTestSuite(KorvenitGameplayTestSuite& suite) {
    DrawIndicators(suite);
    GameplayTestSuitePopup& popup = suite.ButtonsPopup();
    if (!popup.IsShown()) return;
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    // In a work area of 800 by 600 at 0, 0 the panel starts at 8, 32 and measures 784 by 560,
    // which leaves one margin of 8 at the bottom.
    ImGui::SetNextWindowPos({viewport->WorkPos.x + Margin, viewport->WorkPos.y + 4 * Margin});
    ImGui::SetNextWindowSize({viewport->WorkSize.x - 2 * Margin, viewport->WorkSize.y - 5 * Margin});
    bool close = false;
    if (ImGui::Begin("Debug panel", nullptr, PopupFlags)) {
        if (ImGui::Button("Cheats")) popup.ShowCheatButtons();
        ImGui::SameLine();
        if (ImGui::Button("Console")) popup.ShowConsole();
        ImGui::SameLine();
        if (ImGui::Button(suite.CounterActive() ? "FPS off" : "FPS on")) popup.SwitchFpsCounter();
        ImGui::SameLine();
        close = ImGui::Button("Close");
        ImGui::Separator();
        // Read after the page buttons, so a switch takes effect in this frame.
        if (popup.IsConsoleWindowShown()) {
            DrawConsole(popup.ConsolePanel());
        } else {
            DrawCheatButtons(popup.CheatButtonPanel());
        }
    }
    ImGui::End();
    if (popup.IsConsoleWindowShown()) DrawLogInfo(popup.ConsolePanel());
    if (close) popup.Close();
}

}  // namespace bw
