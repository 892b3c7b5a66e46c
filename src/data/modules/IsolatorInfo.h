#pragma once

#include "data/modules/ModuleId.h"
#include "data/units/UnitsGroup.h"
#include "engine/assets/Asset.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw {

// The kind of module that serves as the isolator and the group whose members (it or any group below it)
// can be isolated.
class IsolatorInfo final : public engine::Asset {
public:
    IsolatorInfo() = default;
    IsolatorInfo(const bw::ModuleId* moduleId, const UnitsGroup* isolationGroup)
        : moduleId(moduleId), isolationGroup(isolationGroup) {}

    const bw::ModuleId* ModuleId() const { return moduleId; }
    const UnitsGroup* IsolationGroup() const { return isolationGroup; }

    void Fields(engine::FieldVisitor& v) override {
        v("moduleId", moduleId);
        v("isolationGroup", isolationGroup);
    }

private:
    const bw::ModuleId* moduleId = nullptr;
    const UnitsGroup* isolationGroup = nullptr;
};

}  // namespace bw
