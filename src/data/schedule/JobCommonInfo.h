#pragma once

#include <string>

#include "data/schedule/JobId.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw {

// What one job shows in every location: its icon (a sprite name).
struct JobCommonInfo {
    const JobId* job = nullptr;
    std::string icon;

    void Fields(engine::FieldVisitor& v) {
        v("job", job);
        v("icon", icon);
    }
};

}  // namespace bw
