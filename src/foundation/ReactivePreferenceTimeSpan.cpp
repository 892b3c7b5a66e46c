#include "foundation/ReactivePreferenceTimeSpan.h"

#include <exception>

namespace bw {

engine::TimeSpan ReactivePreferenceTimeSpan::Get() const {
    const float days = preferences.GetFloat(key, static_cast<float>(defaultValue.TotalDays()));
    // A stored value no time span can hold (not a number, or beyond the range) reads as the default.
    try {
        return engine::TimeSpan::FromDays(days);
    } catch (const std::exception&) {
        return defaultValue;
    }
}

void ReactivePreferenceTimeSpan::Set(const engine::TimeSpan& value) {
    preferences.SetFloat(key, static_cast<float>(value.TotalDays()));
}

}  // namespace bw
