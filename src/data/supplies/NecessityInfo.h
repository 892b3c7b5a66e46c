#pragma once

#include "data/locations/LocationId.h"
#include "data/params/ParamId.h"

namespace bw {

// One need of the units of one location (a row of the needs table): the unit param, how much it changes
// per generation period before effects (negative: it falls), and the values at or below which it is
// critical and fatal.
class NecessityInfo {
public:
    NecessityInfo() = default;
    NecessityInfo(const bw::LocationId* location, const bw::ParamId* param, float generation, float critical,
                  float fatal)
        : location(location), param(param), generation(generation), critical(critical), fatal(fatal) {}

    const bw::LocationId* Location() const { return location; }
    void SetLocation(const bw::LocationId* value) { location = value; }
    const bw::ParamId* ParamId() const { return param; }
    void SetParamId(const bw::ParamId* value) { param = value; }
    float Generation() const { return generation; }
    void SetGeneration(float value) { generation = value; }
    float ThresholdCritical() const { return critical; }
    void SetThresholdCritical(float value) { critical = value; }
    float ThresholdFatal() const { return fatal; }
    void SetThresholdFatal(float value) { fatal = value; }

private:
    const bw::LocationId* location = nullptr;
    const bw::ParamId* param = nullptr;
    float generation = 0;
    float critical = 0;
    float fatal = 0;
};

}  // namespace bw
