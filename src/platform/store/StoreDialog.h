#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "platform/store/StoreScript.h"

namespace bw::engine {
class UiNode;
class UiRoot;
}  // namespace bw::engine

namespace bw::platform {

// The store's payment sheet as the player sees it: the product and its price, and the answers a payment
// can have (pay, pay later, decline, cancel); the chosen one goes to `onChoice` once.
class StoreDialog {
public:
    static constexpr int SortingOrder = 2100;

    StoreDialog(engine::UiRoot& ui, const std::string& title, const std::string& price,
                std::function<void(StoreScript::Outcome)> onChoice);
    ~StoreDialog();
    StoreDialog(const StoreDialog&) = delete;
    StoreDialog& operator=(const StoreDialog&) = delete;

private:
    engine::UiNode* root;
    std::vector<engine::Subscription> clicks;
};

}  // namespace bw::platform
