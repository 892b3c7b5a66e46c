/*
 * Writes one log line for each setter or event call and hands nothing to a service. Property
 * values, user ids and event parameters stay out of the line; an event's name goes in, so both
 * SendEvent overloads log the same text.
 */
#include "sdk/analytics/DummyAnalytics.h"

#include "engine/log/Log.h"

namespace bw {
namespace {

constexpr const char* Context = "DummyAnalytics";

}  // namespace

void DummyAnalytics::SetUserProperties(const JsonObject&) {
    engine::Log::Info("Analytics SetUserProperties", Context);
}

void DummyAnalytics::SetUserProperty(const std::string&, const JsonValue&) {
    engine::Log::Info("Analytics SetUserProperty", Context);
}

void DummyAnalytics::SetCustomerUserID(const std::string&) {
    engine::Log::Info("Analytics SetCustomerUserID", Context);
}

void DummyAnalytics::SendEvent(const std::string& name) {
    engine::Log::Info("Analytics sendEvent " + name, Context);
}

void DummyAnalytics::SendEvent(const std::string& name, const JsonObject&) {
    engine::Log::Info("Analytics sendEvent " + name, Context);
}

}  // namespace bw
