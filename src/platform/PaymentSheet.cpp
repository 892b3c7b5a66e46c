/*
 * Builds a modal sheet on a canvas of its own. The constructor lays out backdrop, text and one
 * button per answer, and keeps in `clicks` the subscriptions that tie the answers' callbacks to
 * their buttons. The destructor releases those before it destroys the canvas.
 */
#include "platform/PaymentSheet.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRoot.h"
#include "platform/UiNodes.h"

namespace bw::platform {

PaymentSheet::PaymentSheet(engine::UiRoot& ui, const Look& look, const std::string& text,
                           std::vector<Answer> answers)
    : root(&ui.AddCanvas(look.canvas, SortingOrder)) {
    // The backdrop takes every tap: the game waits for the answer.
    root->AddComponent<engine::Image>().color = engine::Color::FromBytes(12, 12, 18, 200);
    engine::UiNode& sheet = Area(*root, look.prefix + "Sheet", look.sheetMin, look.sheetMax);
    sheet.AddComponent<engine::Image>().color = look.sheetColor;
    Label(Area(sheet, look.prefix + "Product", {0.05f, look.textBottom}, {0.95f, 0.95f}),
          "<color=#202020>" + text + "</color>", look.textSize);
    const auto count = static_cast<float>(answers.size());
    // The buttons share what margins and gaps leave. Two answers with margin 0.05 and gap 0.1 get
    // (1 - 0.1 - 0.1) / 2 = 0.4 each, spanning 0.05 to 0.45 and 0.55 to 0.95. Without answers the
    // width is 0, which avoids a division by zero.
    const float width = count > 0 ? (1.0f - 2 * look.margin - (count - 1) * look.gap) / count : 0.0f;
    float left = look.margin;
    for (Answer& answer : answers) {
        engine::UiNode& node =
            Area(sheet, answer.name, {left, look.buttonsRow.x}, {left + width, look.buttonsRow.y});
        auto& face = node.AddComponent<engine::Image>();
        face.color = look.buttonColor;
        auto& button = node.AddComponent<engine::Button>();
        button.targetGraphic = &face;
        Label(Area(node, answer.name + "Label", {0, 0}, {1, 1}), answer.label, 20);
        clicks.push_back(button.OnClick.Connect(std::move(answer.onClick)));
        left += width + look.gap;
    }
}

PaymentSheet::~PaymentSheet() {
    clicks.clear();
    root->Destroy();
}

}  // namespace bw::platform
