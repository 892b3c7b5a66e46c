/*
 * Files the classes of the profiles, intents and recovery in the type registry under fixed text
 * names. The assets are registered with engine::Asset as their base, the trait records and the
 * nodes of the selection tree by the interface they implement. The names are written by hand and
 * do not always match the C++ ones (OneTrait is filed as "Game.Data.Profiles.Traits.One"), so
 * renaming a class leaves its registered name unchanged.
 */
#include "data/profiles/ProfileTypes.h"

#include "data/profiles/IntentIds.h"
#include "data/profiles/ProfileIds.h"
#include "data/profiles/ProfilesInfo.h"
#include "data/profiles/RecoveryInfo.h"
#include "data/profiles/RecoveryMessage.h"
#include "data/profiles/RemoteProfilesRewardInfo.h"
#include "data/profiles/TraitIds.h"
#include "data/profiles/TraitInfo.h"
#include "data/profiles/TraitsEnumerator.h"

namespace bw {

void ProfileTypes::Register(engine::TypeRegistry& registry) {
    registry.Register<IntentId>("Game.Data.Intents.IntentId").Base<engine::Asset>();
    registry.Register<IntentIds>("Game.Data.Intents.IntentIds").Base<engine::Asset>();
    registry.Register<ProfileId>("Game.Data.Profiles.ProfileId").Base<engine::Asset>();
    registry.Register<ProfileIds>("Game.Data.Profiles.ProfileIds").Base<engine::Asset>();
    registry.Register<TraitId>("Game.Data.Profiles.TraitId").Base<engine::Asset>();
    registry.Register<TraitIds>("Game.Data.Profiles.TraitIds").Base<engine::Asset>();
    registry.Register<ProfilesInfo>("Game.Data.Profiles.ProfilesInfo").Base<engine::Asset>();
    registry.Register<RemoteProfilesRewardInfo>("Game.Data.Profiles.RemoteProfilesRewardInfo")
        .Base<engine::Asset>();
    registry.Register<RecoveryInfo>("Game.Data.Recovery.RecoveryInfo").Base<engine::Asset>();
    registry.Register<RecoveryMessage>("Game.Data.Recovery.RecoveryMessage").Base<engine::Asset>();
    // ProfilesInfo holds its traits as pointers to ITraitInfo, so one list can mix these three
    // kinds.
    registry.Register<TraitInfo>("Game.Data.Profiles.TraitInfo").Interface<ITraitInfo>();
    registry.Register<ChangeTraitInfo>("Game.Data.Profiles.ChangeTraitInfo").Interface<ITraitInfo>();
    registry.Register<PeriodicIntentTraitInfo>("Game.Data.Profiles.PeriodicIntentTraitInfo")
        .Interface<ITraitInfo>();
    // The trait tree of a CommonProfileInfo is held as a pointer to ITraitsEnumerator, so any of
    // these five can be its root.
    registry.Register<OneTrait>("Game.Data.Profiles.Traits.One").Interface<ITraitsEnumerator>();
    registry.Register<AllListedTraits>("Game.Data.Profiles.Traits.AllListed").Interface<ITraitsEnumerator>();
    registry.Register<AllTraits>("Game.Data.Profiles.Traits.All").Interface<ITraitsEnumerator>();
    registry.Register<AnyListedTraits>("Game.Data.Profiles.Traits.AnyListed").Interface<ITraitsEnumerator>();
    registry.Register<AnyTraits>("Game.Data.Profiles.Traits.Any").Interface<ITraitsEnumerator>();
}

}  // namespace bw
