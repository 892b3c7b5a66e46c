#pragma once

#include <cstdint>
#include <optional>

#include "engine/objects/Component.h"

namespace bw {

class ModuleId;

// The screen component of a module's upgrade screen, opened with the tapped module's view as its only
// argument. A tap on a submodule asks it to preselect that submodule and level, which it keeps until its
// submodule toggles take it.
class ModuleUpgradeModal final : public engine::Component {
public:
    struct Highlighted {
        const ModuleId* moduleId = nullptr;
        int32_t level = 0;
    };

    void Highlight(const ModuleId* moduleId, int32_t level) { highlighted = Highlighted{moduleId, level}; }
    const std::optional<Highlighted>& HighlightedSubmodule() const { return highlighted; }

private:
    std::optional<Highlighted> highlighted;
};

}  // namespace bw
