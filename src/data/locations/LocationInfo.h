#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/locations/LocationId.h"
#include "engine/text/TimeSpan.h"
#include "foundation/IntRange.h"
#include "framework/infos/Info.h"

namespace bw {

// The record of one clinic: its preview and teasers (authored, kept across table loads), the soft money and
// income a new location starts with, how its guests arrive, its price multiplier, the amount of the
// requirement param the location before it must reach to open it, and whether it is listed.
class LocationInfo : public Info<const LocationId*> {
public:
    LocationInfo() = default;
    explicit LocationInfo(const LocationId* id) : Info(id) {}

    const std::string& Preview() const { return preview; }
    const std::vector<std::string>& Teasers() const { return teasers; }
    double MoneySoftInitial() const { return moneySoftInitial; }
    double MoneySoftBaseIncome() const { return moneySoftBaseIncome; }
    engine::TimeSpan GuestsGroupPeriod() const { return engine::TimeSpan::FromSeconds(guestsGroupPeriod); }
    const IntRange& GuestsGroupSize() const { return guestsGroupSize; }
    double PricesMultiplier() const { return pricesMultiplier; }
    double RequirePreviousParamAmount() const { return requirePreviousParamAmount; }
    bool IsListed() const { return isListed; }

    // The remote balance rewrites these two once per run.
    void SetInitialMoneySof(double value) { moneySoftInitial = value; }
    void SetRequirePreviousParamAmount(double value) { requirePreviousParamAmount = value; }

    void Fields(engine::FieldVisitor& v) {
        Info::Fields(v);
        v("preview", preview);
        v("teasers", teasers);
        v("moneySoftInitial", moneySoftInitial);
        v("moneySoftBaseIncome", moneySoftBaseIncome);
        v("guestsGroupPeriod", guestsGroupPeriod);
        v("guestsGroupSize", guestsGroupSize);
        v("pricesMultiplier", pricesMultiplier);
        v("requirePreviousParamAmount", requirePreviousParamAmount);
        v("isListed", isListed);
    }

private:
    friend class LocationsInfo;

    std::string preview;
    std::vector<std::string> teasers;
    double moneySoftInitial = 0;
    double moneySoftBaseIncome = 0;
    int32_t guestsGroupPeriod = 0;  // seconds
    IntRange guestsGroupSize;
    double pricesMultiplier = 1;
    double requirePreviousParamAmount = 0;
    bool isListed = false;
};

}  // namespace bw
