#pragma once

#include <cstdint>
#include <string>

#include "engine/text/DateTime.h"
#include "foundation/ReactiveDictionary.h"
#include "foundation/ReactiveValue.h"
#include "foundation/persistence/Slot.h"

namespace bw {

// The analytics' saved state: the number of sessions, the time of the first synchronized run and the
// tracked numeric user properties by name.
class AnalyticsSlot final : public Slot {
public:
    ReactiveValue<int32_t> sessionsCount;
    ReactiveValue<engine::DateTime> firstSessionTime;
    ReactiveDictionary<std::string, ReactiveValue<double>> numbers;

    void Fields(engine::FieldVisitor& v) override {
        v("sessionsCount", sessionsCount);
        v("firstSessionTime", firstSessionTime);
        v("numbers", numbers);
    }
};

}  // namespace bw
