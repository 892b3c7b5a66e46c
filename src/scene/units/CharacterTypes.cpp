/*
 * Registers the skin and character types under full names, each with its base type.
 */
#include "scene/units/CharacterTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "scene/units/DirectorAnimatorController.h"
#include "scene/units/DogView.h"
#include "scene/units/ManagersView.h"
#include "scene/units/SkinPreset.h"
#include "scene/units/SkinView.h"
#include "scene/units/WanderingCharacter.h"

namespace bw {

void CharacterTypes::Register(engine::TypeRegistry& registry) {
    // The two skin details have the ISkinDetail interface as their base, not the component class.
    // The name is a plain string, independent of the C++ namespace, so renaming a class does not
    // change it.
    registry.Register<SkinSceneObject>("Game.Scene.Units.SkinSceneObject").Base<ISkinDetail>();
    registry.Register<SkinSkinnedMesh>("Game.Scene.Units.SkinSkinnedMesh").Base<ISkinDetail>();
    registry.Register<SkinView>("Game.Scene.Units.SkinView").Base<engine::Component>();
    registry.Register<ManagersView>("Game.Scene.Units.ManagersView").Base<engine::Component>();
    registry.Register<WanderingCharacter>("Game.Scene.Units.WanderingCharacter").Base<engine::Component>();
    // The manager and the dog name WanderingCharacter as their base, which is registered just
    // before them.
    registry.Register<ManagerView>("Game.Scene.Units.ManagerView").Base<WanderingCharacter>();
    registry.Register<DogView>("Game.Scene.Units.DogView").Base<WanderingCharacter>();
    registry.Register<DirectorAnimatorController>("Game.Scene.Units.DirectorAnimatorController")
        .Base<engine::Component>();
}

}  // namespace bw
