#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace bw::services {

// The rouble payment server's orders, per user, in the order they were added. Kept in memory for the
// life of the server; tests and the bank-payment stand-in add paid orders through the control endpoint.
class PaymentOrders {
public:
    struct Order {
        std::string productId;
        std::string orderId;
        bool isConsumed = false;
        bool isPaid = false;
    };

    void Add(const std::string& userId, Order order);
    // The user's orders as the client reads them: {"List":[{"Id","OrderId","IsConsumed","IsPaid"}]}.
    nlohmann::ordered_json List(const std::string& userId) const;
    // Marks the order consumed; false when no user has it.
    bool Consume(const std::string& orderId);

private:
    mutable std::mutex mutex;
    std::map<std::string, std::vector<Order>> ordersByUser;
};

}  // namespace bw::services
