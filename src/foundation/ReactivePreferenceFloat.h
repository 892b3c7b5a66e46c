/*
 * Keeps a float preference in the preferences' own float storage, unconverted.
 */
#pragma once

#include "foundation/ReactivePreference.h"

namespace bw {

class ReactivePreferenceFloat final : public ReactivePreference<float> {
public:
    ReactivePreferenceFloat(engine::Preferences& preferences, std::string key, float defaultValue)
        : ReactivePreference(preferences, std::move(key), defaultValue) {}

protected:
    // The base compares with ==, so writing a NaN never counts as equal and raises OnChanged each
    // time.
    float Get() const override { return preferences.GetFloat(key, defaultValue); }
    void Set(const float& value) override { preferences.SetFloat(key, value); }
};

}  // namespace bw
