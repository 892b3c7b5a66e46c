/*
 * Registers the mini-game's component types under their names, with the methods that can be called
 * by name, then lists the kinds under which some of them are injected. The two halves serve
 * different lookups: the registry maps names to types and methods, while the kinds decide what
 * other components can resolve from the scene's container. A component that others resolve
 * therefore needs an entry in both halves.
 */
#include "minigame/MiniGameSceneTypes.h"

#include "minigame/CameraFollow.h"
#include "minigame/HypnotherapyPauseModal.h"
#include "minigame/HypnotherapyUIScope.h"
#include "minigame/InitiatorCameraSnake.h"
#include "minigame/InputController.h"
#include "minigame/InputStateManager.h"
#include "minigame/InteractableSpawnPoint.h"
#include "minigame/JoystickView.h"
#include "minigame/LevelView.h"
#include "minigame/LevelsFogSetting.h"
#include "minigame/LevelsView.h"
#include "minigame/UnitSpawnPoint.h"
#include "minigame/bars/HypnotherapyParamUI.h"
#include "minigame/bars/InteractableOverlay.h"
#include "minigame/bars/OverlaysUnits.h"
#include "minigame/bars/UnitOverlay.h"
#include "minigame/objects/InteractableView.h"
#include "minigame/objects/InteractablesView.h"
#include "minigame/objects/PortalView.h"
#include "minigame/objects/RewardControllerUI.h"
#include "minigame/objects/RewardView.h"
#include "minigame/objects/TrapView.h"
#include "minigame/screens/HypnotherapyGameOverModal.h"
#include "minigame/screens/HypnotherapyGameOverUI.h"
#include "minigame/screens/HypnotherapyRecoveryModal.h"
#include "minigame/screens/HypnotherapyWinModal.h"
#include "minigame/screens/HypnotherapyWinUI.h"
#include "minigame/units/AnimatorEvents.h"
#include "minigame/units/EnemyView.h"
#include "minigame/units/FlatBody.h"
#include "minigame/units/PlayerView.h"
#include "minigame/units/ProjectileView.h"
#include "minigame/units/RangeEnemyView.h"
#include "minigame/units/UnitRecovery.h"
#include "minigame/units/UnitsView.h"
#include "scene/InjectableKinds.h"

