/*
 * Builds the payment sheet with a fixed look, the title and price on two lines, and four buttons
 * that each carry a ready-made StoreScript::Outcome. A press therefore yields the same type of
 * value as a scripted outcome, and the caller owns the returned sheet.
 */
#include "platform/store/StoreDialog.h"

namespace bw::platform {

std::unique_ptr<PaymentSheet> ShowStoreDialog(engine::UiRoot& ui, const std::string& title,
                                              const std::string& price,
                                              std::function<void(StoreScript::Outcome)> onChoice) {
    const PaymentSheet::Look look{.canvas = "StoreDialog",
                                  .prefix = "Store",
                                  .sheetMin = {0.1f, 0.25f},
                                  .sheetMax = {0.9f, 0.75f},
                                  .sheetColor = engine::Color::FromBytes(240, 240, 244),
                                  .buttonColor = engine::Color::FromBytes(58, 96, 170),
                                  .textSize = 24,
                                  .textBottom = 0.6f,
                                  .buttonsRow = {0.1f, 0.4f},
                                  .margin = 0.03f,
                                  .gap = 0.02f};
    using Kind = StoreScript::Outcome::Kind;
    // The outer lambda may hold onChoice by reference because it is used only inside this
    // function. The inner one copies onChoice and the outcome, since a button is pressed after
    // ShowStoreDialog has returned and its parameters are gone.
    const auto answer = [&onChoice](const char* name, const char* label, StoreScript::Outcome outcome) {
        return PaymentSheet::Answer{name, label, [onChoice, outcome] { onChoice(outcome); }};
    };
    std::vector<PaymentSheet::Answer> answers{
        answer("StorePay", "Pay", {Kind::Complete}),
        answer("StoreDefer", "Pay later", {Kind::Deferred}),
        answer("StoreDecline", "Decline", {Kind::Failed, PurchaseFailureReason::PaymentDeclined}),
        answer("StoreCancel", "Cancel", {Kind::Failed, PurchaseFailureReason::UserCancelled}),
    };
    return std::make_unique<PaymentSheet>(ui, look, title + "\n" + price, std::move(answers));
}

}  // namespace bw::platform
