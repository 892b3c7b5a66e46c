#include "platform/store/StoreDialog.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRoot.h"
#include "platform/UiNodes.h"

namespace bw::platform {
namespace {

struct Answer {
    const char* name;
    const char* label;
    StoreScript::Outcome outcome;
};

}  // namespace

StoreDialog::StoreDialog(engine::UiRoot& ui, const std::string& title, const std::string& price,
                         std::function<void(StoreScript::Outcome)> onChoice)
    : root(&ui.AddCanvas("StoreDialog", SortingOrder)) {
    // The backdrop takes every tap: the game waits for the answer.
    root->AddComponent<engine::Image>().color = engine::Color::FromBytes(12, 12, 18, 200);
    engine::UiNode& sheet = Area(*root, "StoreSheet", {0.1f, 0.25f}, {0.9f, 0.75f});
    sheet.AddComponent<engine::Image>().color = engine::Color::FromBytes(240, 240, 244);
    Label(Area(sheet, "StoreProduct", {0.05f, 0.6f}, {0.95f, 0.95f}),
          "<color=#202020>" + title + "\n" + price + "</color>", 24);
    using Kind = StoreScript::Outcome::Kind;
    const Answer answers[] = {
        {"StorePay", "Pay", {Kind::Complete}},
        {"StoreDefer", "Pay later", {Kind::Deferred}},
        {"StoreDecline", "Decline", {Kind::Failed, PurchaseFailureReason::PaymentDeclined}},
        {"StoreCancel", "Cancel", {Kind::Failed, PurchaseFailureReason::UserCancelled}},
    };
    float left = 0.03f;
    for (const Answer& answer : answers) {
        engine::UiNode& node = Area(sheet, answer.name, {left, 0.1f}, {left + 0.22f, 0.4f});
        auto& face = node.AddComponent<engine::Image>();
        face.color = engine::Color::FromBytes(58, 96, 170);
        auto& button = node.AddComponent<engine::Button>();
        button.targetGraphic = &face;
        Label(Area(node, std::string(answer.name) + "Label", {0, 0}, {1, 1}), answer.label, 20);
        clicks.push_back(button.OnClick.Connect([onChoice, outcome = answer.outcome] { onChoice(outcome); }));
        left += 0.24f;
    }
}

StoreDialog::~StoreDialog() {
    clicks.clear();
    root->Destroy();
}

}  // namespace bw::platform
