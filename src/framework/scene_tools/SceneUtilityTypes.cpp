/*
 * Enters the scene tools in a type registry, each under a fixed name and with Component as its
 * base. The names are independent of the C++ class names and namespaces.
 */
#include "framework/scene_tools/SceneUtilityTypes.h"

#include "framework/localization/LocalizeText.h"
#include "framework/scene_tools/DelayedInvoke.h"
#include "framework/scene_tools/DisplayInitializer.h"
#include "framework/scene_tools/RandomSpriteImage.h"
#include "framework/scene_tools/RotationToDirection.h"
#include "framework/scene_tools/UIInvariantScale.h"
#include "framework/scene_tools/UIInvariantScaleOnStart.h"

namespace bw {

// Scenes and templates refer to the tools by these strings, so a class may be renamed but its
// string may not change without breaking them. A new tool needs its own line here;
// DebugBoundingBox is not in this list, as it has a Register of its own.
void SceneUtilityTypes::Register(engine::TypeRegistry& registry) {
    registry.Register<DisplayInitializer>("Core.DisplayInitializer").Base<engine::Component>();
    registry.Register<DelayedInvoke>("Core.DelayedInvoke").Base<engine::Component>();
    registry.Register<RandomSpriteImage>("Core.UI.RandomSpriteImage").Base<engine::Component>();
    registry.Register<RotationToDirection>("Core.RotationToDirection").Base<engine::Component>();
    registry.Register<UIInvariantScale>("Core.UI.UIInvariantScale").Base<engine::Component>();
    registry.Register<UIInvariantScaleOnStart>("Core.UI.UIInvariantScaleOnStart").Base<engine::Component>();
    registry.Register<LocalizeWorldText>("Core.Localization.LocalizeWorldText").Base<engine::Component>();
}

}  // namespace bw
