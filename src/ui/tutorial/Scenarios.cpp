/*
 * Starts the lessons for a UI scope, provided that they are switched on and a tutorial controller
 * can be resolved.
 */
#include "ui/tutorial/Scenarios.h"

#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/objects/World.h"
#include "logic/tutorial/TutorialController.h"
#include "ui/tutorial/LessonsSwitch.h"

namespace bw {

void Scenarios::Init(engine::Container& container, engine::World& world, engine::LifetimeRef scope) {
    const auto* lessons = world.Services().Find<LessonsSwitch>();
    if (!lessons || !lessons->on) {
        engine::Log::Info("The tutorial's lessons are off in this run: none is launched", "Tutorial");
        return;
    }
    if (!container.TryResolve<TutorialController>()) {
        engine::Log::Warning("No tutorial controller above the UI scope: no lesson is launched", "Tutorial");
        return;
    }
    for (const auto& lesson : all) {
        Scenario* scenario = lesson.Get();
        if (!scenario) continue;
        // Injection precedes the launch, which asks the injected controller whether the lesson may
        // start. Each lesson gets its own reference to the scope's life.
        scenario->Inject(container, world, scope);
        scenario->Launch();
    }
}

}  // namespace bw
