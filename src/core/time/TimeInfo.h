#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/text/TimeSpan.h"

namespace bw {

// The clock's configuration: where the time server answers, how its requests are timed and retried, the
// period of the timer checks and the game's time-based periods.
class TimeInfo final : public engine::Asset {
public:
    static constexpr std::string_view TimeServerPath = "/timestamp.php";

    void Fields(engine::FieldVisitor& v) override;

    const std::string& UrlUnixTime() const { return urlUnixTime; }
    void SetUrlUnixTime(std::string url) { urlUnixTime = std::move(url); }
    // The time server of the game's web services at `servicesUrl` ("http://127.0.0.1:PORT").
    void UseServices(std::string_view servicesUrl);

    // A time request that has not ended after this long counts as failed.
    double RequestTimeout() const { return requestTimeout; }
    // The wait after a failed time request, doubled after every further failure up to the maximum.
    double RetryDelay() const { return retryDelay; }
    double RetryDelayMax() const { return retryDelayMax; }

    engine::TimeSpan IgnoreBankDuration() const { return engine::TimeSpan::FromSeconds(ignoreBankDuration); }
    // Seconds between timer checks; 0 checks on every frame.
    float TimerUpdateInterval() const { return timerUpdateInterval; }
    engine::TimeSpan BattleInterval() const { return engine::TimeSpan::FromSeconds(battleInterval); }
    engine::TimeSpan SoftIncomePeriod() const { return engine::TimeSpan::FromSeconds(softIncomePeriod); }
    double PeriodPercentForHour() const { return periodPercentForHour; }

    // The soft income period becomes `period` x 2 minutes (whole seconds, halves to even), and one
    // income period that many hours.
    void SetSoftIntervalPeriod(double period);
    // Brings edited values into shape: a timer interval below 1/30 s becomes 0 (every frame), one below
    // 2 s the nearest 1/n of a second; the hours of an income period follow the soft income period.
    void Validate();

    void SetTimerUpdateInterval(float seconds) { timerUpdateInterval = seconds; }
    void SetBattleInterval(float seconds) { battleInterval = seconds; }
    void SetIgnoreBankDuration(float seconds) { ignoreBankDuration = seconds; }
    void SetRequestTimeout(double seconds) { requestTimeout = seconds; }
    void SetRetryDelay(double first, double max) {
        retryDelay = first;
        retryDelayMax = max;
    }

private:
    void UpdatePeriodPercentForHour();

    std::string urlUnixTime;
    double requestTimeout = 10;
    double retryDelay = 3;
    double retryDelayMax = 60;
    float ignoreBankDuration = 45;
    float timerUpdateInterval = 1;
    float battleInterval = 120;
    double softIncomePeriod = 3600;
    double periodPercentForHour = 1;
};

}  // namespace bw
