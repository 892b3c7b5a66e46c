#include "scene/modules/ModuleInteractionTypes.h"

#include "scene/modules/ConstructableModule.h"
#include "scene/modules/QueueView.h"
#include "scene/modules/UsableModule.h"
#include "scene/modules/UsageCounter.h"

namespace bw {

void ModuleInteractionTypes::Register(engine::TypeRegistry& registry) {
    registry.Register<UsableModule>("Game.Scene.Modules.UsableModule").Base<engine::Component>();
    registry.Register<QueueView>("Game.Scene.Modules.QueueView").Base<engine::Component>();
    registry.Register<UsageCounter>("Game.Scene.Modules.UsageCounter").Base<engine::Component>();
    registry.Register<ConstructableModule>("Game.Scene.Modules.ConstructableModule")
        .Base<engine::Component>();
    registry.Register<ModuleConstructionView>("Game.Scene.Modules.ModuleConstructionView")
        .Base<engine::Component>();
}

}  // namespace bw
