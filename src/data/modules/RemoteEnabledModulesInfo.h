#pragma once

#include <string>
#include <vector>

#include "data/modules/ModuleId.h"
#include "engine/assets/Asset.h"

namespace bw {

// Per module kind, the plain remote key that switches the kind off when its value is 0 or less.
class RemoteEnabledModulesInfo final : public engine::Asset {
public:
    struct EnabledModuleInfo {
        const ModuleId* id = nullptr;
        std::string remoteKey;

        void Fields(engine::FieldVisitor& v) {
            v("id", id);
            v("remoteKey", remoteKey);
        }
    };

    RemoteEnabledModulesInfo() = default;
    explicit RemoteEnabledModulesInfo(std::vector<EnabledModuleInfo> infos)
        : enabledModuleInfos(std::move(infos)) {}

    // The first entry of the kind; false (and none) without one.
    bool TryGetInfo(const ModuleId* id, const EnabledModuleInfo*& info) const;

    void Fields(engine::FieldVisitor& v) override { v("enabledModuleInfos", enabledModuleInfos); }

private:
    std::vector<EnabledModuleInfo> enabledModuleInfos;
};

}  // namespace bw
