#pragma once

#include "foundation/ReactivePreference.h"

namespace bw {

// Stored as the integer 1 or 0; any stored integer other than 0 reads as true.
class ReactivePreferenceBool final : public ReactivePreference<bool> {
public:
    ReactivePreferenceBool(engine::Preferences& preferences, std::string key, bool defaultValue)
        : ReactivePreference(preferences, std::move(key), defaultValue) {}

protected:
    bool Get() const override { return preferences.GetInt(key, defaultValue ? 1 : 0) != 0; }
    void Set(const bool& value) override { preferences.SetInt(key, value ? 1 : 0); }
};

}  // namespace bw
