#pragma once

#include "data/params/ParamInfo.h"
#include "foundation/IReadOnlyReactive.h"
#include "foundation/IReadWriteReactive.h"

namespace bw {

// The live value of one param held by one owner: a reactive double that knows its record.
class IParam : public IReadOnlyReactive<double>, public IReadWriteReactive<double> {
public:
    // The param's record; none for a param made without one.
    virtual const ParamInfo* Info() const = 0;

    // Declared once here for both reactive interfaces.
    const double& Value() const override = 0;
    void SetValue(const double& value) override = 0;
    Event<const double&>& OnChanged() override = 0;
};

}  // namespace bw
