/*
 * Forwards events and property changes asked for by hand to the analytics service, and drops a
 * call when the service is gone or the configured name is blank.
 */
#include "monetisation/analytics/AnalyticalManual.h"

#include "engine/di/Container.h"
#include "logic/analytics/IAnalyticsController.h"
#include "monetisation/analytics/Blank.h"

namespace bw {

void AnalyticalManualEvent::LogEvent() {
    if (auto* service = Analytics(); service && !IsBlank(eventName)) service->LogEvent(eventName);
}

void AnalyticalManualEvent::LogEvent(const std::string& id) {
    if (auto* service = Analytics(); service && !IsBlank(eventName))
        service->LogEvent(eventName, {{"id", JsonValue(id)}});
}

bool AnalyticalManualProperty::HasProperty() const {
    return !IsBlank(property);
}

void AnalyticalManualProperty::Start() {
    // A default is written only where no value is stored, so a stored count of 7 is still 7 after
    // the object starts again.
    if (auto* service = Analytics(); service && HasProperty()) service->SetDefault(property, 0);
}

void AnalyticalManualProperty::IncProperty() {
    if (auto* service = Analytics(); service && HasProperty()) Inc(*service, property);
}

void AnalyticalManualProperty::DecProperty() {
    if (auto* service = Analytics(); service && HasProperty()) Dec(*service, property);
}

void AnalyticalManualProperty::Set(int value) {
    if (auto* service = Analytics(); service && HasProperty()) service->Set(property, value);
}

}  // namespace bw
