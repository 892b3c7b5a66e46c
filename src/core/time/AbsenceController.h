#pragma once

#include <optional>

#include "core/time/Absence.h"
#include "core/time/AbsenceState.h"
#include "core/time/TimeController.h"
#include "engine/core/Subscription.h"
#include "engine/loop/ApplicationEvents.h"
#include "engine/text/TimeSpan.h"
#include "foundation/ReactiveValue.h"

namespace bw {

// Measures how long the player has been away from one location: the time from the saved check time to
// now, bounded below (shorter stays count as nothing) and above, published on every regain of focus while
// the location is present. Stays away add up from the same check time until the absence is consumed
// (Reset, Force) or the location stops being present. Main thread only.
class AbsenceController {
public:
    AbsenceController(AbsenceState& state, TimeController& time, engine::ApplicationEvents& application);
    AbsenceController(const AbsenceController&) = delete;
    AbsenceController& operator=(const AbsenceController&) = delete;

    ReactiveValue<bw::Absence>& Absence() { return absence; }

    bool Presence() const { return presence; }
    void SetPresence(bool value);

    engine::TimeSpan DurationMin() const;
    engine::TimeSpan DurationMax() const { return durationMax; }
    // Zero before the first check, else Now - check time.
    engine::TimeSpan DurationUnclamped() const;
    engine::TimeSpan DurationClamped() const;
    // The time since the last loss of focus; zero when there was none.
    engine::TimeSpan FocusLossTime() const;

    void UpdateAbsence();
    void SetDurationMin(engine::TimeSpan duration, bool updateAbsence = true);
    void ResetDurationMin(bool updateAbsence = true);
    void SetDurationMax(engine::TimeSpan duration, bool updateAbsence = true);
    // The absence is consumed: counting starts anew now, and again at the next loss of focus.
    void Reset();
    void ResetFocusLossTime();
    // Publishes `absenceDuration` as the time away until now, without bounds.
    void Force(engine::TimeSpan absenceDuration, std::optional<bool> isVerified = std::nullopt);

private:
    void FocusChanged(bool focused);
    void Publish(const bw::Absence& value);

    AbsenceState& state;
    TimeController& time;
    engine::ApplicationEvents& application;
    bool presence = false;
    bool resetAbsenceTime = false;
    std::optional<engine::TimeSpan> durationMin;
    engine::TimeSpan durationMax = engine::TimeSpan::MaxValue();
    ReactiveValue<bw::Absence> absence;
    engine::Subscription focus;
    engine::Subscription synchronized;
};

}  // namespace bw
