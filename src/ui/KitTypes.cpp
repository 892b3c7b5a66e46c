/*
 * Ties the C++ classes of the UI kit to the names under which content refers to them. Each
 * registration pairs one class with one string and states engine::Component as its base. The
 * string is a contract with the content and is independent of the class name: a class can be
 * renamed freely in C++, but another string here would leave content that uses the old one without
 * its type.
 */
#include "ui/KitTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/controls/HoldableButton.h"
#include "ui/controls/PreferenceToggle.h"
#include "ui/controls/ProgressBar.h"
#include "ui/controls/Switch.h"
#include "ui/effects/EffectWidgets.h"
#include "ui/effects/FrameRate.h"
#include "ui/effects/ObscureRect.h"
#include "ui/effects/RotationFromPosition.h"
#include "ui/layout/AspectRatioFitterSprite.h"
#include "ui/layout/CameraFieldOfView.h"
#include "ui/layout/CameraObservableAspect.h"
#include "ui/layout/RectNotchAdapter.h"
#include "ui/layout/RectSafeAreaAdapter.h"
#include "ui/layout/WorldAnchor.h"
#include "ui/utilities/BehaviourEvents.h"

namespace bw {

// A new kit component needs its header above and a line here, with a name that no other
// registration uses.
void KitTypes::Register(engine::TypeRegistry& registry) {
    registry.Register<RectNotchAdapter>("Game.UI.RectNotchAdapter").Base<engine::Component>();
    registry.Register<RectSafeAreaAdapter>("Game.UI.RectSafeAreaAdapter").Base<engine::Component>();
    registry.Register<AspectRatioFitterSprite>("Game.UI.AspectRatioFitterSprite").Base<engine::Component>();
    registry.Register<WorldAnchor>("Game.UI.WorldAnchor").Base<engine::Component>();
    registry.Register<CameraFieldOfView>("Game.UI.CameraFieldOfView").Base<engine::Component>();
    registry.Register<CameraObservableAspect>("Game.UI.CameraObservableAspect").Base<engine::Component>();
    registry.Register<HoldableButton>("Game.UI.HoldableButton").Base<engine::Component>();
    registry.Register<Switch>("Game.UI.Switch").Base<engine::Component>();
    registry.Register<ProgressBar>("Game.UI.ProgressBar").Base<engine::Component>();
    registry.Register<PreferenceToggle>("Game.UI.PreferenceToggle").Base<engine::Component>();
    registry.Register<ObscureRect>("Game.UI.ObscureRect").Base<engine::Component>();
    registry.Register<RotationFromPosition>("Game.UI.RotationFromPosition").Base<engine::Component>();
    registry.Register<FrameRate>("Game.UI.FrameRate").Base<engine::Component>();
    registry.Register<BehaviourEvents>("Game.UI.BehaviourEvents").Base<engine::Component>();
    // From here on the content name drops the Ui prefix of the class: UiRoundedRect is
    // "Game.UI.RoundedRect", and UiButtonPlus is "Game.UI.ButtonPlus". Content has to be written
    // with the short form.
    registry.Register<UiRoundedRect>("Game.UI.RoundedRect").Base<engine::Component>();
    registry.Register<UiAdvancedOutline>("Game.UI.AdvancedOutline").Base<engine::Component>();
    registry.Register<UiGradient>("Game.UI.Gradient").Base<engine::Component>();
    registry.Register<UiButtonPlus>("Game.UI.ButtonPlus").Base<engine::Component>();
    registry.Register<UiTogglePlus>("Game.UI.TogglePlus").Base<engine::Component>();
}

}  // namespace bw
