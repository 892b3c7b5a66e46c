/*
 * Enters the mini-game's screen and card components in a type registry, each under a fixed name
 * and with the engine's component as its base.
 */
#include "ui/minigame/MiniGameScreensTypes.h"

#include "ui/minigame/FakeLevelInfoPanel.h"
#include "ui/minigame/HypnotherapyModal.h"
#include "ui/minigame/LevelInfoPanel.h"
#include "ui/minigame/LevelModal.h"
#include "ui/minigame/LevelsModal.h"

namespace bw::minigame {

// The names are written out as strings, so renaming a C++ class does not change the name it is
// registered under.
void MiniGameScreensTypes::Register(engine::TypeRegistry& registry) {
    registry.Register<HypnotherapyModal>("Game.UI.MiniGame.HypnotherapyModal").Base<engine::Component>();
    registry.Register<LevelsModal>("Game.UI.MiniGame.LevelsModal").Base<engine::Component>();
    registry.Register<LevelInfoPanel>("Game.UI.MiniGame.LevelInfoPanel").Base<engine::Component>();
    registry.Register<FakeLevelInfoPanel>("Game.UI.MiniGame.FakeLevelInfoPanel").Base<engine::Component>();
    registry.Register<LevelModal>("Game.UI.MiniGame.LevelModal").Base<engine::Component>();
}

}  // namespace bw::minigame
