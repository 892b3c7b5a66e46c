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
#include "scene/InjectableKinds.h"

namespace bw::minigame {

void MiniGameSceneTypes::Register(engine::TypeRegistry& registry) {
    registry.Register<HypnotherapyUIScope>("Game.MiniGame.HypnotherapyUIScope").Base<engine::Component>();
    registry.Register<LevelsView>("Game.MiniGame.LevelsView").Base<engine::Component>();
    registry.Register<LevelView>("Game.MiniGame.LevelView").Base<engine::Component>();
    registry.Register<UnitSpawnPoint>("Game.MiniGame.UnitSpawnPoint").Base<engine::Component>();
    registry.Register<InteractableSpawnPoint>("Game.MiniGame.InteractableSpawnPoint")
        .Base<engine::Component>();
    registry.Register<LevelsFogSetting>("Game.MiniGame.LevelsFogSetting").Base<engine::Component>();
    registry.Register<InputController>("Game.MiniGame.InputController").Base<engine::Component>();
    registry.Register<InputStateManager>("Game.MiniGame.InputStateManager").Base<engine::Component>();
    registry.Register<JoystickView>("Game.MiniGame.JoystickView").Base<engine::Component>();
    registry.Register<CameraFollow>("Game.MiniGame.CameraFollow").Base<engine::Component>();
    registry.Register<InitiatorCameraSnake>("Game.MiniGame.InitiatorCameraSnake")
        .Base<engine::Component>()
        .Method("Call", &InitiatorCameraSnake::Call);
    registry.Register<HypnotherapyPauseModal>("Game.MiniGame.HypnotherapyPauseModal")
        .Base<engine::Component>()
        .Method("Return", &HypnotherapyPauseModal::Return)
        .Method("Exit", &HypnotherapyPauseModal::Exit);
    InjectableKinds::Add<LevelsView>();
    InjectableKinds::Add<LevelsFogSetting>();
    InjectableKinds::Add<InputController>();
    InjectableKinds::Add<CameraFollow>();
}

}  // namespace bw::minigame
