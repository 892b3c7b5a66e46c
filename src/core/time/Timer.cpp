/*
 * Ties a text to a named timer of the time controller. Enabling registers two reactions under the
 * current id: one writes the remaining time, the other hands the text back to its LocalizeText.
 * Disabling or changing the id removes both, so registration and removal must see the same id.
 */
#include "core/time/Timer.h"

#include <algorithm>
#include <cctype>

#include "core/time/TimeUtility.h"
#include "engine/text/CompositeFormat.h"
#include "engine/ui/UiNode.h"
#include "framework/localization/LocalizeText.h"

namespace bw {

Timer::Timer(TimeController& time, TimeFormat timeFormat, engine::Text* text)
    : time(time), timeFormat(timeFormat), text(text) {}

std::string Timer::Coloned(engine::TimeSpan remaining) {
    // Whole days fold into the hours, since the format takes only minutes and seconds from the
    // span: 26 h 3 min 4 s gives "26:03:04".
    const auto hours = static_cast<int64_t>(remaining.TotalHours());
    return engine::CompositeFormat::FormatInvariant("{0:00}:{1:mm\\:ss}", hours, remaining);
}

bool Timer::HasId() const {
    // An id of blanks counts as none. The unsigned char matters because isspace is undefined for
    // negative values.
    return std::any_of(timerId.begin(), timerId.end(), [](unsigned char c) { return !std::isspace(c); });
}

void Timer::SetTimerId(std::string id) {
    // Must come before the assignment: Stop forgets the reactions under the old id.
    if (enabledNow) Stop();
    timerId = std::move(id);
    if (enabledNow) Listen();
}

void Timer::OnEnable() {
    enabledNow = true;
    Listen();
}

void Timer::OnDisable() {
    enabledNow = false;
    Stop();
}

void Timer::Listen() {
    if (!HasId()) return;
    time.ListenTimerRemain(timerId, TimeController::RemainReaction::Of<&Timer::SetDuration>(*this), true);
    time.ListenTimerExpire(timerId, TimeController::Reaction::Of<&Timer::SetTimerEnd>(*this), false);
    isActive.SetValue(true);
}

void Timer::Stop() {
    // Runs before the id check, so the localized text comes back even for a widget without an id.
    SetTimerEnd();
    if (!HasId()) return;
    time.ForgetTimerRemain(timerId, ListenerKey::Of<&Timer::SetDuration>(this));
    time.ForgetTimerExpire(timerId, ListenerKey::Of<&Timer::SetTimerEnd>(this));
    isActive.SetValue(false);
}

engine::Text* Timer::TextComponent() {
    // A found component is kept; while there is none, the next call looks again.
    if (!text) text = Node().GetComponent<engine::Text>();
    return text;
}

LocalizeText* Timer::LocalizedText() {
    engine::Text* shown = TextComponent();
    return shown ? shown->Node().GetComponent<LocalizeText>() : nullptr;
}

void Timer::SetDuration(engine::TimeSpan remaining) {
    engine::Text* shown = TextComponent();
    if (!shown) return;
    // The time is written over the text's own localized text, which must not write it back.
    if (LocalizeText* localized = LocalizedText()) localized->SetEnabled(false);
    switch (timeFormat) {
        // Only the largest non-zero unit: 3725 seconds shows just the 1 and its hour text.
        case TimeFormat::Localized1:
            shown->SetText(TimeUtility::ToLocalized(remaining, 1, false));
            break;
        case TimeFormat::Localized:
            shown->SetText(TimeUtility::ToLocalized(remaining));
            break;
        case TimeFormat::Coloned:
        default:
            shown->SetText(Coloned(remaining));
            break;
    }
}

void Timer::SetTimerEnd() {
    if (LocalizeText* localized = LocalizedText()) localized->SetEnabled(true);
    isActive.SetValue(false);
    onExpire.Raise();
}

}  // namespace bw
