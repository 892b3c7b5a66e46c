/*
 * Keeps the SDK's start-up state and hands each call to the sink as a JSON record.
 */
#include "platform/FacebookSdk.h"

#include <stdexcept>

namespace bw::platform {

void FacebookSdk::Record(const Json& call) {
    if (sink) sink->Record(Service, call);
}

void FacebookSdk::Init(const std::string& appId, const std::string& javascriptLocale,
                       const std::function<void()>& onInitialized) {
    // An empty app id leaves the SDK uninitialised, yet the callback below still runs, so it tells
    // that the attempt ended, not that it succeeded.
    initialized = !appId.empty();
    Record({{"call", "init"}, {"app_id", appId}, {"locale", javascriptLocale}});
    if (onInitialized) onInitialized();
}

void FacebookSdk::ActivateApp() {
    // Before initialisation this does nothing, whereas LogAppEvent throws.
    if (initialized) Record({{"call", "activateApp"}});
}

void FacebookSdk::LogAppEvent(const std::string& name, float valueToSum, const Json& parameters) {
    if (!initialized) throw std::logic_error("the social SDK is not initialized");
    Record({{"call", "logAppEvent"},
            {"name", name},
            {"value_to_sum", valueToSum},
            {"parameters", parameters},
            {"advertiser_tracking", advertiserTracking && advertiserIdCollection}});
}

}  // namespace bw::platform
