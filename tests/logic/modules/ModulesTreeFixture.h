#pragma once

#include <memory>
#include <vector>

#include "data/locations/LocationSlot.h"
#include "data/modules/ModulesFixture.h"
#include "data/params/Param.h"
#include "data/params/ParamAccumulator.h"
#include "logic/modules/LocationModules.h"

namespace bw::test {

// The town of the module fixture as a tree: a root holding the soft money (100), the beds capacity and
// the comfort, and modules registered on demand.
class ModulesTreeFixture : public ModulesFixture {
protected:
    // A location over `slot` (a restart reads the same slot again).
    std::unique_ptr<LocationModules> MakeTown(LocationSlot& onSlot,
                                              const RemoteEnabledModulesInfo* enabled = nullptr,
                                              const RemoteBalanceKeysInfo* keys = nullptr) {
        auto town =
            std::make_unique<LocationModules>(Location("Town"), onSlot, *modules, *params, enabled, keys);
        town->RootModule().TryAddParam(Param("MoneySoft"), 100);
        town->RootModule().TryAddParam(Param("BedsCapacity"), 0);
        town->RootModule().TryAddParam(Param("Comfort"), 0);
        return town;
    }
    ModuleController& Add(const char* module, int32_t index, ModuleController* parent = nullptr,
                          std::vector<const ParamId*> paramIds = {}) {
        return *tree->Register(ModuleDescriptor(Module(module), index), parent, paramIds);
    }
    IParam& RootParam(const char* name) {
        IParam* param = nullptr;
        EXPECT_TRUE(tree->RootModule().TryGetParam(Param(name), param)) << name;
        return *param;
    }
    double Money() { return RootParam("MoneySoft").Value(); }

    std::shared_ptr<ParamsInfo> params = Params();
    std::shared_ptr<ModulesInfo> modules = Modules();
    LocationSlot slot;
    std::unique_ptr<LocationModules> tree = MakeTown(slot);
};

}  // namespace bw::test
