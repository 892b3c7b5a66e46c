#pragma once

#include <vector>

#include "data/minigame/MiniGameIds.h"
#include "data/minigame/MiniGameUnitsInfo.h"
#include "engine/assets/Asset.h"
#include "engine/assets/TemplateRef.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw::minigame {

// One kind of object the player uses in a level (a chest, the portal): its params and the templates one
// of which each spawn picks.
class InteractableInfo final {
public:
    const InteractableId* interactableId = nullptr;

    const std::vector<ParamInfo>& Parameters() const { return parameters; }
    const std::vector<engine::TemplateRef>& Templates() const { return templates; }

    void Fields(engine::FieldVisitor& v) {
        v("interactableId", interactableId);
        v("parameters", parameters);
        v("templates", templates);
    }

private:
    std::vector<ParamInfo> parameters;
    std::vector<engine::TemplateRef> templates;
};

class InteractablesInfo final : public engine::Asset {
public:
    const std::vector<InteractableInfo>& Interactables() const { return interactables; }
    // The first record of that kind; none when there is none.
    const InteractableInfo* TryGetInteractableInfo(const InteractableId* id) const {
        for (const InteractableInfo& info : interactables) {
            if (info.interactableId == id) return &info;
        }
        return nullptr;
    }

    void Fields(engine::FieldVisitor& v) override { v("interactables", interactables); }

private:
    std::vector<InteractableInfo> interactables;
};

}  // namespace bw::minigame
