#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "scene/modules/SceneEvent.h"

namespace bw {

class ModuleView;

// A ruin element of the scene shown or hidden by the levels of a list of modules: with Any, once some
// module is at exactly its level; with All, once some is and every other is at its level or at 0. Every
// level change of a listed module raises `onShow` or `onHide`, also when the result stays. It listens to
// each listed module from its start to its end, whatever becomes of the module views meanwhile.
class AdditionRuinElementView final : public engine::Component {
public:
    enum class ConditionViewElement { Any = 0, All = 1 };

    struct AddictionRuinModuleInfo {
        engine::Handle<ModuleView> moduleView;
        int32_t level = 0;
        void Fields(engine::FieldVisitor& v);
    };

    ConditionViewElement conditionViewElement = ConditionViewElement::Any;
    std::vector<AddictionRuinModuleInfo> addictionRuinModuleInfos;
    SceneEvent onShow;
    SceneEvent onHide;

    // Whether the element is shown by the modules' levels now.
    bool IsPassed() const;

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void OnDestroy() override { levelChanges.clear(); }

private:
    void UpdateView();

    std::vector<engine::Subscription> levelChanges;
};

}  // namespace bw
