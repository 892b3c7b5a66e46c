/*
 * Keeps a text preference as it is, with no parsing or encoding.
 */
#pragma once

#include <string>

#include "foundation/ReactivePreference.h"

namespace bw {

class ReactivePreferenceString final : public ReactivePreference<std::string> {
public:
    ReactivePreferenceString(engine::Preferences& preferences, std::string key, std::string defaultValue)
        : ReactivePreference(preferences, std::move(key), std::move(defaultValue)) {}

protected:
    // Unlike the date-time preference, this adds no check of its own that turns an empty stored
    // text into the default.
    std::string Get() const override { return preferences.GetString(key, defaultValue); }
    void Set(const std::string& value) override { preferences.SetString(key, value); }
};

}  // namespace bw
