/*
 * Measures time away as the distance from a saved check time to now and publishes it as an
 * Absence. SetPresence starts and stops the listening to focus changes; a regained focus measures
 * again, while a lost one either notes its time or moves the check time. That choice hangs on
 * resetAbsenceTime, which Reset sets and a long enough absence, Force or leaving clears.
 */
#include "core/time/AbsenceController.h"

#include "engine/log/Log.h"
#include "engine/text/CompositeFormat.h"

namespace bw {

namespace {
bool IsNever(const engine::DateTime& time) {
    return time.Ticks() == 0;
}
}  // namespace

using engine::CompositeFormat;
using engine::DateTime;
using engine::TimeSpan;

AbsenceController::AbsenceController(AbsenceState& state, TimeController& time,
                                     engine::ApplicationEvents& application)
    : state(state), time(time), application(application) {
    // On a first run counting starts here; otherwise the zero date would stand for the start.
    if (IsNever(state.CheckTime.Value())) state.CheckTime.SetValue(time.Now());
}

TimeSpan AbsenceController::DurationMin() const {
    // The default is read anew on each call, so it applies until SetDurationMin overrides it.
    return durationMin ? *durationMin : time.Info().IgnoreBankDuration();
}

TimeSpan AbsenceController::DurationUnclamped() const {
    const DateTime checkTime = state.CheckTime.Value();
    return IsNever(checkTime) ? TimeSpan::Zero() : time.Now() - checkTime;
}

TimeSpan AbsenceController::DurationClamped() const {
    // Only the upper bound applies here; the minimum is applied in UpdateAbsence.
    return std::min(DurationUnclamped(), durationMax);
}

TimeSpan AbsenceController::FocusLossTime() const {
    const DateTime lost = state.FocusLossTime.Value();
    return IsNever(lost) ? TimeSpan::Zero() : time.Now() - lost;
}

void AbsenceController::SetPresence(bool value) {
    if (value == presence) return;
    presence = value;
    if (presence) {
        focus = application.OnFocusChanged.Connect([this](bool focused) { FocusChanged(focused); });
        UpdateAbsence();
        // The IsActive test avoids a second subscription when presence toggles before the clock is
        // synchronized.
        if (!time.IsSynchronized() && !synchronized.IsActive()) {
            // Measured on the device's clock so far: measure again once the game clock is there.
            synchronized = time.OnSynchronized().Subscribe([this](const DateTime&) {
                synchronized.Reset();
                UpdateAbsence();
            });
        }
    } else {
        // Leaving starts the next absence. The check time is fresh, so a pending restart at the
        // next focus loss is dropped.
        state.CheckTime.SetValue(time.Now());
        resetAbsenceTime = false;
        focus.Reset();
    }
}

// With a check time of 10:00, losing focus at 10:05 and regaining it at 10:30 measures 30 minutes,
// as the check time stayed. After a Reset at 10:30, a loss at 10:40 moves the check time, so a
// return at 11:00 measures 20 minutes.
void AbsenceController::FocusChanged(bool focused) {
    if (focused) {
        UpdateAbsence();
    } else if (resetAbsenceTime) {
        state.CheckTime.SetValue(time.Now());
    } else {
        state.FocusLossTime.SetValue(time.Now());
    }
}

void AbsenceController::UpdateAbsence() {
    const DateTime checkTime = state.CheckTime.Value();
    if (IsNever(checkTime)) {
        engine::Log::Info("Absence is never checked before");
        Publish({DateTime(), TimeSpan::Zero(), TimeSpan::Zero(), true});
        return;
    }
    const bool verified = time.IsSynchronized();
    // Before synchronization the device's UTC clock stands in, and the result is marked
    // unverified.
    const DateTime now = verified ? time.Now() : DateTime::UtcNow();
    const TimeSpan unclamped = now - checkTime;
    TimeSpan counted = unclamped;
    // With bounds of 5 minutes and 2 hours, 3 minutes count as zero, 5 minutes count in full and 3
    // hours count as 2. The raw time is published alongside.
    if (unclamped < DurationMin()) {
        engine::Log::Info(CompositeFormat::Format("Absence {0} is too small", unclamped));
        counted = TimeSpan::Zero();
    } else {
        // An absence that counts must survive further focus losses until it is consumed, so the
        // check time may no longer move with them.
        resetAbsenceTime = false;
    }
    if (durationMax < counted) {
        engine::Log::Info(CompositeFormat::Format("Absence {0} exceeds limit {1}", counted, durationMax));
        counted = durationMax;
    }
    Publish({checkTime, counted, unclamped, verified});
}

void AbsenceController::Publish(const bw::Absence& value) {
    absence.SetValue(value);
    engine::Log::Info(CompositeFormat::Format("Current controller Absence is changed to {0} from [{1}..{2}]",
                                              absence.Value().ToString(), DurationMin(), durationMax));
}

void AbsenceController::SetDurationMin(TimeSpan duration, bool updateAbsence) {
    durationMin = duration;
    // Without the update the new bound shows in the published absence only at the next
    // measurement.
    if (updateAbsence) UpdateAbsence();
}

void AbsenceController::ResetDurationMin(bool updateAbsence) {
    durationMin.reset();
    if (updateAbsence) UpdateAbsence();
}

void AbsenceController::SetDurationMax(TimeSpan duration, bool updateAbsence) {
    durationMax = duration;
    if (updateAbsence) UpdateAbsence();
}

void AbsenceController::Reset() {
    state.CheckTime.SetValue(time.Now());
    absence.SetValue({state.CheckTime.Value(), TimeSpan::Zero(), TimeSpan::Zero(), true});
    // Makes the next focus loss restart the count, so time spent in focus after the reset is not
    // counted as absence.
    resetAbsenceTime = true;
}

void AbsenceController::ResetFocusLossTime() {
    state.FocusLossTime.SetValue(DateTime());
}

void AbsenceController::Force(TimeSpan absenceDuration, std::optional<bool> isVerified) {
    // Moving the check time back keeps later measurements consistent: forcing 2 hours at 12:00
    // sets it to 10:00, and a focus regained at 12:30 then measures 2.5 hours, within the bounds.
    state.CheckTime.SetValue(time.Now() - absenceDuration);
    absence.SetValue({state.CheckTime.Value(), absenceDuration, absenceDuration,
                      isVerified.value_or(time.IsSynchronized())});
    resetAbsenceTime = false;
}

}  // namespace bw
