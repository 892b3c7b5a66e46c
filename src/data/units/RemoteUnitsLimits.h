#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/locations/LocationId.h"
#include "data/units/UnitId.h"
#include "engine/assets/Asset.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw {

// Unit amounts that follow the plain remote key "talents_mode": per unit and locations, the initial and
// largest amount while the mode is on and while it is off.
class RemoteUnitsLimits final : public engine::Asset {
public:
    struct Limit {
        int32_t initial = 0;
        int32_t max = 0;

        int32_t Initial() const { return initial; }
        int32_t Max() const { return max; }
        void Fields(engine::FieldVisitor& v) {
            v("initial", initial);
            v("max", max);
        }
    };

    struct UnitLimit {
        std::string key;
        const UnitId* unitId = nullptr;
        std::vector<const LocationId*> locationIds;
        Limit enableLimit;
        Limit disableLimit;

        const Limit& GetLimit(bool enable) const { return enable ? enableLimit : disableLimit; }
        void Fields(engine::FieldVisitor& v) {
            v("key", key);
            v("unitId", unitId);
            v("locationIds", locationIds);
            v("enableLimit", enableLimit);
            v("disableLimit", disableLimit);
        }
    };

    RemoteUnitsLimits() = default;
    explicit RemoteUnitsLimits(std::vector<UnitLimit> limits) : unitLimits(std::move(limits)) {}

    const std::vector<UnitLimit>& UnitLimits() const { return unitLimits; }

    void Fields(engine::FieldVisitor& v) override { v("unitLimits", unitLimits); }

private:
    std::vector<UnitLimit> unitLimits;
};

}  // namespace bw
