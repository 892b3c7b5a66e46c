/*
 * Turns the levels of several modules into one shown or hidden state. Start subscribes to the
 * level of every module it can reach and then evaluates once, so the scene begins in the right
 * state. Each change re-evaluates the whole list and raises one of two events.
 */
#include "scene/modules/AdditionRuinElementView.h"

#include "engine/objects/HandleField.h"
#include "engine/reflect/NamedEnumField.h"
#include "logic/modules/ModuleController.h"
#include "scene/ModuleView.h"

namespace bw {

void AdditionRuinElementView::AddictionRuinModuleInfo::Fields(engine::FieldVisitor& v) {
    v("moduleView", moduleView);
    v("level", level);
}

void AdditionRuinElementView::Fields(engine::FieldVisitor& v) {
    engine::VisitNamedEnum(v, "conditionViewElement", conditionViewElement,
                           {{"Any", ConditionViewElement::Any}, {"All", ConditionViewElement::All}});
    v("addictionRuinModuleInfos", addictionRuinModuleInfos);
    v("onShow", onShow);
    v("onHide", onHide);
}

void AdditionRuinElementView::Start() {
    for (const AddictionRuinModuleInfo& entry : addictionRuinModuleInfos) {
        ModuleView* view = entry.moduleView.Get();
        ModuleController* module = view ? view->Module() : nullptr;
        // An entry whose view or module can't be reached is ignored here and in IsPassed.
        if (!module) continue;
        // Kept until this view ends: the controllers outlive the scene.
        levelChanges.push_back(
            module->Level().OnChanged().Subscribe([this](const int32_t&) { UpdateView(); }));
    }
    UpdateView();
}

bool AdditionRuinElementView::IsPassed() const {
    bool any = false;
    bool all = true;
    for (const AddictionRuinModuleInfo& entry : addictionRuinModuleInfos) {
        ModuleView* view = entry.moduleView.Get();
        ModuleController* module = view ? view->Module() : nullptr;
        if (!module) continue;
        const int32_t level = module->LevelValue();
        any = any || level == entry.level;
        // With wanted levels 3 and 2, actual levels 3 and 0 pass under All, while 3 and 1 fail.
        all = all && (level == entry.level || level == 0);
    }
    // `any` is required as well because `all` stays true when every module is at level 0 or the
    // list is empty.
    return conditionViewElement == ConditionViewElement::All ? any && all : any;
}

void AdditionRuinElementView::UpdateView() {
    if (IsPassed()) {
        onShow.Invoke(*this);
    } else {
        onHide.Invoke(*this);
    }
}

}  // namespace bw
