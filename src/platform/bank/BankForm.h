#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"

namespace bw::engine {
class UiNode;
class UiRoot;
}  // namespace bw::engine

namespace bw::platform {

// The bank's payment form as the player sees it: the product, its description and price, and a pay and a
// cancel button; the answer (true: paid) goes to `onAnswer` once.
class BankForm {
public:
    static constexpr int SortingOrder = 2100;

    BankForm(engine::UiRoot& ui, const std::string& title, const std::string& description,
             const std::string& price, std::function<void(bool paid)> onAnswer);
    ~BankForm();
    BankForm(const BankForm&) = delete;
    BankForm& operator=(const BankForm&) = delete;

private:
    engine::UiNode* root;
    std::vector<engine::Subscription> clicks;
};

}  // namespace bw::platform
