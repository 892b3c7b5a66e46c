#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw {

// How long a user property set at every start keeps its value: for good, or for the run.
enum class PropertyLifetime : int32_t { Unlimited = 0, Session = 1 };

// A user property set at every start: stored in the analytics slot when tracked.
template <class T>
struct PropertyInfo {
    std::string name;
    bool tracked = false;
    T defaultValue{};
    PropertyLifetime lifetime = PropertyLifetime::Unlimited;

    const std::string& Name() const { return name; }
    bool IsTracked() const { return tracked; }
    const T& DefaultValue() const { return defaultValue; }
    PropertyLifetime Lifetime() const { return lifetime; }

    void Fields(engine::FieldVisitor& v) {
        v("name", name);
        v("tracked", tracked);
        v("default", defaultValue);
        v("lifetime", lifetime);
    }
};

// The analytics' settings: the properties set at every start, the names of the session, lifetime, money
// and ads properties, and how the lifetime and the money are counted.
class AnalyticsInfo : public engine::Asset {
public:
    std::vector<PropertyInfo<double>> numberProperties;
    std::string eventAppStart = "app_start";
    std::string propAppSessionsCount = "app_sessions_count";
    std::string propAppLifeTime = "app_lifetime";
    // The lifetime property grows by 1 / this per second of scaled time.
    int32_t propAppLifeTimeUnitRatio = 1;
    std::string propMoneyPrefix = "money";
    bool logPropMoneyMax = false;
    bool logPropMoneySpend = false;
    std::string propAdsInterstitialCount = "ads_interstitial_count";
    std::string propAdsRewardedCount = "ads_rewarded_count";

    void Fields(engine::FieldVisitor& v) override {
        v("numberProperties", numberProperties);
        v("eventAppStart", eventAppStart);
        v("propAppSessionsCount", propAppSessionsCount);
        v("propAppLifeTime", propAppLifeTime);
        v("propAppLifeTimeUnitRatio", propAppLifeTimeUnitRatio);
        v("propMoneyPrefix", propMoneyPrefix);
        v("logPropMoneyMax", logPropMoneyMax);
        v("logPropMoneySpend", logPropMoneySpend);
        v("propAdsInterstitialCount", propAdsInterstitialCount);
        v("propAdsRewardedCount", propAdsRewardedCount);
    }
};

}  // namespace bw
