/*
 * Answers offset queries from one process-wide ICU time zone, which is detected on first use and
 * kept until Refresh replaces it. The public methods take the mutex before they touch the zone;
 * Load and Zone take no lock and rely on the caller holding it. Ticks become ICU's milliseconds
 * since 1970 on the way in, and ICU's millisecond offsets become ticks on the way out.
 */
#include "engine/text/LocalTimeZone.h"

#include <unicode/basictz.h>
#include <unicode/timezone.h>

#include <ctime>
#include <memory>
#include <mutex>

namespace bw::engine {

namespace {

// 0001-01-01 to 1970-01-01 in ticks.
constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000LL;

struct ZoneState {
    std::mutex mutex;
    std::unique_ptr<icu::TimeZone> zone;
};

ZoneState& State() {
    static ZoneState state;
    return state;
}

void Load(ZoneState& state) {
    tzset();
    state.zone.reset(icu::TimeZone::detectHostTimeZone());
    // adoptDefault takes ownership of its argument, so it gets a clone and state.zone keeps its
    // own object.
    icu::TimeZone::adoptDefault(state.zone->clone());
}

const icu::TimeZone& Zone(ZoneState& state) {
    if (!state.zone) Load(state);
    return *state.zone;
}

UDate ToUDate(std::int64_t ticks) {
    return static_cast<double>(ticks - UnixEpochTicks) / static_cast<double>(TimeSpan::TicksPerMillisecond);
}

}  // namespace

TimeSpan LocalTimeZone::OffsetAtUtc(std::int64_t utcTicks) {
    ZoneState& state = State();
    std::lock_guard lock(state.mutex);
    int32_t raw = 0;
    int32_t daylight = 0;
    UErrorCode status = U_ZERO_ERROR;
    Zone(state).getOffset(ToUDate(utcTicks), false, raw, daylight, status);
    if (U_FAILURE(status)) return TimeSpan();
    // The daylight part comes apart from the raw offset, so both are added; widening first keeps
    // the arithmetic in 64 bits.
    return TimeSpan((static_cast<std::int64_t>(raw) + daylight) * TimeSpan::TicksPerMillisecond);
}

TimeSpan LocalTimeZone::OffsetAtLocal(std::int64_t localTicks) {
    ZoneState& state = State();
    std::lock_guard lock(state.mutex);
    const icu::TimeZone& zone = Zone(state);
    int32_t raw = 0;
    int32_t daylight = 0;
    UErrorCode status = U_ZERO_ERROR;
    if (const auto* basic = dynamic_cast<const icu::BasicTimeZone*>(&zone)) {
        basic->getOffsetFromLocal(ToUDate(localTicks), UCAL_TZ_LOCAL_STANDARD_FORMER,
                                  UCAL_TZ_LOCAL_STANDARD_FORMER, raw, daylight, status);
    } else {
        zone.getOffset(ToUDate(localTicks), true, raw, daylight, status);
    }
    if (U_FAILURE(status)) return TimeSpan();
    return TimeSpan((static_cast<std::int64_t>(raw) + daylight) * TimeSpan::TicksPerMillisecond);
}

std::string LocalTimeZone::Id() {
    ZoneState& state = State();
    std::lock_guard lock(state.mutex);
    icu::UnicodeString id;
    Zone(state).getID(id);
    std::string out;
    id.toUTF8String(out);
    return out;
}

void LocalTimeZone::Refresh() {
    ZoneState& state = State();
    std::lock_guard lock(state.mutex);
    Load(state);
}

}  // namespace bw::engine
