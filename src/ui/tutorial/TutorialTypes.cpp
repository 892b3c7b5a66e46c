#include "ui/tutorial/TutorialTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "ui/tutorial/AreaModal.h"
#include "ui/tutorial/Build.h"
#include "ui/tutorial/CutsceneModal.h"
#include "ui/tutorial/Finger.h"
#include "ui/tutorial/Hire.h"
#include "ui/tutorial/Registration.h"
#include "ui/tutorial/Scenarios.h"
#include "ui/tutorial/TutorialSpeechModal.h"
#include "ui/tutorial/Upgrade.h"

namespace bw {

void TutorialTypes::Register(engine::TypeRegistry& registry) {
    registry.Register<Scenarios>("Game.Tutorial.Scenarios").Base<engine::Asset>();
    registry.Register<Scenario>("Game.Tutorial.Scenario").Base<engine::Asset>();
    registry.Register<Build>("Game.Tutorial.Build").Base<Scenario>();
    registry.Register<Upgrade>("Game.Tutorial.Upgrade").Base<Scenario>();
    registry.Register<Registration>("Game.Tutorial.Registration").Base<Scenario>();
    registry.Register<Hire>("Game.Tutorial.Hire").Base<Scenario>();
    registry.Register<TutorialSpeechModal>("Game.Tutorial.TutorialSpeechModal").Base<engine::Component>();
    registry.Register<AreaModal>("Game.Tutorial.AreaModal").Base<engine::Component>();
    registry.Register<CutsceneModal>("Game.Tutorial.CutsceneModal").Base<engine::Component>();
    registry.Register<Finger>("Game.Tutorial.Finger").Base<engine::Component>();
}

}  // namespace bw
