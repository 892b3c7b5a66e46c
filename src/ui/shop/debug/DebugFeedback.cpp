/*
 * While the component is enabled, draws a grey full-screen ImGui window with a label and two
 * buttons. OnEnable hands Draw to the DebugOverlay service and keeps the subscription in drawer;
 * OnDisable replaces it with an empty one. A tap is answered through the FeedbackBehaviour on the
 * same object, which then destroys that object, so the two components have to sit side by side.
 */
#include "ui/shop/debug/DebugFeedback.h"

#include <imgui.h>

#include <algorithm>

#include "engine/objects/World.h"
#include "engine/render/debug/DebugOverlay.h"
#include "ui/shop/feedback/FeedbackBehaviour.h"
#include "ui/shop/feedback/FeedbackController.h"

namespace bw {
namespace {

constexpr ImGuiWindowFlags ScreenFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                         ImGuiWindowFlags_NoSavedSettings |
                                         ImGuiWindowFlags_NoBringToFrontOnFocus;

// ImGui draws no rich text: the label's tags are left out.
std::string WithoutTags(const std::string& text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        // A tag is dropped by moving i onto its '>', which the loop's own ++i then steps over:
        // "a<b>c" gives "ac". A '<' with no '>' after it is kept as plain text.
        if (text[i] == '<') {
            const size_t close = text.find('>', i);
            if (close != std::string::npos) {
                i = close;
                continue;
            }
        }
        plain.push_back(text[i]);
    }
    return plain;
}

}  // namespace

std::string DebugFeedback::Label() {
    return "Please, review our <b>" + FeedbackController::ProductName() + "\n" +
           FeedbackController::CompanyName() + "</b> will carefully put it into /dev/null";
}

void DebugFeedback::OnEnable() {
    if (auto* overlay = GetWorld().Services().Find<engine::DebugOverlay>())
        drawer = overlay->AddDrawer([this] { Draw(); });
}

void DebugFeedback::OnDisable() {
    drawer = {};
}

void DebugFeedback::Draw() {
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    const ImVec2 size = viewport->Size;
    // The margin is a sixteenth of the shorter side in whole pixels: 1080 by 1920 gives 1080 / 16
    // = 67.
    const float m = static_cast<float>(static_cast<int>(std::min(size.x, size.y)) / 16);
    ImGui::SetNextWindowPos(viewport->Pos);
    ImGui::SetNextWindowSize(size);
    ImGui::PushStyleColor(ImGuiCol_WindowBg, IM_COL32(128, 128, 128, 255));
    ImGui::Begin("DebugFeedback", nullptr, ScreenFlags);
    const std::string label = WithoutTags(Label());
    const float width = size.x - 2 * m;
    const float labelHeight =
        ImGui::CalcTextSize(label.c_str(), nullptr, false, width).y + 2 * ImGui::GetStyle().WindowPadding.y;
    const float buttonHeight = ImGui::GetFrameHeight();
    // Centres the label, one margin and the button row as one block. When they are taller than the
    // screen the difference turns negative, and the margin becomes the lowest value.
    const float top = std::max(m, (size.y - labelHeight - m - buttonHeight) / 2);
    ImGui::SetCursorPos({m, top});
    ImGui::BeginChild("Label", {width, labelHeight}, true);
    ImGui::PushTextWrapPos(0);
    ImGui::TextUnformatted(label.c_str());
    ImGui::PopTextWrapPos();
    ImGui::EndChild();
    ImGui::SetCursorPos({m, top + labelHeight + m});
    // The two buttons and the one ItemSpacing that SameLine puts between them fill the label's
    // width exactly.
    const float half = (width - ImGui::GetStyle().ItemSpacing.x) / 2;
    const bool never = ImGui::Button("Do not ask me ever!", {half, 0});
    ImGui::SameLine();
    const bool rate = ImGui::Button("Rate", {half, 0});
    ImGui::End();
    ImGui::PopStyleColor();
    // The taps are acted on only after End and PopStyleColor: both handlers may destroy this
    // object, and ImGui's window and style stacks have to be balanced by then.
    if (never) NeverAsk();
    if (rate) Rate();
}

void DebugFeedback::NeverAsk() {
    auto* behaviour = Object().GetComponent<FeedbackBehaviour>();
    if (!behaviour) return;
    behaviour->KeepShow(false);
    behaviour->DestroySelf();
}

void DebugFeedback::Rate() {
    auto* behaviour = Object().GetComponent<FeedbackBehaviour>();
    if (!behaviour) return;
    behaviour->ShowReviewNativeOrStorePage();
    behaviour->DestroySelf();
}

}  // namespace bw
