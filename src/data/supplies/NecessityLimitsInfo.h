#pragma once

#include <cstdint>

#include "data/params/ParamId.h"
#include "data/units/UnitId.h"
#include "engine/reflect/FieldVisitor.h"
#include "foundation/FloatRange.h"

namespace bw {

// The bounds of one need (at every location) while enough staff of one kind are present, and how fast a
// need below its lower bound climbs back: a fixed step per clock tick.
class NecessityLimitsInfo {
public:
    NecessityLimitsInfo() = default;
    NecessityLimitsInfo(const bw::ParamId* param, FloatRange range, const UnitId* staffUnitId,
                        int32_t minimalStaffCount, float increaseParamStep)
        : param(param),
          range(range),
          staffUnitId(staffUnitId),
          minimalStaffCount(minimalStaffCount),
          increaseParamStep(increaseParamStep) {}

    const bw::ParamId* ParamId() const { return param; }
    const FloatRange& Range() const { return range; }
    const UnitId* StaffUnitId() const { return staffUnitId; }
    int32_t MinimalStaffCount() const { return minimalStaffCount; }
    float IncreaseParamStep() const { return increaseParamStep; }
    // The smaller number becomes the lower bound.
    void SetRange(float a, float b) { range = FloatRange(a, b); }

    void Fields(engine::FieldVisitor& v) {
        v("param", param);
        v("range", range);
        v("staffUnitId", staffUnitId);
        v("minimalStaffCount", minimalStaffCount);
        v("increaseParamStep", increaseParamStep);
    }

private:
    const bw::ParamId* param = nullptr;
    FloatRange range;
    const UnitId* staffUnitId = nullptr;
    int32_t minimalStaffCount = 1;
    float increaseParamStep = 0.5f;
};

}  // namespace bw
