/*
 * Turns a date-time preference into culture-independent text and back.
 */
#include "foundation/ReactivePreferenceDateTime.h"

#include "engine/text/Culture.h"

namespace bw {

// The default is only returned, not written back, so a key with unreadable text keeps that text
// until the next write.
engine::DateTime ReactivePreferenceDateTime::Get() const {
    const std::string text = preferences.GetString(key);
    if (text.empty()) return defaultValue;
    return engine::DateTime::ParseInvariant(text).value_or(defaultValue);
}

void ReactivePreferenceDateTime::Set(const engine::DateTime& value) {
    preferences.SetString(key, value.ToString("MM/dd/yyyy HH:mm:ss", engine::Culture::Invariant()));
}

}  // namespace bw
