/*
 * Fills the type registry with the scene components, each under a text name and with its base
 * class, and then tells InjectableKinds which of them can be injected. The names are what scene
 * content refers to, so renaming a C++ class is harmless as long as its string stays, while
 * changing a string breaks the content that uses it. Units and environment add their own types
 * through the two calls at the end.
 */
#include "scene/SceneTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "scene/BonusView.h"
#include "scene/CameraController.h"
#include "scene/CameraMoveArea.h"
#include "scene/CartView.h"
#include "scene/DayCycleRendererController.h"
#include "scene/GarbageItemView.h"
#include "scene/GarbageView.h"
#include "scene/Highlight.h"
#include "scene/InjectableKinds.h"
#include "scene/LoadingGate.h"
#include "scene/LoadingScreen.h"
#include "scene/LocationLoader.h"
#include "scene/LocationView.h"
#include "scene/LocationViewScope.h"
#include "scene/ModuleArea.h"
#include "scene/ModuleLevelView.h"
#include "scene/ModuleParamsContainer.h"
#include "scene/ModuleView.h"
#include "scene/ParamsContainer.h"
#include "scene/ResearchesButton.h"
#include "scene/ScaleTween.h"
#include "scene/StyleView.h"
#include "scene/environment/EnvironmentTypes.h"
#include "scene/units/UnitViewTypes.h"

namespace bw {

void SceneTypes::Register(engine::TypeRegistry& registry) {
    registry.Register<LocationLoader>("Game.Scene.LocationLoader").Base<engine::Component>();
    registry.Register<LoadingGate>("Game.Scene.LoadingGate").Base<engine::Component>();
    registry.Register<LoadingScreen>("Game.Scene.LoadingScreen").Base<engine::Component>();
    registry.Register<LocationViewScope>("Game.Scene.LocationViewScope").Base<engine::Component>();
    registry.Register<LocationView>("Game.Scene.LocationView").Base<engine::Component>();
    // The name comes from the class's own constant, so the string is changed there and not here.
    registry.Register<DayCycleRendererController>(DayCycleRendererController::TypeName)
        .Base<engine::Component>();
    // Besides its base, the view is registered under its bounds and tap interfaces. Inheriting an
    // interface in C++ does not list it here; each one has to be named.
    registry.Register<ModuleView>("Game.Scene.Modules.ModuleView")
        .Base<engine::Component>()
        .Interface<IBounded>()
        .Interface<engine::ITapHandler>();
    registry.Register<ModuleArea>("Game.Scene.Modules.ModuleArea").Base<engine::Component>();
    registry.Register<ModuleLevelView>("Game.Scene.Modules.ModuleLevelView").Base<engine::Component>();
    // Shares its interface with ParamsContainer below: this one derives its params from the
    // module's configuration, the other returns a list set in the scene.
    registry.Register<ModuleParamsContainer>("Game.Scene.Modules.ModuleParamsContainer")
        .Base<engine::Component>()
        .Interface<IParamIdsContainer>();
    registry.Register<ParamsContainer>("Game.Scene.ParamsContainer")
        .Base<engine::Component>()
        .Interface<IParamIdsContainer>();
    registry.Register<CameraController>("Game.Scene.CameraController").Base<engine::Component>();
    registry.Register<CameraMoveArea>("Game.Scene.CameraMoveArea").Base<engine::Component>();
    registry.Register<ScaleTween>("Game.Scene.ScaleTween").Base<engine::Component>();
    registry.Register<CartsView>("Game.Scene.CartsView").Base<engine::Component>();
    registry.Register<CartView>("Game.Scene.CartView").Base<engine::Component>();
    registry.Register<GarbageView>("Game.Scene.Garbage.GarbageView").Base<engine::Component>();
    registry.Register<GarbageItemView>("Game.Scene.Garbage.GarbageItemView").Base<engine::Component>();
    registry.Register<BonusView>("Game.Scene.BonusView").Base<engine::Component>();
    registry.Register<StyleView>("Game.Scene.StyleView").Base<engine::Component>();
    registry.Register<ResearchesButton>("Game.Scene.ResearchesButton").Base<engine::Component>();
    registry.Register<Highlight>("Game.Scene.Highlight").Base<engine::Component>();

    // These calls take no registry, so they are separate from the registrations above: a new
    // component that must be injectable needs an entry in both places.
    InjectableKinds::Add<LocationView>();
    InjectableKinds::Add<CameraController>();
    InjectableKinds::Add<GarbageView>();
    InjectableKinds::Add<CartsView>();
    // Names the same two interfaces as the view's registration above, so a change to one list
    // calls for a look at the other.
    InjectableKinds::Add<ModuleView, IBounded, engine::ITapHandler>();
    UnitViewTypes::Register(registry);
    EnvironmentTypes::Register(registry);
}

}  // namespace bw
