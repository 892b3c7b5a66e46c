#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <string>

#include "foundation/ReactiveDictionary.h"
#include "foundation/ReactiveValue.h"
#include "foundation/persistence/IResettable.h"
#include "foundation/persistence/Slot.h"

namespace bw {

// The saved statistics: flags and numbers by id, under "Bools" and "Numbers". `Custom` holds objects of any
// kind for code that names its own; nothing uses it, and since an object of unknown kind cannot be written,
// it is kept for the run only.
class StatsSlot final : public Slot, public IResettable {
public:
    std::map<std::string, std::any> Custom;
    ReactiveDictionary<std::string, ReactiveValue<bool>> Bools;
    ReactiveDictionary<std::string, ReactiveValue<double>> Numbers;

    void Fields(engine::FieldVisitor& v) override {
        v("Bools", Bools);
        v("Numbers", Numbers);
    }

    // A reset at the user's priority or above clears the flags and numbers; Custom is never cleared.
    void Reset(DataPriority priority) override;
};

}  // namespace bw
