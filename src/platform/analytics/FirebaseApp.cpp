/*
 * Turns analytics calls into JSON records in the sink under the service name "firebase". Events,
 * user properties and the user id pass only while the collection flag is on; it starts off, so
 * calls made before SetAnalyticsCollectionEnabled(true) are dropped, not kept for later.
 */
#include "platform/analytics/FirebaseApp.h"

namespace bw::platform {

const char* ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return "UnavailableOther";
}

void FirebaseApp::CheckAndFixDependencies(const std::function<void(DependencyStatus)>& continuation) {
    // The status is fixed at construction, so each check gives the same answer. An empty function
    // is skipped, since calling one would throw std::bad_function_call.
    if (continuation) continuation(status);
}

void FirebaseApp::LogEvent(const std::string& name, const Json& parameters) {
    if (collection) sink.Record(Service, {{"call", "logEvent"}, {"name", name}, {"parameters", parameters}});
}

void FirebaseApp::SetUserProperty(const std::string& name, const std::string& value) {
    if (collection) sink.Record(Service, {{"call", "setUserProperty"}, {"name", name}, {"value", value}});
}

void FirebaseApp::SetUserId(const std::string& id) {
    if (collection) sink.Record(Service, {{"call", "setUserId"}, {"id", id}});
}

void FirebaseApp::SetCrashlyticsCollectionEnabled(bool enabled) {
    crashlytics = enabled;
    sink.Record(Service, {{"call", "setCrashlyticsCollectionEnabled"}, {"enabled", enabled}});
}

}  // namespace bw::platform
