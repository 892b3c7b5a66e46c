/*
 * Types a message into a label: the owner passes the current time to Advance, which works out the
 * visible part afresh, so uneven calls do not matter.
 */
#include "ui/tutorial/Speech.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Text.h"
#include "engine/ui/UiText.h"

namespace bw {

Speech::Speech(engine::UiText& label, std::string text, double duration, double delay, double now)
    : label(&label),
      text(std::move(text)),
      units(engine::Text::Utf16Length(this->text)),
      duration(duration),
      start(now + delay) {
    Show({});
}

void Speech::Advance(double now) {
    if (isFinished) return;
    if (now < start) return;
    // A duration of zero finishes here, before the division below.
    if (!(duration > 0) || now >= start + duration) {
        Finish();
        return;
    }
    // With 40 units over 2 seconds, 0.5 seconds after the start shows 10.
    const auto typed = static_cast<size_t>(std::floor((now - start) / duration * static_cast<double>(units)));
    Show(engine::Text::Reveal(text, std::min(typed, units)));
}

void Speech::Finish() {
    if (isFinished) return;
    isFinished = true;
    Show(text);
}

void Speech::Show(const std::string& shown) {
    engine::UiText* target = label.Get();
    if (!target) return;
    target->text = shown;
    if (engine::Text* widget = target->Get()) widget->SetText(shown);
}

}  // namespace bw
