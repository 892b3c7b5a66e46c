#pragma once

#include <functional>
#include <string>

#include "platform/analytics/AnalyticsSink.h"

namespace bw::platform {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableInvalid, UnavailableOther };

const char* ToString(DependencyStatus status);

// Our stand-in for the Firebase application and its analytics: a dependency check, then events, user
// properties and the user id, each recorded as it would be sent ("firebase" in the sink), while
// collection is on, and the crash reporting's switch. Its dependency check completes at once, on the caller's
// thread. Main thread only.
class FirebaseApp {
public:
    static constexpr const char* Service = "firebase";
    using Json = nlohmann::ordered_json;

    explicit FirebaseApp(AnalyticsSink& sink, DependencyStatus status = DependencyStatus::Available)
        : sink(sink), status(status) {}

    void CheckAndFixDependencies(const std::function<void(DependencyStatus)>& continuation);

    void SetAnalyticsCollectionEnabled(bool enabled) { collection = enabled; }
    bool IsCollectionEnabled() const { return collection; }
    // Parameters: a JSON object of names to integers, floating numbers or texts.
    void LogEvent(const std::string& name, const Json& parameters = Json::object());
    void SetUserProperty(const std::string& name, const std::string& value);
    void SetUserId(const std::string& id);
    // The crash reporting's collection switch; each setting is recorded, whatever the analytics' own.
    void SetCrashlyticsCollectionEnabled(bool enabled);
    bool IsCrashlyticsCollectionEnabled() const { return crashlytics; }

private:
    AnalyticsSink& sink;
    DependencyStatus status;
    bool collection = false;
    bool crashlytics = false;
};

}  // namespace bw::platform
