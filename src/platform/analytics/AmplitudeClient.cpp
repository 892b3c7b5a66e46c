/*
 * Records analytics calls as JSON in the sink, gated by the API key and the opt-out flag. User
 * properties, events and revenue pass only when a key is set and the user has not opted out;
 * otherwise they are dropped, not held back.
 */
#include "platform/analytics/AmplitudeClient.h"

#include "platform/DeviceInfo.h"

namespace bw::platform {

// The session setting is recorded as it stands now, so trackSessionEvents has to be called earlier
// to show up here. An empty key is recorded as well, but the client then still counts as
// uninitialized.
void AmplitudeClient::init(const std::string& key) {
    apiKey = key;
    sink.Record(Service, {{"call", "init"}, {"session_events", sessionEvents}});
}

void AmplitudeClient::setOptOut(bool value) {
    optOut = value;
    // Checks for the key alone, not Sends, so that opting out is itself recorded.
    if (IsInitialized()) sink.Record(Service, {{"call", "setOptOut"}, {"opt_out", value}});
}

void AmplitudeClient::setUserProperties(const Json& properties) {
    if (Sends()) sink.Record(Service, {{"call", "setUserProperties"}, {"properties", properties}});
}

void AmplitudeClient::setUserProperty(const std::string& name, const Json& value) {
    if (Sends()) sink.Record(Service, {{"call", "setUserProperty"}, {"name", name}, {"value", value}});
}

void AmplitudeClient::logEvent(const std::string& name, const Json& properties) {
    if (Sends()) sink.Record(Service, {{"call", "logEvent"}, {"name", name}, {"properties", properties}});
}

void AmplitudeClient::logRevenue(const std::string& productId, int quantity, double price,
                                 const std::string& receipt, const std::string& signature,
                                 const std::string& revenueType, const Json& properties) {
    if (!Sends()) return;
    // Price and quantity are recorded as given, without being multiplied into a total.
    sink.Record(Service, {{"call", "logRevenue"},
                          {"product_id", productId},
                          {"quantity", quantity},
                          {"price", price},
                          {"receipt", receipt},
                          {"signature", signature},
                          {"revenue_type", revenueType},
                          {"properties", properties}});
}

std::string AmplitudeClient::getDeviceId() const {
    return DeviceInfo::UniqueIdentifier();
}

}  // namespace bw::platform
