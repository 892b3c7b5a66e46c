#pragma once

#include "engine/text/TimeSpan.h"
#include "foundation/ReactivePreference.h"

namespace bw {

// Stored as the total days in a 32-bit float; read back to the nearest millisecond.
class ReactivePreferenceTimeSpan final : public ReactivePreference<engine::TimeSpan> {
public:
    ReactivePreferenceTimeSpan(engine::Preferences& preferences, std::string key,
                               engine::TimeSpan defaultValue)
        : ReactivePreference(preferences, std::move(key), defaultValue) {}

protected:
    engine::TimeSpan Get() const override;
    void Set(const engine::TimeSpan& value) override;
};

}  // namespace bw
