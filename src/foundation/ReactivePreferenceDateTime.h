#pragma once

#include "engine/text/DateTime.h"
#include "foundation/ReactivePreference.h"

namespace bw {

// Stored as invariant text "MM/dd/yyyy HH:mm:ss" (whole seconds, no zone or kind); a text that does not
// read as a date-time gives the default.
class ReactivePreferenceDateTime final : public ReactivePreference<engine::DateTime> {
public:
    ReactivePreferenceDateTime(engine::Preferences& preferences, std::string key,
                               engine::DateTime defaultValue)
        : ReactivePreference(preferences, std::move(key), defaultValue) {}

protected:
    engine::DateTime Get() const override;
    void Set(const engine::DateTime& value) override;
};

}  // namespace bw
