#include "framework/SceneUtilityTypes.h"

#include "framework/DelayedInvoke.h"
#include "framework/DisplayInitializer.h"
#include "framework/RandomSpriteImage.h"
#include "framework/RotationToDirection.h"
#include "framework/UIInvariantScale.h"
#include "framework/UIInvariantScaleOnStart.h"
#include "framework/localization/LocalizeText.h"

namespace bw {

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
