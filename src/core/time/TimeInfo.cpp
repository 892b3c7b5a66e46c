/*
 * Builds the time server's address and keeps derived settings in step with the values they come
 * from, rounding the check interval and recomputing the hours of an income period.
 */
#include "core/time/TimeInfo.h"

#include <cmath>

#include "engine/text/Rounding.h"

namespace bw {

void TimeInfo::Fields(engine::FieldVisitor& v) {
    v("urlUnixTime", urlUnixTime);
    v("requestTimeout", requestTimeout);
    v("retryDelay", retryDelay);
    v("retryDelayMax", retryDelayMax);
    v("ignoreBankDuration", ignoreBankDuration);
    v("timerUpdateInterval", timerUpdateInterval);
    v("battleInterval", battleInterval);
    v("softIncomePeriod", softIncomePeriod);
    v("periodPercentForHour", periodPercentForHour);
}

void TimeInfo::UseServices(std::string_view servicesUrl) {
    while (!servicesUrl.empty() && servicesUrl.back() == '/') servicesUrl.remove_suffix(1);
    // Built apart from the member, so that a view into urlUnixTime itself stays valid while it is
    // read.
    std::string url;
    url.reserve(servicesUrl.size() + TimeServerPath.size());
    url.append(servicesUrl).append(TimeServerPath);
    urlUnixTime = std::move(url);
}

void TimeInfo::SetSoftIntervalPeriod(double period) {
    // A period of 30 gives 3600 s, and so 1 hour per income period.
    softIncomePeriod = engine::Rounding::HalfToEven(period * 2 * 60);
    UpdatePeriodPercentForHour();
}

void TimeInfo::Validate() {
    // 0.03 s becomes 0; 0.3 s gives 3.33, rounded to 3 checks per second, so 1/3 s; 1.5 s becomes
    // 1 s.
    if (timerUpdateInterval < 1.0f / 30) {
        timerUpdateInterval = 0;
    } else if (const double perSecond = engine::Rounding::HalfToEven(1.0 / timerUpdateInterval);
               perSecond >= 1) {
        timerUpdateInterval = static_cast<float>(1.0 / perSecond);
    }
    // From 2 s on no whole number of checks fits in a second: such an interval stays as it is.
    UpdatePeriodPercentForHour();
}

void TimeInfo::UpdatePeriodPercentForHour() {
    periodPercentForHour = SoftIncomePeriod().TotalMinutes() / 60;
}

}  // namespace bw
