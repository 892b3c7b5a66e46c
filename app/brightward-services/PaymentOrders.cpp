/*
 * Keeps each user's orders in memory and turns them into the client's JSON. Every operation holds
 * the one mutex throughout, so a listing never sees an order half changed.
 */
#include "PaymentOrders.h"

namespace bw::services {

void PaymentOrders::Add(const std::string& userId, Order order) {
    std::lock_guard lock(mutex);
    auto& orders = ordersByUser[userId];
    for (Order& existing : orders) {
        if (existing.orderId == order.orderId) {
            // An order id the user already has is replaced in place: it keeps its position, and
            // its consumed mark becomes that of the new order.
            existing = std::move(order);
            return;
        }
    }
    orders.push_back(std::move(order));
}

nlohmann::ordered_json PaymentOrders::List(const std::string& userId) const {
    std::lock_guard lock(mutex);
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    if (const auto it = ordersByUser.find(userId); it != ordersByUser.end()) {
        for (const Order& order : it->second) {
            list.push_back({{"Id", order.productId},
                            {"OrderId", order.orderId},
                            {"IsConsumed", order.isConsumed},
                            {"IsPaid", order.isPaid}});
        }
    }
    // An unknown user gets {"List":[]}, as `list` starts as an array and not as null.
    return {{"List", list}};
}

bool PaymentOrders::Consume(const std::string& orderId) {
    std::lock_guard lock(mutex);
    for (auto& [user, orders] : ordersByUser) {
        for (Order& order : orders) {
            if (order.orderId == orderId) {
                order.isConsumed = true;
                // Consuming an order twice succeeds both times.
                return true;
            }
        }
    }
    return false;
}

}  // namespace bw::services
