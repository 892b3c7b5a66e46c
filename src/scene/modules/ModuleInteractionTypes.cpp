/*
 * Ties each module component class to the text name that scenes use for it, together with its base
 * type and, for the particle view, the methods that scene events may call. It keeps no state of
 * its own: a single pass over the given registry does all the work. The names are plain strings
 * independent of the C++ namespace, so renaming a class does not touch scenes, while changing a
 * string here breaks the scenes that use it.
 */
#include "scene/modules/ModuleInteractionTypes.h"

#include "scene/modules/ActorAnimationParam.h"
#include "scene/modules/AdditionRuinElementView.h"
#include "scene/modules/ConstructableModule.h"
#include "scene/modules/ItemConsumer.h"
#include "scene/modules/ItemDistributor.h"
#include "scene/modules/ItemProducer.h"
#include "scene/modules/LockedModule.h"
#include "scene/modules/ModuleAnimatorController.h"
#include "scene/modules/ModuleLevelEffectView.h"
#include "scene/modules/ModuleLevelParticleView.h"
#include "scene/modules/ModuleLockView.h"
#include "scene/modules/ModuleParamsEffector.h"
#include "scene/modules/ModuleResearchView.h"
#include "scene/modules/ModuleVacantView.h"
#include "scene/modules/ModuleViewRemoteBalance.h"
#include "scene/modules/PremiumModuleSaver.h"
#include "scene/modules/QueueView.h"
#include "scene/modules/ResearchableModule.h"
#include "scene/modules/UpgradableModule.h"
#include "scene/modules/UsableModule.h"
#include "scene/modules/UsageCounter.h"

namespace bw {

// A new component needs its own entry here before a scene can name it. The template argument is
// the real C++ class and the string its scene name, and nothing at compile time checks that the
// two agree.
void ModuleInteractionTypes::Register(engine::TypeRegistry& registry) {
    registry.Register<UsableModule>("Game.Scene.Modules.UsableModule").Base<engine::Component>();
    registry.Register<QueueView>("Game.Scene.Modules.QueueView").Base<engine::Component>();
    registry.Register<UsageCounter>("Game.Scene.Modules.UsageCounter").Base<engine::Component>();
    registry.Register<ConstructableModule>("Game.Scene.Modules.ConstructableModule")
        .Base<engine::Component>();
    // This class has no header of its own name among the includes above; it comes in with another
    // one.
    registry.Register<ModuleConstructionView>("Game.Scene.Modules.ModuleConstructionView")
        .Base<engine::Component>();
    // Items made, handed out and used up.
    registry.Register<ItemProducer>("Game.Scene.Modules.ItemProducer").Base<UsableModule>();
    // The base given is the direct parent, so the chain runs FoodProducer, ItemProducer,
    // UsableModule, Component. Naming Component here would lose the two steps between.
    registry.Register<FoodProducer>("Game.Scene.Modules.FoodProducer").Base<ItemProducer>();
    registry.Register<ItemDistributor>("Game.Scene.Modules.ItemDistributor").Base<engine::Component>();
    registry.Register<FoodDistributor>("Game.Scene.Modules.FoodDistributor").Base<ItemDistributor>();
    registry.Register<ItemConsumer>("Game.Scene.Modules.ItemConsumer").Base<engine::Component>();
    registry.Register<FoodConsumer>("Game.Scene.Modules.FoodConsumer").Base<ItemConsumer>();
    // Params and looks that follow what actors do.
    registry.Register<ActorAnimationParam>("Game.Scene.Modules.ActorAnimationParam")
        .Base<engine::Component>();
    registry.Register<ModuleParamsEffector>("Game.Scene.Modules.ModuleParamsEffector")
        .Base<engine::Component>();
    registry.Register<ModuleAnimatorController>("Game.Scene.Modules.ModuleAnimatorController")
        .Base<engine::Component>();
    // What the player buys and what locks it.
    registry.Register<UpgradableModule>("Game.Scene.Modules.UpgradableModule").Base<engine::Component>();
    registry.Register<ModuleVacantView>("Game.Scene.Modules.ModuleVacantView").Base<engine::Component>();
    registry.Register<LockedModule>("Game.Scene.Modules.LockedModule").Base<engine::Component>();
    // Only the component base is named; the injection and tap interfaces the class also implements
    // are not part of its entry.
    registry.Register<ModuleLockView>("Game.Scene.Modules.ModuleLockView").Base<engine::Component>();
    registry.Register<ResearchableModule>("Game.Scene.Modules.ResearchableModule").Base<engine::Component>();
    registry.Register<ModuleResearchView>("Game.Scene.Modules.ModuleResearchView").Base<engine::Component>();
    registry.Register<PremiumModuleSaver>("Game.Scene.Modules.PremiumModuleSaver").Base<engine::Component>();
    registry.Register<ModuleViewRemoteBalance>("Game.Scene.Modules.ModuleViewRemoteBalance")
        .Base<engine::Component>();
    // Looks of levels and ownership; the particles' plays are what scene events call.
    registry.Register<ModuleLevelEffectView>("Game.Scene.Modules.ModuleLevelEffectView")
        .Base<engine::Component>();
    registry.Register<AdditionRuinElementView>("Game.Scene.Modules.AdditionRuinElementView")
        .Base<engine::Component>();
    // The two methods are registered by text as well, so renaming one in C++ must leave its string
    // as it is. Both take no arguments and return nothing.
    registry.Register<ModuleLevelParticleView>("Game.Scene.Modules.ModuleLevelParticleView")
        .Base<engine::Component>()
        .Method("BuyParticlePlay", &ModuleLevelParticleView::BuyParticlePlay)
        .Method("UpgradeParticlePlay", &ModuleLevelParticleView::UpgradeParticlePlay);
}

}  // namespace bw
