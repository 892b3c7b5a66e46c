/*
 * Keeps a 32-bit integer preference in the preferences' integer storage, unconverted.
 */
#pragma once

#include <cstdint>

#include "foundation/ReactivePreference.h"

namespace bw {

class ReactivePreferenceInt final : public ReactivePreference<std::int32_t> {
public:
    ReactivePreferenceInt(engine::Preferences& preferences, std::string key, std::int32_t defaultValue)
        : ReactivePreference(preferences, std::move(key), defaultValue) {}

protected:
    // ReactivePreferenceBool uses the same integer calls: a 5 stored under a key reads as 5 here
    // and as true there.
    std::int32_t Get() const override { return preferences.GetInt(key, defaultValue); }
    void Set(const std::int32_t& value) override { preferences.SetInt(key, value); }
};

}  // namespace bw
