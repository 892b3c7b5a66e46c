#pragma once

#include "data/modules/ModuleId.h"
#include "engine/assets/AssetRef.h"
#include "framework/infos/ScriptableEnum.h"

namespace bw {

// The enumeration of every ModuleId, which also names the kind of every location's root module.
class ModuleIds : public ScriptableEnum<ModuleIds, ModuleId> {
public:
    // The root module kind; none without the asset or when it leaves the role empty.
    static const ModuleId* Root();

    void Fields(engine::FieldVisitor& v) override;

private:
    engine::AssetRef<ModuleId> root;
};

}  // namespace bw
