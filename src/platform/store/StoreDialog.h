#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/PaymentSheet.h"
#include "platform/store/StoreScript.h"

namespace bw::platform {

// The store's payment sheet as the player sees it: the product and its price, and the answers a payment
// can have (pay, pay later, decline, cancel); the chosen one goes to `onChoice`. The sheet stays until its
// owner drops it.
std::unique_ptr<PaymentSheet> ShowStoreDialog(engine::UiRoot& ui, const std::string& title,
                                              const std::string& price,
                                              std::function<void(StoreScript::Outcome)> onChoice);

}  // namespace bw::platform
