/*
 * Adds the root kind to the enumeration's fields and answers null while there is no instance.
 */
#include "data/modules/ModuleIds.h"

namespace bw {

const ModuleId* ModuleIds::Root() {
    const ModuleIds* instance = Instance();
    return instance ? instance->root.Get() : nullptr;
}

void ModuleIds::Fields(engine::FieldVisitor& v) {
    ScriptableEnum::Fields(v);
    v("root", root);
}

}  // namespace bw
