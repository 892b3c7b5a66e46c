/*
 * Turns a quest's goal and entity records into one module view, then moves the camera to it and
 * opens something there. Show casts both records, gathers candidates from the first listed id that
 * yields some and takes the front one. Control then goes to an unbuilt ancestor through ParentWalk
 * and PointAt, to a research the room waits for, or to the module itself. Nothing is stored
 * between calls beyond the pointers resolved in the constructor.
 */
#include "ui/clinic/quests/ModuleEntityIndicator.h"

#include <vector>

#include "data/quests/QuestEntityInfos.h"
#include "data/quests/QuestGoalInfos.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/text/CompositeFormat.h"
#include "foundation/ClassName.h"
#include "framework/managers/CoupleFactory.h"
#include "logic/modules/ModuleController.h"
#include "logic/research/ResearchesController.h"
#include "scene/CameraController.h"
#include "scene/LocationView.h"
#include "scene/ModuleView.h"
#include "scene/modules/LockedModule.h"
#include "scene/modules/ResearchableModule.h"

namespace bw {

namespace {

constexpr const char* Context = "ModuleEntityIndicator";

// A view without a module controller reads as level 0, the same as an unbuilt one.
int32_t LevelOf(const ModuleView& view) {
    ModuleController* module = view.Module();
    return module ? module->Level().Value() : 0;
}

// A view with no parent counts as under a built one.
bool ParentBuilt(const ModuleView& view) {
    return !view.Parent() || LevelOf(*view.Parent()) > 0;
}

}  // namespace

ModuleEntityIndicator::ModuleEntityIndicator(engine::Container& container)
    : locationView(container.TryResolve<LocationView>()),
      cameraController(container.TryResolve<CameraController>()),
      researches(container.TryResolve<ResearchesController>()),
      entityInfo(container.TryResolve<IEntityInfo>()),
      goalInfo(container.TryResolve<IQuestGoalInfo>()) {}

void ModuleEntityIndicator::Register() {
    CoupleFactory<IEntityInfo, IEntityIndicator>::Register<ModuleEntityInfo, ModuleEntityIndicator>();
}

// The goal's aggregator decides where the target level comes from; Sum gives no level, so it
// matches no module. With a target of 3, a module at level 2 with 5 grades is below it, while one
// at level 3, or one with only 2 grades, is not.
bool ModuleEntityIndicator::IsBelowTarget(ModuleController& module, const ParamGoalInfo& goal) {
    double target = 0;
    switch (goal.Type()) {
        case AggregatorType::Max:
            target = goal.Value();
            break;
        case AggregatorType::CountGreaterOrEqual:
            target = goal.AggregatorNumber();
            break;
        case AggregatorType::Sum:
            return false;
    }
    const double level = module.Level().Value();
    return level < target && static_cast<double>(module.Info().Grades().size()) >= target;
}

ModuleView& ModuleEntityIndicator::ParentWalk(ModuleView& view) {
    if (ParentBuilt(view)) return view;
    ModuleView* current = &view;
    // The first pass tests the starting view again, so at most four ancestors are tested. With A
    // built, and B under A and C under B unbuilt, a walk from C returns B.
    for (int step = 0; step < ParentWalkSteps; ++step) {
        if (ParentBuilt(*current)) return *current;
        // The parent can't be null here: a view without one passes ParentBuilt and has already
        // been returned.
        current = current->Parent();
    }
    // When the steps run out, the answer is the starting view, not the last one reached.
    return view;
}

void ModuleEntityIndicator::Show() {
    if (!locationView) return;
    // The cast of a null record is null too, so the errors below cover both an absent record and
    // one of another type.
    const auto* goal = dynamic_cast<const ParamGoalInfo*>(goalInfo);
    const auto* entity = dynamic_cast<const ModuleEntityInfo*>(entityInfo);
    if (!goal) {
        engine::Log::Error(
            engine::CompositeFormat::FormatInvariant(
                "error cast {0}", goalInfo ? FullClassName(typeid(*goalInfo)) : std::string("null")),
            Context);
        return;
    }
    if (!entity) {
        engine::Log::Error(
            engine::CompositeFormat::FormatInvariant(
                "error cast {0}", entityInfo ? FullClassName(typeid(*entityInfo)) : std::string("null")),
            Context);
        return;
    }
    if (entity->ModuleIds().empty()) {
        engine::Log::Info("Quest not found ModuleIds", Context);
        return;
    }
    std::vector<ModuleView*> candidates;
    for (const ModuleId* id : entity->ModuleIds()) {
        const std::string name = id ? id->ToString() : std::string("null");
        const std::vector<ModuleView*>* views = nullptr;
        if (!id || !locationView->TryGet(id, views) || !views || views->empty()) {
            engine::Log::Error(engine::CompositeFormat::FormatInvariant("Not found module view id {0}", name),
                               Context);
            continue;
        }
        for (ModuleView* view : *views) {
            ModuleController* module = view ? view->Module() : nullptr;
            // A module whose upgrade is still running qualifies even when its level already meets
            // the target.
            if (module && (IsBelowTarget(*module, *goal) || module->UpgradeDurationRemain().Value() > 0))
                candidates.push_back(view);
        }
        // Ids are tried in their listed order, so a later id matters only when the earlier ones
        // gave no candidate.
        if (!candidates.empty()) break;
        engine::Log::Error(engine::CompositeFormat::FormatInvariant("Module {0} not found", name), Context);
    }
    if (candidates.empty()) return;
    ModuleView& target = *candidates.front();
    if (ModuleView* parent = target.Parent()) {
        if (LevelOf(*parent) == 0) {
            PointAt(ParentWalk(*parent));
            return;
        }
        ModuleView& room = ParentWalk(*parent);
        ModuleController* module = room.Module();
        auto* research = room.Object().GetComponent<ResearchableModule>();
        if (researches && module && research && researches->IsNeedResearched(module->Descriptor())) {
            research->CallInteract();
            return;
        }
    }
    if (!target.Submodules().empty()) {
        PointAt(target);
        return;
    }
    // A module without submodules is opened through its parent, with its own id and level passed
    // along. Without a parent it stands in for one itself.
    ModuleView& parent = target.Parent() ? *target.Parent() : target;
    if (CameraController* camera = cameraController.Get()) {
        camera->SetTarget(target.Object(), parent.Object(), ScreenCenter, 1.0f);
        camera->ResetState(target.Object().GetTransform().Position());
    }
    locationView->Interact(parent, target.Id(), LevelOf(target));
}

// Opens a view on its own, with no submodule id. It uses locationView unchecked, because Show
// returns early when that is null.
void ModuleEntityIndicator::PointAt(ModuleView& view) {
    if (CameraController* camera = cameraController.Get()) {
        camera->SetTarget(view.Object(), ScreenCenter, 1.0f);
        camera->ResetState(view.Object().GetTransform().Position());
    }
    auto* locked = view.Object().GetComponent<LockedModule>();
    // A view that has a lock view gets the camera move only.
    if (!locked || !locked->LockView()) locationView->Interact(view, nullptr, 0);
}

}  // namespace bw
