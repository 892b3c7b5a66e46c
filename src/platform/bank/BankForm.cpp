#include "platform/bank/BankForm.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRoot.h"
#include "platform/UiNodes.h"

namespace bw::platform {

BankForm::BankForm(engine::UiRoot& ui, const std::string& title, const std::string& description,
                   const std::string& price, std::function<void(bool paid)> onAnswer)
    : root(&ui.AddCanvas("BankForm", SortingOrder)) {
    // The backdrop takes every tap: the game waits for the answer.
    root->AddComponent<engine::Image>().color = engine::Color::FromBytes(12, 12, 18, 200);
    engine::UiNode& sheet = Area(*root, "BankSheet", {0.15f, 0.2f}, {0.85f, 0.8f});
    sheet.AddComponent<engine::Image>().color = engine::Color::FromBytes(255, 221, 45);
    Label(Area(sheet, "BankProduct", {0.05f, 0.45f}, {0.95f, 0.95f}),
          "<color=#202020>" + title + "\n" + description + "\n" + price + "</color>", 22);
    const struct {
        const char* name;
        const char* label;
        bool paid;
        float left;
    } answers[] = {{"BankPay", "Pay", true, 0.08f}, {"BankCancel", "Cancel", false, 0.54f}};
    for (const auto& answer : answers) {
        engine::UiNode& node = Area(sheet, answer.name, {answer.left, 0.08f}, {answer.left + 0.38f, 0.35f});
        auto& face = node.AddComponent<engine::Image>();
        face.color = engine::Color::FromBytes(40, 40, 48);
        auto& button = node.AddComponent<engine::Button>();
        button.targetGraphic = &face;
        Label(Area(node, std::string(answer.name) + "Label", {0, 0}, {1, 1}), answer.label, 20);
        clicks.push_back(button.OnClick.Connect([onAnswer, paid = answer.paid] { onAnswer(paid); }));
    }
}

BankForm::~BankForm() {
    clicks.clear();
    root->Destroy();
}

}  // namespace bw::platform
