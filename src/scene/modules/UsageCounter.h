#pragma once

#include "data/params/IParam.h"
#include "data/params/ParamId.h"
#include "engine/core/Subscription.h"
#include "engine/objects/Component.h"

namespace bw {

class UsableModule;

// Counts the usages of the usable module beside it that end, finished or not, in one of the module's
// params (`useCountParamId`); a module without that param counts nothing.
class UsageCounter final : public engine::Component {
public:
    const ParamId* useCountParamId = nullptr;

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    UsableModule* usable = nullptr;
    IParam* useCount = nullptr;
    engine::Subscription stops;
};

}  // namespace bw
