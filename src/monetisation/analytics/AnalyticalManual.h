#pragma once

#include <string>

#include "monetisation/analytics/AnalyticalComponent.h"

namespace bw {

// Sends its fixed event (to Amplitude and Morvalith) when a control asks; a blank name sends nothing.
class AnalyticalManualEvent final : public AnalyticalComponent {
public:
    std::string eventName;

    void LogEvent();
    // With the argument "id".
    void LogEvent(const std::string& id);

    void Fields(engine::FieldVisitor& v) override { v("eventName", eventName); }
};

// A stored counter property that exists from the start of its object (at 0 when new) and that controls
// and screens step or set; a blank name keeps nothing.
class AnalyticalManualProperty final : public AnalyticalComponent {
public:
    std::string property;

    bool HasProperty() const;
    void IncProperty();
    void DecProperty();
    void Set(int value);

    void Fields(engine::FieldVisitor& v) override { v("property", property); }

protected:
    void Start() override;
};

}  // namespace bw
