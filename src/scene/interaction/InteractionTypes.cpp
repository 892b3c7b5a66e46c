/*
 * Fills the type registry with the classes of the interaction code, pairing every C++ type with a
 * string name and the base it can be used as. Register runs straight through without branches or
 * stored state, so the registry passed in is the sole thing it changes. The bases fall into four
 * kinds: actor filters, animation resolvers, a state behaviour and scene components. Scenes and
 * controller assets refer to these strings, so renaming a class leaves its string as it is.
 */
#include "scene/interaction/InteractionTypes.h"

#include "scene/interaction/ActionPath.h"
#include "scene/interaction/ActorFilters.h"
#include "scene/interaction/AnimationResolvers.h"
#include "scene/interaction/AnimatorStateTemporalObjectsActivator.h"
#include "scene/interaction/InteractableCart.h"
#include "scene/interaction/InteractablePlace.h"
#include "scene/interaction/Moveable.h"
#include "scene/interaction/TemplateByAnimation.h"

namespace bw {

void InteractionTypes::Register(engine::TypeRegistry& registry) {
    registry.Register<ActorNot>("Game.Scene.Interaction.ActorNot").Base<IActorFilter>();
    registry.Register<ActorAnd>("Game.Scene.Interaction.ActorAnd").Base<IActorFilter>();
    registry.Register<ActorOr>("Game.Scene.Interaction.ActorOr").Base<IActorFilter>();
    registry.Register<ActiveResolver>("Game.Scene.Interaction.ActiveResolver").Base<IAnimationResolver>();
    registry.Register<ProgressingResolver>("Game.Scene.Interaction.ProgressingResolver")
        .Base<IAnimationResolver>();
    registry.Register<AnimationResolver>("Game.Scene.Interaction.AnimationResolver")
        .Base<IAnimationResolver>();
    registry.Register<ActiveAnimationResolver>("Game.Scene.Interaction.ActiveAnimationResolver")
        .Base<IAnimationResolver>();
    registry.Register<ProgressingAnimationResolver>("Game.Scene.Interaction.ProgressingAnimationResolver")
        .Base<IAnimationResolver>();
    registry
        .Register<ProgressingThanActiveAnimationResolver>(
            "Game.Scene.Interaction.ProgressingThanActiveAnimationResolver")
        .Base<IAnimationResolver>();
    registry.Register<PriorityResolver>("Game.Scene.Interaction.PriorityResolver").Base<IAnimationResolver>();
    registry.Register<RandomAnimationResolver>("Game.Scene.Interaction.RandomAnimationResolver")
        .Base<IAnimationResolver>();
    // Registered under StateBehaviour because it belongs to an animator state, unlike the
    // resolvers above and the components below.
    registry
        .Register<AnimatorStateTemporalObjectsActivator>(
            "Game.Scene.Interaction.AnimatorStateTemporalObjectsActivator")
        .Base<engine::StateBehaviour>();
    // InteractablePlace and Moveable reach Component through the Interactable template, and it is
    // Component that they name as their base here.
    registry.Register<ActionPath>("Game.Scene.Interaction.ActionPath").Base<engine::Component>();
    registry.Register<InteractablePlace>("Game.Scene.Interaction.InteractablePlace")
        .Base<engine::Component>();
    registry.Register<Moveable>("Game.Scene.Interaction.Moveable").Base<engine::Component>();
    registry.Register<InteractableCart>("Game.Scene.Interaction.InteractableCart").Base<engine::Component>();
}

}  // namespace bw
