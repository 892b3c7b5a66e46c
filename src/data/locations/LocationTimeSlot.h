#pragma once

#include <vector>

#include "core/time/AbsenceState.h"
#include "engine/text/DateTime.h"
#include "foundation/ReactiveValue.h"
#include "foundation/persistence/Slot.h"

namespace bw {

// One location's game clock and absence state; named after the location id followed by "Time".
class LocationTimeSlot final : public Slot {
public:
    ReactiveValue<engine::DateTime> Time;
    AbsenceState Absence;

    void Fields(engine::FieldVisitor& v) override {
        v("Time", Time);
        v("Absence", Absence);
    }

protected:
    // The absence record is a nested record, which the slot's own walk does not enter.
    void AddUnsavedReactiveFields(std::vector<IReactive<>*>& fields) override { fields.push_back(&Absence); }
};

}  // namespace bw
