/*
 * Turns the boxed analytics values into ordered JSON, with pairs kept in the order the source
 * object yields them. The two ToJson overloads call each other, so lists and objects nest as deep
 * as the value does. TypedOrText and NumberOrText keep simple types as they are and hand the rest
 * to TextOf.
 */
#include "sdk/analytics/BoxedJson.h"

#include <type_traits>

#include "sdk/analytics/AnalyticsSupport.h"

namespace bw::analytics {

nlohmann::ordered_json ToJson(const JsonValue& value) {
    return std::visit(
        [](const auto& v) -> nlohmann::ordered_json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::nullptr_t>) {
                return nullptr;
            } else if constexpr (std::is_same_v<T, JsonList>) {
                auto list = nlohmann::ordered_json::array();
                for (const auto& element : v) list.push_back(ToJson(element));
                return list;
            } else if constexpr (std::is_same_v<T, JsonObject>) {
                return ToJson(v);
            } else {
                return v;
            }
        },
        value.Get());
}

nlohmann::ordered_json ToJson(const JsonObject& object) {
    auto json = nlohmann::ordered_json::object();
    for (const auto& [key, value] : object) json[key] = ToJson(value);
    return json;
}

nlohmann::ordered_json TypedOrText(const JsonValue& value) {
    // Tested first because NumberOrText has no case for booleans and would turn true into text.
    if (value.Is<bool>()) return ToJson(value);
    return NumberOrText(value);
}

nlohmann::ordered_json NumberOrText(const JsonValue& value) {
    if (value.Is<int64_t>() || value.Is<uint64_t>() || value.Is<float>() || value.Is<double>())
        return ToJson(value);
    return TextOf(value);
}

}  // namespace bw::analytics
