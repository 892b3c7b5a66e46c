#pragma once

#include <cstdint>
#include <string>

#include "engine/text/DateTime.h"
#include "foundation/ReactiveDictionary.h"
#include "foundation/ReactiveValue.h"
#include "foundation/persistence/IResettable.h"
#include "foundation/persistence/Slot.h"

namespace bw {

// The analytics' saved state: the number of sessions, the time of the first synchronized run and the
// tracked numeric user properties by name.
class AnalyticsSlot final : public Slot, public IResettable {
public:
    ReactiveValue<int32_t> sessionsCount;
    ReactiveValue<engine::DateTime> firstSessionTime;
    ReactiveDictionary<std::string, ReactiveValue<double>> numbers;

    // Only the company's reset starts the analytics over: a player's reset is the same player still.
    void Reset(DataPriority priority) override {
        if (priority < DataPriority::Company) return;
        sessionsCount.SetValue(0);
        firstSessionTime.SetValue(engine::DateTime());
        numbers.Clear();
    }

    void Fields(engine::FieldVisitor& v) override {
        v("sessionsCount", sessionsCount);
        v("firstSessionTime", firstSessionTime);
        v("numbers", numbers);
    }
};

}  // namespace bw
