#pragma once

#include <string>

#include "data/modules/ModuleId.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw {

// What every instance of one module kind shows: its icon and its preview (sprite names).
struct ModuleCommonInfo {
    const ModuleId* id = nullptr;
    std::string icon;
    std::string preview;

    void Fields(engine::FieldVisitor& v) {
        v("id", id);
        v("icon", icon);
        v("preview", preview);
    }
};

}  // namespace bw
