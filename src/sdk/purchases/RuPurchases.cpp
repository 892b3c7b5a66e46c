#include "sdk/purchases/RuPurchases.h"

#include <stdexcept>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "engine/io/InputLimits.h"

namespace bw {
namespace {

using Json = nlohmann::json;

bool Flag(const Json& order, const char* name) {
    const auto found = order.find(name);
    if (found == order.end() || found->is_null()) return false;
    if (!found->is_boolean()) throw std::runtime_error(std::string("\"") + name + "\" is not true or false");
    return found->get<bool>();
}

std::string Text(const Json& order, const char* name) {
    const auto found = order.find(name);
    if (found == order.end() || !found->is_string())
        throw std::runtime_error(std::string("an order has no text \"") + name + "\"");
    return found->get<std::string>();
}

}  // namespace

RuPurchase* RuPurchases::GetByOrderId(const std::string& orderId) {
    for (RuPurchase& order : List) {
        if (order.OrderId == orderId) return &order;
    }
    return nullptr;
}

const RuPurchase* RuPurchases::GetByOrderId(const std::string& orderId) const {
    return const_cast<RuPurchases*>(this)->GetByOrderId(orderId);
}

RuPurchases RuPurchases::FromJson(std::string_view text, std::string_view source) {
    RuPurchases record;
    if (text.empty()) return record;
    try {
        engine::InputLimits::RemoteReply().CheckJsonText(text, source);
        const Json document = Json::parse(text);
        if (!document.is_object()) throw std::runtime_error("it is not a JSON object");
        const auto list = document.find("List");
        if (list == document.end() || list->is_null()) return record;
        if (!list->is_array()) throw std::runtime_error("\"List\" is not a list");
        record.List.reserve(list->size());
        for (const Json& order : *list) {
            if (!order.is_object()) throw std::runtime_error("an order is not an object");
            record.List.push_back({Text(order, "Id"), Text(order, "OrderId"), Flag(order, "IsConsumed"),
                                   Flag(order, "IsPaid")});
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(std::string(source) + " is no order list: " + error.what());
    }
    return record;
}

std::string RuPurchases::ToJson() const {
    // The members in the record's order, as the payment server writes them.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const RuPurchase& order : List) {
        list.push_back({{"Id", order.Id},
                        {"OrderId", order.OrderId},
                        {"IsConsumed", order.IsConsumed},
                        {"IsPaid", order.IsPaid}});
    }
    // Texts the device was given are kept whatever their bytes, so the list can always be written again.
    return nlohmann::ordered_json{{"List", std::move(list)}}.dump(
        -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

RuPurchases RuPurchases::MergeServerList(RuPurchases loaded, const RuPurchases& saved) {
    // The first saved order of each id decides, as a look-up by order id would.
    std::unordered_set<std::string_view> consumed;
    std::unordered_set<std::string_view> seen;
    for (const RuPurchase& order : saved.List) {
        if (seen.insert(order.OrderId).second && order.IsConsumed) consumed.insert(order.OrderId);
    }
    for (RuPurchase& order : loaded.List) {
        if (consumed.contains(order.OrderId)) order.IsConsumed = true;
    }
    return loaded;
}

}  // namespace bw
