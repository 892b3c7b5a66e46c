/*
 * Builds the bank's look and its two buttons on top of PaymentSheet and hands the finished sheet
 * to the caller, who owns it.
 */
#include "platform/bank/BankForm.h"

namespace bw::platform {

std::unique_ptr<PaymentSheet> ShowBankForm(engine::UiRoot& ui, const std::string& title,
                                           const std::string& description, const std::string& price,
                                           std::function<void(bool paid)> onAnswer) {
    const PaymentSheet::Look look{.canvas = "BankForm",
                                  .prefix = "Bank",
                                  .sheetMin = {0.15f, 0.2f},
                                  .sheetMax = {0.85f, 0.8f},
                                  .sheetColor = engine::Color::FromBytes(255, 221, 45),
                                  .buttonColor = engine::Color::FromBytes(40, 40, 48),
                                  .textSize = 22,
                                  .textBottom = 0.45f,
                                  .buttonsRow = {0.08f, 0.35f},
                                  .margin = 0.08f,
                                  .gap = 0.08f};
    // Each button holds its own copy of `onAnswer`, which must not be empty. A press does not
    // close the sheet here, so the caller may get more than one answer and has to choose which
    // counts.
    std::vector<PaymentSheet::Answer> answers{{"BankPay", "Pay", [onAnswer] { onAnswer(true); }},
                                              {"BankCancel", "Cancel", [onAnswer] { onAnswer(false); }}};
    // The three texts become lines of one text, for example "Gems", "A bag of gems" and "149.05
    // ₽".
    return std::make_unique<PaymentSheet>(ui, look, title + "\n" + description + "\n" + price,
                                          std::move(answers));
}

}  // namespace bw::platform
