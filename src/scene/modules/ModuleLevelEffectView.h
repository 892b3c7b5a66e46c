#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "scene/modules/SceneEvent.h"

namespace bw {

class ModuleController;

// Looks and sounds of a module's ownership and level: `onOwn` when the module is owned as the scene starts,
// `onOwned` when it is bought while the scene is shown, `onUpgrade` at every later level change of an owned
// module (none of them with `ignoreOnChange`), and the owned effects active exactly while it is owned.
class ModuleLevelEffectView final : public engine::Component {
public:
    bool ignoreOnChange = false;
    SceneEvent onOwned;
    SceneEvent onOwn;
    SceneEvent onUpgrade;
    std::vector<engine::Handle<engine::SceneObject>> ownedEffects;

    int32_t StartLevel() const { return startLevel; }

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnLevel(int32_t level);
    void OnOwnership(bool owned);

    ModuleController* module = nullptr;
    int32_t startLevel = 0;
    engine::Subscription levelChanged;
    engine::Subscription ownedChanged;
};

}  // namespace bw
