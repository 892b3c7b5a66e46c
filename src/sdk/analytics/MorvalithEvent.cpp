/*
 * Turns an event into its wire text and reads it back from a parsed object. Both directions walk
 * one list of key and field pairs: ToJson has the Append overload for the field's type write the
 * value, and FromJson looks the key up and assigns what it finds. CarriesRevenue stands apart and
 * judges an event by its content.
 */
#include "sdk/analytics/MorvalithEvent.h"

#include <nlohmann/json.hpp>

#include "sdk/Json.h"

namespace bw {
namespace {

// Writes the fields in order, the same list for writing and reading, so the two cannot drift apart.
template <class Visitor, class Event>
void VisitFields(Event& e, Visitor&& visit) {
    // The keys are the stored format too: once a key is renamed here, FromJson misses the old one
    // in a saved queue and the field keeps its default.
    visit("status", e.status);
    visit("euid", e.euid);
    visit("uuid", e.uuid);
    visit("device_id", e.device_id);
    visit("user_id", e.user_id);
    visit("is_test", e.is_test);
    visit("session_id", e.session_id);
    visit("session_counter", e.session_counter);
    visit("playing_time_in_game", e.playing_time_in_game);
    visit("event_name", e.event_name);
    visit("event_time", e.event_time);
    visit("event_upload_time", e.event_upload_time);
    visit("install_time", e.install_time);
    visit("first_launch_time", e.first_launch_time);
    visit("bundle_id", e.bundle_id);
    visit("is_rooted", e.is_rooted);
    visit("platform", e.platform);
    visit("os", e.os);
    visit("os_version", e.os_version);
    visit("gaid", e.gaid);
    visit("idfa", e.idfa);
    visit("country", e.country);
    visit("language", e.language);
    visit("has_consent", e.has_consent);
    visit("att_status", e.att_status);
    visit("appsflyer_device_id", e.appsflyer_device_id);
    visit("amplitude_device_id", e.amplitude_device_id);
    visit("referrer", e.referrer);
    visit("lib_version", e.lib_version);
    visit("start_version", e.start_version);
    visit("version", e.version);
    visit("revenue", e.revenue);
    visit("product_id", e.product_id);
    visit("validation_data", e.validation_data);
    visit("device_model", e.device_model);
    visit("device_name", e.device_name);
    visit("device_carrier", e.device_carrier);
    visit("event_properties", e.event_properties);
    visit("user_properties", e.user_properties);
}

void Append(std::string& out, const std::string& value) {
    out += Json::Serialize(JsonValue(value));
}
// Without this overload a bool would be promoted to int and written as 1 or 0, which the JSON
// library refuses to read back into a bool.
void Append(std::string& out, bool value) {
    out += value ? "true" : "false";
}
void Append(std::string& out, int value) {
    out += std::to_string(value);
}
void Append(std::string& out, int64_t value) {
    out += std::to_string(value);
}
// std::to_string would keep six decimals and turn 0.0000004 into 0.000000.
void Append(std::string& out, double value) {
    out += Json::Serialize(JsonValue(value));
}

}  // namespace

bool MorvalithEvent::CarriesRevenue() const {
    if (!product_id.empty() || revenue != 0) return true;
    // An ad impression that earned nothing is still revenue: its own pairs name the network and the sum.
    const auto properties = nlohmann::json::parse(event_properties, nullptr, false);
    // Unreadable text parses to a discarded value instead of throwing; it is no object, so the
    // event counts as one without revenue. The key must be known to exist before the const
    // operator[] may be used. A "revenue" of 0 beside a "network" passes, the text "0" does not.
    return properties.is_object() && properties.contains("network") && properties.contains("revenue") &&
           properties["revenue"].is_number();
}

std::string MorvalithEvent::ToJson() const {
    std::string out;
    out.reserve(1024);
    out += '{';
    bool first = true;
    VisitFields(*this, [&](const char* name, const auto& value) {
        if (!first) out += ',';
        first = false;
        out += '"';
        out += name;
        out += "\":";
        Append(out, value);
    });
    out += '}';
    return out;
}

MorvalithEvent MorvalithEvent::FromJson(const nlohmann::ordered_json& object) {
    MorvalithEvent event;
    VisitFields(event, [&](const char* name, auto& value) {
        const auto found = object.find(name);
        // A stored null is treated as a missing field, because get_to would throw for most field
        // types.
        if (found != object.end() && !found->is_null()) found->get_to(value);
    });
    return event;
}

}  // namespace bw
