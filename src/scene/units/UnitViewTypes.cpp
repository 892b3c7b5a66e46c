/*
 * Describes the scene's unit classes to the type registry, so each gets a dotted text name and a
 * base type. The entries fall into components, actor filters and animation resolvers, told apart
 * by the base they name. A second step adds four of the views to the injectable kinds, and two
 * further registrars then receive the same registry. The code runs straight through with no
 * branches and keeps no state of its own.
 */
#include "scene/units/UnitViewTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "scene/InjectableKinds.h"
#include "scene/units/BodyFacing.h"
#include "scene/units/CharacterTypes.h"
#include "scene/units/ExtraPatientDischargingEvent.h"
#include "scene/units/FatalUnitsRemovalView.h"
#include "scene/units/Fightable.h"
#include "scene/units/GuestParticlesController.h"
#include "scene/units/HomeModuleParams.h"
#include "scene/units/InteractableUnit.h"
#include "scene/units/InteractionUnitParamEffects.h"
#include "scene/units/Isolator.h"
#include "scene/units/LocomotionByTraitAnimations.h"
#include "scene/units/ModuleAreaUnitEffects.h"
#include "scene/units/UnitAnimatorController.h"
#include "scene/units/UnitClickable.h"
#include "scene/units/UnitFilters.h"
#include "scene/units/UnitResolvers.h"
#include "scene/units/UnitSelection.h"
#include "scene/units/UnitTemplateByAnimation.h"
#include "scene/units/UnitView.h"
#include "scene/units/UnitsDeliveryView.h"
#include "scene/units/UnitsDeliveryViewBase.h"
#include "scene/units/UnitsView.h"
#include "scene/units/VisitingView.h"
#include "scene/units/graphs/UnitGraphTypes.h"

namespace bw {

// The text names are plain literals that the compiler never compares with the class names.
// Renaming a class therefore leaves its registered name as it was, and a mistyped name still
// builds.
void UnitViewTypes::Register(engine::TypeRegistry& registry) {
    registry.Register<UnitsView>("Game.Scene.Units.UnitsView").Base<engine::Component>();
    registry.Register<BodyFacing>("Game.Scene.Units.BodyFacing").Base<engine::Component>();
    // The entry is passed on instead of being finished here, so the verbs that UnitGraphTypes adds
    // belong to this same UnitView entry.
    UnitGraphTypes::AddVerbs(
        registry.Register<UnitView>("Game.Scene.Units.UnitView").Base<engine::Component>());
    registry.Register<UnitAnimatorController>("Game.Scene.Units.UnitAnimatorController")
        .Base<engine::Component>();
    registry.Register<InteractableUnit>("Game.Scene.Units.InteractableUnit").Base<engine::Component>();
    registry.Register<Fightable>("Game.Scene.Units.Fightable").Base<engine::Component>();
    registry.Register<UnitClickable>("Game.Scene.Units.UnitClickable").Base<engine::Component>();
    registry.Register<UnitSelection>("Game.Scene.Units.UnitSelection").Base<engine::Component>();
    registry.Register<UnitTemplateByAnimation>("Game.Scene.Units.UnitTemplateByAnimation")
        .Base<engine::Component>();
    registry.Register<ExtraPatientDischargingEvent>("Game.Scene.Units.ExtraPatientDischargingEvent")
        .Base<engine::Component>();
    registry.Register<InteractionUnitParamEffects>("Game.Scene.Units.InteractionUnitParamEffects")
        .Base<engine::Component>();
    registry.Register<ModuleAreaUnitEffects>("Game.Scene.Units.ModuleAreaUnitEffects")
        .Base<engine::Component>();
    registry.Register<HomeModuleParamsAffected>("Game.Scene.Units.HomeModuleParamsAffected")
        .Base<engine::Component>();
    registry.Register<HomeModuleParamsInfluencer>("Game.Scene.Units.HomeModuleParamsInfluencer")
        .Base<engine::Component>();
    // This base is entered ahead of the three views that name it below. SetArrivalAnimated is
    // bound here once, on the class that the three share, and not repeated in their entries.
    registry.Register<UnitsDeliveryViewBase>("Game.Scene.Units.UnitsDeliveryViewBase")
        .Base<engine::Component>()
        .Method("SetArrivalAnimated", &UnitsDeliveryViewBase::SetArrivalAnimated);
    // The vehicle views name UnitsDeliveryViewBase as their base and reach engine::Component
    // through it. Naming the component directly would drop the shared base from their entries.
    registry.Register<UnitsDeliveryView>("Game.Scene.Units.UnitsDeliveryView").Base<UnitsDeliveryViewBase>();
    registry.Register<VisitingView>("Game.Scene.Units.VisitingView").Base<UnitsDeliveryViewBase>();
    registry.Register<FatalUnitsRemovalView>("Game.Scene.Units.FatalUnitsRemovalView")
        .Base<UnitsDeliveryViewBase>();
    registry.Register<Isolator>("Game.Scene.Units.Isolator").Base<engine::Component>();
    registry.Register<GuestParticlesController>("Game.Scene.Units.GuestParticlesController")
        .Base<engine::Component>();
    // From here to SelfFilter the entries are filters: their base is IActorFilter, not the
    // component type.
    registry.Register<UnitWithId>("Game.Scene.Units.UnitWithId").Base<IActorFilter>();
    registry.Register<UnitFromGroup>("Game.Scene.Units.UnitFromGroup").Base<IActorFilter>();
    registry.Register<UnitWithProfile>("Game.Scene.Units.UnitWithProfile").Base<IActorFilter>();
    registry.Register<UnitWithTait>("Game.Scene.Units.UnitWithTait").Base<IActorFilter>();
    registry.Register<IntentFilter>("Game.Scene.Units.IntentFilter").Base<IActorFilter>();
    registry.Register<SelfFilter>("Game.Scene.Units.SelfFilter").Base<IActorFilter>();
    // The four resolvers likewise share one base, IAnimationResolver, two for traits and two for
    // intents.
    registry.Register<TraitResolver>("Game.Scene.Units.TraitResolver").Base<IAnimationResolver>();
    registry.Register<TraitAnimationResolver>("Game.Scene.Units.TraitAnimationResolver")
        .Base<IAnimationResolver>();
    registry.Register<IntentResolver>("Game.Scene.Units.IntentResolver").Base<IAnimationResolver>();
    registry.Register<IntentAnimationResolver>("Game.Scene.Units.IntentAnimationResolver")
        .Base<IAnimationResolver>();
    registry.Register<LocomotionByTraitAnimations>("Game.Scene.Units.LocomotionByTraitAnimations")
        .Base<engine::Component>();

    InjectableKinds::Add<UnitsView>();
    // Unlike UnitsView above, these three also name UnitsDeliveryViewBase, the same base as in
    // their registry entries. A change of base has to be made in both places.
    InjectableKinds::Add<UnitsDeliveryView, UnitsDeliveryViewBase>();
    InjectableKinds::Add<VisitingView, UnitsDeliveryViewBase>();
    InjectableKinds::Add<FatalUnitsRemovalView, UnitsDeliveryViewBase>();
    // UnitGraphTypes is called a second time, now with the registry itself; the earlier call only
    // extended the UnitView entry.
    UnitGraphTypes::Register(registry);
    CharacterTypes::Register(registry);
}

}  // namespace bw
