#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/net/RequestHandle.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "platform/bank/BankForm.h"
#include "platform/bank/BankScript.h"

namespace bw::engine {
class HttpClient;
class UiRoot;
class World;
}  // namespace bw::engine

namespace bw::platform {

// Our stand-in for the bank's payment library, a world service: "init" takes the game's activity (its
// world, where the answers go), the terminal key and the public key; "buy" shows the bank's payment form
// (or follows the data folder's "bank/script.json"; without a screen a payment is paid), tells the
// maker's payment server of a paid order, as the bank does, and answers with the status
// "productId|code|orderId" (code "1": paid, "0": not paid) as the message "OnPurchaseChanged" to the
// object "Purchaser2Ru". The keys are checked for their form and never logged. Main thread only.
class BankPayments {
public:
    static constexpr const char* ResultObject = "Purchaser2Ru";
    static constexpr const char* ResultOperation = "OnPurchaseChanged";
    // The payment server's stand-in takes paid orders at this path of its address.
    static constexpr const char* OrderReportPath = "/control/order";

    // `paymentServer` ("http://127.0.0.1:PORT"): where paid orders are reported; empty: nowhere.
    BankPayments(std::filesystem::path dataFolder, engine::HttpClient* http, std::string paymentServer);
    ~BankPayments();
    BankPayments(const BankPayments&) = delete;
    BankPayments& operator=(const BankPayments&) = delete;

    // The screen of the payment form; none: unscripted payments are paid.
    void SetUi(engine::UiRoot* root) { ui = root; }

    // Throws std::invalid_argument for a terminal key that is not 13 digits, a public key that is not one
    // line of 392 Base64 characters, or the script's start failure (std::runtime_error for a script that
    // cannot be read).
    void init(engine::World& activity, const std::string& terminalKey, const std::string& publicKey,
              bool debug);
    bool IsStarted() const { return world != nullptr; }
    // Starts a payment of `priceX100` hundredths of a rouble; throws std::logic_error before init or while
    // another payment is under way.
    void buy(const std::string& userId, const std::string& productId, const std::string& orderId,
             const std::string& title, const std::string& description, int32_t priceX100);

private:
    struct Payment {
        std::string userId;
        std::string productId;
        std::string orderId;
        std::string title;
        std::string description;
        int32_t priceX100 = 0;
    };

    engine::Task<> PayAsync(Payment payment, engine::CancellationToken token);
    void ReportPaid(const Payment& payment);
    void Answer(const std::string& status);

    std::filesystem::path folder;
    engine::HttpClient* http;
    std::string paymentServer;
    engine::World* world = nullptr;
    engine::UiRoot* ui = nullptr;
    BankScript script;
    bool paying = false;
    std::unique_ptr<PaymentSheet> form;
    std::optional<bool> answer;
    engine::RequestHandle report;
    engine::CancellationSource session;
};

}  // namespace bw::platform
