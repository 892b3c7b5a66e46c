#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/PaymentSheet.h"

namespace bw::platform {

// The bank's payment form as the player sees it: the product, its description and price, and a pay and a
// cancel button; the answer (true: paid) goes to `onAnswer`. The form stays until its owner drops it.
std::unique_ptr<PaymentSheet> ShowBankForm(engine::UiRoot& ui, const std::string& title,
                                           const std::string& description, const std::string& price,
                                           std::function<void(bool paid)> onAnswer);

}  // namespace bw::platform
