#include "scene/units/UnitViewTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "scene/InjectableKinds.h"
#include "scene/units/InteractableUnit.h"
#include "scene/units/UnitAnimatorController.h"
#include "scene/units/UnitClickable.h"
#include "scene/units/UnitFilters.h"
#include "scene/units/UnitSelection.h"
#include "scene/units/UnitTemplateByAnimation.h"
#include "scene/units/UnitView.h"
#include "scene/units/UnitsView.h"
#include "scene/units/graphs/UnitGraphTypes.h"

namespace bw {

void UnitViewTypes::Register(engine::TypeRegistry& registry) {
    registry.Register<UnitsView>("Game.Scene.Units.UnitsView").Base<engine::Component>();
    UnitGraphTypes::AddVerbs(
        registry.Register<UnitView>("Game.Scene.Units.UnitView").Base<engine::Component>());
    registry.Register<UnitAnimatorController>("Game.Scene.Units.UnitAnimatorController")
        .Base<engine::Component>();
    registry.Register<InteractableUnit>("Game.Scene.Units.InteractableUnit").Base<engine::Component>();
    registry.Register<UnitClickable>("Game.Scene.Units.UnitClickable").Base<engine::Component>();
    registry.Register<UnitSelection>("Game.Scene.Units.UnitSelection").Base<engine::Component>();
    registry.Register<UnitTemplateByAnimation>("Game.Scene.Units.UnitTemplateByAnimation")
        .Base<engine::Component>();
    registry.Register<UnitWithId>("Game.Scene.Units.UnitWithId").Base<IActorFilter>();
    registry.Register<UnitFromGroup>("Game.Scene.Units.UnitFromGroup").Base<IActorFilter>();

    InjectableKinds::Add<UnitsView>();
    UnitGraphTypes::Register(registry);
}

}  // namespace bw
