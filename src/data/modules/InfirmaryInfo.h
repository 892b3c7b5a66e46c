#pragma once

#include "data/modules/ModuleId.h"
#include "data/params/ParamId.h"
#include "engine/assets/Asset.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw {

// The need that stands for sickness and the kind of module that serves as the infirmary.
class InfirmaryInfo final : public engine::Asset {
public:
    InfirmaryInfo() = default;
    InfirmaryInfo(const ParamId* sickParam, const ModuleId* infirmaryModule)
        : sickParam(sickParam), infirmaryModule(infirmaryModule) {}

    const ParamId* SickParamId() const { return sickParam; }
    const ModuleId* InfirmaryModuleId() const { return infirmaryModule; }

    void Fields(engine::FieldVisitor& v) override {
        v("sickParam", sickParam);
        v("infirmaryModule", infirmaryModule);
    }

private:
    const ParamId* sickParam = nullptr;
    const ModuleId* infirmaryModule = nullptr;
};

}  // namespace bw
