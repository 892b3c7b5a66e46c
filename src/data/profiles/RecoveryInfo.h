#pragma once

#include <vector>

#include "data/modules/ModuleId.h"
#include "data/params/ParamId.h"
#include "data/schedule/JobId.h"
#include "data/units/UnitsGroup.h"
#include "engine/assets/Asset.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw {

// How patients recover: the unit param of recovery progress, the daily jobs of medicine intake and of
// leaving, and the kinds of module in which each group of units recovers.
class RecoveryInfo final : public engine::Asset {
public:
    class GroupRecoveryInfo {
    public:
        GroupRecoveryInfo() = default;
        GroupRecoveryInfo(const UnitsGroup* group, std::vector<const ModuleId*> recoveryModules)
            : group(group), recoveryModules(std::move(recoveryModules)) {}

        const UnitsGroup* Group() const { return group; }
        const std::vector<const ModuleId*>& RecoveryModules() const { return recoveryModules; }

        void Fields(engine::FieldVisitor& v) {
            v("group", group);
            v("recoveryModules", recoveryModules);
        }

    private:
        const UnitsGroup* group = nullptr;
        std::vector<const ModuleId*> recoveryModules;
    };

    RecoveryInfo() = default;
    RecoveryInfo(const JobId* medsIntakeJob, const JobId* exitJob, const ParamId* recoveryParam,
                 std::vector<GroupRecoveryInfo> groupsRecovery)
        : medsIntakeJob(medsIntakeJob),
          exitJob(exitJob),
          recoveryParam(recoveryParam),
          groupsRecovery(std::move(groupsRecovery)) {}

    const JobId* MedsIntakeJobId() const { return medsIntakeJob; }
    const JobId* ExitJobId() const { return exitJob; }
    const ParamId* RecoveryParamId() const { return recoveryParam; }
    const std::vector<GroupRecoveryInfo>& GroupsRecovery() const { return groupsRecovery; }

    // The modules of the first entry whose group is `group` or lies above it; empty without one.
    const std::vector<const ModuleId*>& GetRecoveryModules(const UnitsGroup* group) const;

    void Fields(engine::FieldVisitor& v) override {
        v("medsIntakeJob", medsIntakeJob);
        v("exitJob", exitJob);
        v("recoveryParam", recoveryParam);
        v("groupsRecovery", groupsRecovery);
    }

private:
    const JobId* medsIntakeJob = nullptr;
    const JobId* exitJob = nullptr;
    const ParamId* recoveryParam = nullptr;
    std::vector<GroupRecoveryInfo> groupsRecovery;
};

}  // namespace bw
