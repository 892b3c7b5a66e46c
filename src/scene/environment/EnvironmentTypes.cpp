/*
 * Registers the scene's environment and door components under string names, each with its direct
 * base type. Bases declared here are registered ahead of the types that name them, so a new
 * derived component belongs below its base.
 */
#include "scene/environment/EnvironmentTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "scene/doors/Door.h"
#include "scene/doors/DoorTween.h"
#include "scene/environment/DayCycleRenderTrigger.h"
#include "scene/environment/DayNightCycle.h"
#include "scene/environment/DayNightFXActive.h"
#include "scene/environment/DayNightFXColor.h"
#include "scene/environment/TreeAnimation.h"
#include "scene/environment/TreeTweenAnimation.h"
#include "scene/environment/WeatherView.h"

namespace bw {

void EnvironmentTypes::Register(engine::TypeRegistry& registry) {
    registry.Register<DayNightCycle>("Game.Scene.Environment.DayNightCycle").Base<engine::Component>();
    registry.Register<DayNightFXActive>("Game.Scene.Environment.DayNightFXActive").Base<engine::Component>();
    registry.Register<DayNightFXColor>("Game.Scene.Environment.DayNightFXColor").Base<engine::Component>();
    registry.Register<DayCycleRenderTrigger>("Game.Scene.Environment.DayCycleRenderTrigger")
        .Base<engine::Component>();
    registry.Register<WeatherView>("Game.Scene.Environment.WeatherView").Base<engine::Component>();
    registry.Register<TreeAnimation>("Game.Scene.Environment.TreeAnimation").Base<engine::Component>();
    registry.Register<TreeTweenAnimation>("Game.Scene.Environment.TreeTweenAnimation")
        .Base<engine::Component>();
    // The animator doors and the tweened doors share two names; the tweened ones are registered apart.
    registry.Register<Door>("Game.Scene.Doors.Door").Base<engine::Component>();
    // The base is Door rather than Component, matching the C++ inheritance.
    registry.Register<IsolationDoor>("Game.Scene.Doors.IsolationDoor").Base<Door>();
    // DoorTween has pure virtual tween makers, so it cannot be created by itself; it stands here
    // as the base of the three door types that follow.
    registry.Register<DoorTween>("Game.Scene.Doors.DoorTween").Base<engine::Component>();
    registry.Register<Barrier>("Game.Scene.Doors.Barrier").Base<DoorTween>();
    registry.Register<TweenDoor>("Game.Scene.Doors.TweenDoor").Base<DoorTween>();
    registry.Register<DoubleDoor>("Game.Scene.Doors.DoubleDoor").Base<DoorTween>();
    // Its direct base is TweenDoor, whose fields it also visits before those of its rule. The name
    // carries the Tween prefix because IsolationDoor is already taken by the animator door.
    registry.Register<TweenIsolationDoor>("Game.Scene.Doors.TweenIsolationDoor").Base<TweenDoor>();
}

}  // namespace bw
