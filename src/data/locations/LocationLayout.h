#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/locations/LocationId.h"
#include "data/modules/ModuleId.h"
#include "data/params/ParamId.h"
#include "engine/assets/Asset.h"

namespace bw {

// The modules a location's scene shows, as data: per module view its kind and instance, its parent (the
// descriptor text of another entry; empty for the root), the params its components list and the modules
// its grade effects also reach. The location's registration is driven from it without a scene.
class LocationLayout final : public engine::Asset {
public:
    struct ModuleView {
        const ModuleId* module = nullptr;
        int32_t index = 0;
        std::string parent;
        std::vector<const ParamId*> params;
        std::vector<std::string> forcedTargets;

        void Fields(engine::FieldVisitor& v) {
            v("module", module);
            v("index", index);
            v("parent", parent);
            v("params", params);
            v("forcedTargets", forcedTargets);
        }
    };

    static constexpr size_t MaxModules = 4096;

    const LocationId* Location() const { return location; }
    // In registration order: a parent comes before its submodules.
    const std::vector<ModuleView>& Modules() const { return modules; }

    void Fields(engine::FieldVisitor& v) override {
        v("location", location);
        v("modules", modules);
    }

protected:
    // A layout above MaxModules keeps its first MaxModules entries, with an error logged.
    void OnEnable() override;

private:
    const LocationId* location = nullptr;
    std::vector<ModuleView> modules;
};

}  // namespace bw