namespace bw::minigame {

// The registry is the caller's, but the kinds are added through static calls, so they are added
// again each time this runs.
void MiniGameSceneTypes::Register(engine::TypeRegistry& registry) {
    // Component is the base declared here, although the class itself derives from LifetimeScope.
    registry.Register<HypnotherapyUIScope>("Game.MiniGame.HypnotherapyUIScope").Base<engine::Component>();
    registry.Register<LevelsView>("Game.MiniGame.LevelsView").Base<engine::Component>();
    // Has no injectable kind below: the level is made at run time by LevelsView, which finds this
    // component on the copy's root and hands it out through its event.
    registry.Register<LevelView>("Game.MiniGame.LevelView").Base<engine::Component>();
    // Spawn points have no kind either; they are reached through the handles that LevelView holds.
    registry.Register<UnitSpawnPoint>("Game.MiniGame.UnitSpawnPoint").Base<engine::Component>();
    registry.Register<InteractableSpawnPoint>("Game.MiniGame.InteractableSpawnPoint")
        .Base<engine::Component>();
    // LevelFogData needs no entry of its own, being a plain struct visited through this
    // component's fields.
    registry.Register<LevelsFogSetting>("Game.MiniGame.LevelsFogSetting").Base<engine::Component>();
    registry.Register<InputController>("Game.MiniGame.InputController").Base<engine::Component>();
    registry.Register<InputStateManager>("Game.MiniGame.InputStateManager").Base<engine::Component>();
    registry.Register<JoystickView>("Game.MiniGame.JoystickView").Base<engine::Component>();
    registry.Register<CameraFollow>("Game.MiniGame.CameraFollow").Base<engine::Component>();
    // The string is what a scene event names. It is separate from the member pointer, so renaming
    // the C++ method alone leaves the string, and the events that use it, as they were.
    registry.Register<InitiatorCameraSnake>("Game.MiniGame.InitiatorCameraSnake")
        .Base<engine::Component>()
        .Method("Call", &InitiatorCameraSnake::Call);
    // Methods are bound per type, so the Exit of this screen stays apart from the Exit of the win
    // and game over screens.
    registry.Register<HypnotherapyPauseModal>("Game.MiniGame.HypnotherapyPauseModal")
        .Base<engine::Component>()
        .Method("Return", &HypnotherapyPauseModal::Return)
        .Method("Exit", &HypnotherapyPauseModal::Exit);
    registry.Register<UnitsView>("Game.MiniGame.UnitsView").Base<engine::Component>();
    registry.Register<PlayerView>("Game.MiniGame.PlayerView").Base<engine::Component>();
    registry.Register<EnemyView>("Game.MiniGame.EnemyView").Base<engine::Component>();
    // Declared with Component as its base, like EnemyView, so this entry tells the registry of no
    // relation between the two.
    registry.Register<RangeEnemyView>("Game.MiniGame.RangeEnemyView").Base<engine::Component>();
    registry.Register<ProjectileView>("Game.MiniGame.ProjectileView").Base<engine::Component>();
    registry.Register<TrapView>("Game.MiniGame.TrapView")
        .Base<engine::Component>()
        .Method("Enable", &TrapView::Enable);
    registry.Register<UnitRecovery>("Game.MiniGame.UnitRecovery").Base<engine::Component>();
    registry.Register<FlatBody>("Game.MiniGame.FlatBody").Base<engine::Component>();
    // Attack and CompleteAttack are separate entries, so the start and the end of an attack can be
    // signalled at different moments.
    registry.Register<AnimatorEvents>("Game.MiniGame.AnimatorEvents")
        .Base<engine::Component>()
        .Method("Attack", &AnimatorEvents::Attack)
        .Method("CompleteAttack", &AnimatorEvents::CompleteAttack)
        .Method("Interact", &AnimatorEvents::Interact);
    registry.Register<InteractablesView>("Game.MiniGame.InteractablesView").Base<engine::Component>();
    registry.Register<InteractableView>("Game.MiniGame.InteractableView").Base<engine::Component>();
    registry.Register<PortalView>("Game.MiniGame.PortalView").Base<engine::Component>();
    registry.Register<RewardControllerUI>("Game.MiniGame.RewardControllerUI").Base<engine::Component>();
    // The soft and hard rewards have a name each, so data can pick either one.
    registry.Register<SoftRewardView>("Game.MiniGame.SoftRewardView").Base<engine::Component>();
    registry.Register<HardRewardView>("Game.MiniGame.HardRewardView").Base<engine::Component>();
    registry.Register<HypnotherapyWinUI>("Game.MiniGame.HypnotherapyWinUI").Base<engine::Component>();
    registry.Register<HypnotherapyWinModal>("Game.MiniGame.HypnotherapyWinModal")
        .Base<engine::Component>()
        .Method("Exit", &HypnotherapyWinModal::Exit);
    registry.Register<HypnotherapyGameOverUI>("Game.MiniGame.HypnotherapyGameOverUI")
        .Base<engine::Component>();
    registry.Register<HypnotherapyGameOverModal>("Game.MiniGame.HypnotherapyGameOverModal")
        .Base<engine::Component>()
        .Method("Respawn", &HypnotherapyGameOverModal::Respawn)
        .Method("Exit", &HypnotherapyGameOverModal::Exit);
    // No method is listed, so this entry offers nothing to call by name, unlike the game over
    // screen above.
    registry.Register<HypnotherapyRecoveryModal>("Game.MiniGame.HypnotherapyRecoveryModal")
        .Base<engine::Component>();
    registry.Register<OverlaysUnits>("Game.MiniGame.OverlaysUnits").Base<engine::Component>();
    registry.Register<UnitOverlay>("Game.MiniGame.UnitOverlay").Base<engine::Component>();
    registry.Register<InteractableOverlay>("Game.MiniGame.InteractableOverlay").Base<engine::Component>();
    registry.Register<HypnotherapyParamUI>("Game.MiniGame.HypnotherapyParamUI").Base<engine::Component>();
    InjectableKinds::Add<LevelsView>();
    InjectableKinds::Add<RewardControllerUI>();
    // The second kind is what LevelView collects with ResolveAll. A spawner added without it would
    // not be waited for, and the navigation mesh could be built before its objects stand in the
    // level.
    InjectableKinds::Add<UnitsView, ILevelPopulation>();
    InjectableKinds::Add<InteractablesView, ILevelPopulation>();
    InjectableKinds::Add<LevelsFogSetting>();
    // JoystickView and InputStateManager resolve this kind; when they get none, the stick stays
    // hidden and screens do not pause the drag.
    InjectableKinds::Add<InputController>();
    // Resolved by InitiatorCameraSnake, whose Call has no effect without it.
    InjectableKinds::Add<CameraFollow>();
}

}  // namespace bw::minigame
