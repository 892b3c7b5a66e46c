#pragma once

#include <any>
#include <string>

#include "data/params/IParam.h"
#include "foundation/Event.h"
#include "foundation/ReactiveValue.h"

namespace bw {

// A simple param: an observable number that code sets directly, with a reactive value's rules (an equal
// write raises nothing; the untyped write stores silently).
class Param final : public IParam {
public:
    Param(const ParamInfo* info, double initialValue) : info(info), value(initialValue) {}

    const ParamInfo* Info() const override { return info; }
    const double& Value() const override { return value.Value(); }
    void SetValue(const double& written) override { value.SetValue(written); }
    Event<const double&>& OnChanged() override { return value.OnChanged(); }
    // Raised before a change with the old and the new value.
    Event<const double&, const double&>& OnChange() { return value.OnChange(); }
    std::any UntypedValue() const override { return value.UntypedValue(); }
    void SetUntypedValue(const std::any& boxed) override { value.SetUntypedValue(boxed); }

    // "{localization id}={formatted value}", with "NoId" without record.
    std::string ToString() const;

private:
    const ParamInfo* info;
    ReactiveValue<double> value;
};

}  // namespace bw
