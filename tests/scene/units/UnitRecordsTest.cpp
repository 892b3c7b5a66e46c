/*
 * Checks how a unit's profile, traits and intents decide which place activities admit it, which
 * animation clips its resolvers yield and which clips its locomotion plays. The fixture builds the
 * profile and intent controllers and registers them in the scene's scope, from which filters,
 * resolvers and locomotion components are injected. A test starts the scene, fixes a patient's
 * traits, sometimes wishes an intent, and then asks a record about the patient and about a staff
 * member. The controllers are shared by everything in a test, so a wish or trait change shows in
 * each record injected from that scope. Wishes run out after a few steps, so frames passed between
 * a wish and a check matter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/remote/RemoteBalanceKeysInfo.h"
#include "data/profiles/IntentIds.h"
#include "data/profiles/ProfileIds.h"
#include "data/profiles/ProfileTypes.h"
#include "data/profiles/ProfilesInfo.h"
#include "data/profiles/TraitIds.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Template.h"
#include "engine/log/ScopedCapture.h"
#include "engine/reflect/JsonReader.h"
#include "framework/managers/CoupleFactory.h"
#include "logic/profiles/IntentsController.h"
#include "logic/profiles/ProfilesController.h"
#include "logic/profiles/TraitControllers.h"
#include "scene/AnimationMocks.h"
#include "scene/interaction/AnimationResolverExtensions.h"
#include "scene/interaction/InteractablePlace.h"
#include "scene/interaction/InteractionTypes.h"
#include "scene/units/InteractableUnit.h"
#include "scene/units/LocomotionByTraitAnimations.h"
#include "scene/units/UnitAnimatorController.h"
#include "scene/units/UnitBodiesFixture.h"
#include "scene/units/UnitFilters.h"
#include "scene/units/UnitResolvers.h"

namespace bw::test {
namespace {

// A name that is not found fails the test without stopping it, since EXPECT does not return; the
// caller goes on with the pointer as TryGet left it. The two lookups below work the same way.
const ProfileId* ProfileOf(const char* name) {
    const ProfileId* id = nullptr;
    EXPECT_TRUE(ProfileIds::TryGet(name, id)) << name;
    return id;
}
const TraitId* TraitOf(const char* name) {
    const TraitId* id = nullptr;
    EXPECT_TRUE(TraitIds::TryGet(name, id)) << name;
    return id;
}
const IntentId* IntentOf(const char* name) {
    const IntentId* id = nullptr;
    EXPECT_TRUE(IntentIds::TryGet(name, id)) << name;
    return id;
}

// The town with the patients' profiles: every patient is Calm (Quiet, and Pace or Loud); staff have no
// profile. The scene's scope holds the profiles and the intents of the town.
class UnitRecords : public UnitBodiesFixture {
protected:
    // Member initialisers run before this body, so `profiles` already exists here. Calm is allowed
    // before the test adds its first patient.
    UnitRecords() { profiles->AllowProfile(ProfileOf("Calm"), true); }

    // Dereferences both controllers, so it can run only once the fixture is fully constructed; a
    // call from the base class's constructor would not reach this override.
    void RegisterScene(engine::ContainerBuilder& builder) override {
        builder.RegisterInstance(*profiles);
        builder.RegisterInstance(*intents);
    }

    // A staff member's body.
    UnitView& Chef() {
        // The unit is added first and its body looked up through the view. The body is then
        // spawned by hand at a fixed spot, with a frame before and one after.
        UnitController* unit = units->Add(Unit("Chef"), true);
        UnitView* body = nullptr;
        EXPECT_TRUE(unit && unitsView->TryGet(*unit, body));
        Frame();
        EXPECT_TRUE(body && body->TrySpawn({3, 0, 3}));
        Frame();
        return *body;
    }
    // Goes from the body to its unit and asks the controller for that unit's profile. Only
    // patients may be passed: staff have none, so the lookup would fail.
    ProfileController& ProfileOfBody(UnitView& body) {
        ProfileController* profile = nullptr;
        EXPECT_TRUE(profiles->TryGet(*body.Unit(), profile));
        return *profile;
    }
    // Gives the patient exactly these traits. A drawn Pace may have wished a walk as the patient arrived
    // (its clock starts at a random point of its period); the frames after let that wish run out, so that
    // only the test's own wishes are pending.
    void SetTraits(UnitView& body, const std::vector<const TraitId*>& traits) {
        ProfileController& profile = ProfileOfBody(body);
        // The predicate accepts every trait, so nothing drawn on arrival is left. The new ones are
        // added in the order given, which matters to locomotion, where an earlier trait takes
        // precedence.
        profile.RemoveTraits([](const ITraitController&) { return true; });
        profile.AddTraits(traits);
        Frames(5);
    }
    // An activity of a place in the scene whose filter tree is the given one, injected as the place does.
    PlaceActionInfo& Activity(std::unique_ptr<IActorFilter> filter) {
        // The counter is raised before use, so the first place is Spot1 and `spots` afterwards
        // still holds the number of the latest one. The test of unknown ids relies on that to find
        // the object's name in the log.
        engine::SceneObject& object = world.CreateObject("Spot" + std::to_string(++spots), &root);
        auto& place = object.AddComponent<InteractablePlace>();
        place.activities.resize(1);
        // The filter has to be in place before the injection, which is what gives it the
        // controllers of the scene's scope.
        place.activities[0].filter = std::move(filter);
        place.Inject(*sceneScope);
        Frame();
        // The reference points into the component's own vector: it holds while the place lives and
        // its activities are not resized.
        return place.activities[0];
    }

    // Members are initialised in the order they are declared, and this one comes first so that the
    // types and trait couples are registered before the content below is loaded and the couple
    // factory built. Only the side effect counts; the value is not read.
    bool registered = [] {
        ProfileTypes::Register(engine::TypeRegistry::Shared());
        TraitCouples::Register();
        return true;
    }();
    std::shared_ptr<ProfilesInfo> profilesInfo = assets.Load<ProfilesInfo>("Game/Data/Profiles/ProfilesInfo");
    // An empty list: the profiles are built without any remote balance value.
    RemoteBalanceKeysInfo keys{std::vector<KeyInfo>{}};
    std::unique_ptr<engine::Container> traitsScope = [] {
        engine::ContainerBuilder builder;
        CoupleFactory<ITraitInfo, ITraitController>::RegisterCoupleFactory(builder);
        return builder.Build("Town");
    }();
    // Walk is the one intent the controller is given, and so the one the tests wish.
    IntentsInfo intentsInfo{{std::make_shared<IntentInfo>(IntentOf("Walk"), "walk")}};
    std::unique_ptr<IntentsController> intents = std::make_unique<IntentsController>(intentsInfo);
    // Declared after everything it is constructed from. Destruction runs in reverse, so it goes
    // before the intents, the scope and the profile data whose references it was handed.
    std::unique_ptr<ProfilesController> profiles = std::make_unique<ProfilesController>(
        town->Id(), *profilesInfo, keys, *traitsScope, clock->OnTimeChanged, *intents, *units);
    int spots = 0;
};

// A filter as a scene stores it.
struct StoredFilter final : engine::IReflected {
    std::unique_ptr<IActorFilter> filter;
    // The reader finds the filter under this key and takes the concrete class from the "$type"
    // inside it, which is why the holder needs no knowledge of the filter classes.
    void Fields(engine::FieldVisitor& v) override { v("filter", filter); }
};

// Builds a filter of the class that owns the member pointer and writes the id straight into it,
// with no name to parse. That allows a null id, but a bare nullptr gives the compiler no Id to
// deduce, so such a call has to spell out both template arguments.
template <class T, class Id>
std::unique_ptr<IActorFilter> FilterOf(const Id* id, LenientId<Id> T::*field) {
    auto filter = std::make_unique<T>();
    ((*filter).*field).id = id;
    return filter;
}

// Who each filter admits: a Calm patient who is Quiet and Loud, another one who is only Loud, and a staff
// member without a profile.
TEST_F(UnitRecords, TheUnitFiltersLookAtTheProfileTheTraitsAndTheIntentsOfTheBody) {
    Start();
    UnitView& patient = Patient();
    UnitView& other = Patient({3, 0, 2});
    UnitView& chef = Chef();
    // Quiet is the trait that tells the two patients apart, Loud the one they share. Each call
    // also waits out stray wishes, which the row of the unwished intent depends on.
    SetTraits(patient, {TraitOf("Quiet"), TraitOf("Loud")});
    SetTraits(other, {TraitOf("Loud")});
    struct Row {
        const char* what;
        std::unique_ptr<IActorFilter> filter;
        bool patient, other, chef;
    };
    // Each row gives the answers expected for the patient, the other patient and the chef. Shake
    // was given to nobody. A null trait id refuses all three: it does not mean "any trait".
    Row rows[] = {
        {"the profile", FilterOf(ProfileOf("Calm"), &UnitWithProfile::profile), true, true, false},
        {"another profile", FilterOf(ProfileOf("Fear"), &UnitWithProfile::profile), false, false, false},
        {"a trait of one", FilterOf(TraitOf("Quiet"), &UnitWithTait::trait), true, false, false},
        {"a trait of both", FilterOf(TraitOf("Loud"), &UnitWithTait::trait), true, true, false},
        {"a trait of none", FilterOf(TraitOf("Shake"), &UnitWithTait::trait), false, false, false},
        {"no trait", FilterOf<UnitWithTait, TraitId>(nullptr, &UnitWithTait::trait), false, false, false},
        {"an intent nobody wished", FilterOf(IntentOf("Walk"), &IntentFilter::intent), false, false, false},
    };
    for (Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The filter is moved out of the row into a new place, so each row can be used once and
        // the loop needs a mutable reference.
        PlaceActionInfo& activity = Activity(std::move(row.filter));
        EXPECT_EQ(activity.MatchActor(patient), row.patient);
        EXPECT_EQ(activity.MatchActor(other), row.other);
        EXPECT_EQ(activity.MatchActor(chef), row.chef);
    }
    // A wish is admitted while it is pending, and no longer three fixed steps later.
    PlaceActionInfo& wished = Activity(FilterOf(IntentOf("Walk"), &IntentFilter::intent));
    intents->Wish(*patient.Unit(), IntentOf("Walk"));
    EXPECT_TRUE(wished.MatchActor(patient));
    // The wish belongs to one unit: the other patient has the same profile and is still refused.
    EXPECT_FALSE(wished.MatchActor(other));
    EXPECT_FALSE(wished.MatchActor(chef));
    Frames(5);
    EXPECT_FALSE(wished.MatchActor(patient));
}

TEST_F(UnitRecords, ASelfFilterOnAUnitsOwnActivityAdmitsOnlyThatUnit) {
    Start();
    UnitView& patient = Patient();
    UnitView& other = Patient({3, 0, 2});
    // The activity sits on the patient's own object, and that is the unit the filter admits.
    auto& interactable = patient.Object().AddComponent<InteractableUnit>();
    interactable.activities.resize(1);
    interactable.activities[0].filter = std::make_unique<SelfFilter>();
    interactable.Inject(*sceneScope);
    Frame();
    EXPECT_TRUE(interactable.activities[0].MatchActor(patient));
    EXPECT_FALSE(interactable.activities[0].MatchActor(other));
    // The same rule through the units' verbs: the other patient finds no activity it may start on
    // this one, while the patient can start its own.
    EXPECT_FALSE(other.TryInteract(&patient));
    EXPECT_TRUE(patient.TryInteractSelf());
}

// The trait and intent resolvers gate their clips by the acting unit and name their cause: a clip that
// wins traces back to its trait or intent; their texts.
TEST_F(UnitRecords, TraitAndIntentResolversYieldTheirClipsOnlyForTheirUnits) {
    Start();
    UnitView& patient = Patient();
    UnitView& chef = Chef();
    SetTraits(patient, {TraitOf("Quiet")});
    // One clip serves all four trees, so a resolve counts as a success only when exactly this clip
    // comes back.
    auto clip = assets.Load<engine::AnimationClip>("Game/Animations/Walk");
    // Two shapes for each cause: a wrapper that gates an inner resolver, and a leaf that holds the
    // clip itself.
    auto gated = std::make_unique<TraitResolver>();
    gated->trait.id = TraitOf("Quiet");
    gated->SetResolver(std::make_unique<AnimationResolver>(clip));
    auto leaf = std::make_unique<TraitAnimationResolver>();
    leaf->trait.id = TraitOf("Loud");
    leaf->clip = clip;
    auto intent = std::make_unique<IntentAnimationResolver>();
    intent->intent.id = IntentOf("Walk");
    intent->clip = clip;
    auto wrapped = std::make_unique<IntentResolver>();
    wrapped->intent.id = IntentOf("Walk");
    wrapped->SetResolver(std::make_unique<AnimationResolver>(clip));
    // Borrowed pointers; the unique_ptrs above keep the trees alive for the whole test. Nothing
    // else injects them, because they are not part of any place's activity.
    const IAnimationResolver* trees[] = {gated.get(), leaf.get(), intent.get(), wrapped.get()};
    for (const IAnimationResolver* tree : trees)
        sceneScope->Inject(*dynamic_cast<engine::IInjectable*>(const_cast<IAnimationResolver*>(tree)));

    // This activity has no filter, so the chef can start it too and a refusal below comes from the
    // tree alone.
    auto& place = world.CreateObject("Bench", &root).AddComponent<InteractablePlace>();
    place.activities.resize(1);
    // A tree is resolved against an action, so each call starts one at the bench for the given
    // body. The action is dropped before returning, so that the bench's only activity is not still
    // taken at the next call.
    auto resolve = [&](UnitView& body, const IAnimationResolver& tree, const IAnimationResolver*& winner) {
        std::shared_ptr<IAction> action;
        EXPECT_TRUE(place.TryStartAction(body, Picking::Fast, action));
        std::shared_ptr<engine::AnimationClip> chosen;
        const bool yielded = tree.TryResolve(*action, chosen, winner);
        action.reset();
        return yielded && chosen == clip;
    };
    const IAnimationResolver* winner = nullptr;
    EXPECT_TRUE(resolve(patient, *gated, winner));
    const ITraitResolver* cause = nullptr;
    // ASSERT rather than EXPECT, because the cause is dereferenced on the next line. The search
    // starts from the resolver reported as the winner.
    ASSERT_TRUE(AnimationResolverExtensions::IsCaused(winner, cause));
    EXPECT_EQ(cause->TraitId(), TraitOf("Quiet"));
    EXPECT_FALSE(resolve(chef, *gated, winner)) << "staff have no traits";
    EXPECT_FALSE(resolve(patient, *leaf, winner)) << "not Loud";
    // Loud replaces Quiet, so the leaf that has just refused now yields. The frames inside this
    // call also leave no wish pending for the check of the intent that follows.
    SetTraits(patient, {TraitOf("Loud")});
    EXPECT_TRUE(resolve(patient, *leaf, winner));
    EXPECT_FALSE(resolve(patient, *intent, winner)) << "no wish yet";
    // No frame passes between the wish and the checks after it, so it is still pending for both
    // intent trees, and the chef's refusal cannot be put down to a wish that ran out.
    intents->Wish(*patient.Unit(), IntentOf("Walk"));
    EXPECT_TRUE(resolve(patient, *intent, winner));
    EXPECT_TRUE(resolve(patient, *wrapped, winner));
    const IIntentResolver* intentCause = nullptr;
    ASSERT_TRUE(AnimationResolverExtensions::IsCaused(winner, intentCause));
    EXPECT_EQ(intentCause->IntentId(), IntentOf("Walk"));
    EXPECT_FALSE(resolve(chef, *intent, winner));

    // The trait wrapper prints its trait around the inner resolver and has a text for a missing
    // trait and a missing child, while the intent wrapper prints its child only.
    EXPECT_EQ(gated->ToString(), "trait_quiet[Animation[Walk]]");
    TraitResolver empty;
    EXPECT_EQ(empty.ToString(), "TraitNull[null]");
    EXPECT_EQ(wrapped->ToString(), "Animation[Walk]");
}

// A scene that names an unknown trait, profile or intent still loads: each record logs its object once
// and refuses every actor.
TEST_F(UnitRecords, AnUnknownIdIsLoggedWithItsObjectAndItsRecordRefuses) {
    Start();
    UnitView& patient = Patient();
    for (const char* text : {R"({"$type": "Game.Scene.Units.UnitWithTait", "trait": "Hum"})",
                             R"({"$type": "Game.Scene.Units.UnitWithProfile", "profile": "Joy"})",
                             R"({"$type": "Game.Scene.Units.IntentFilter", "intent": "Fly"})"}) {
        SCOPED_TRACE(text);
        StoredFilter loaded;
        // The record is wrapped as the "filter" of a StoredFilter: the first text becomes
        // {"filter": {"$type": "Game.Scene.Units.UnitWithTait", "trait": "Hum"}}.
        nlohmann::json holder = nlohmann::json::parse(std::string(R"({"filter": )") + text + "}");
        engine::JsonReader::Read(holder, loaded, engine::TypeRegistry::Shared());
        ASSERT_NE(loaded.filter, nullptr);
        // Capturing starts after the reading, so the single error counted is the one raised while
        // the place is set up, when the name of its object is known.
        engine::ScopedCapture log;
        PlaceActionInfo& activity = Activity(std::move(loaded.filter));
        EXPECT_EQ(log->Count(engine::LogLevel::Error), 1u);
        // `spots` was raised inside Activity, so the first pass looks for 'Spot1', the second for
        // 'Spot2' and the third for 'Spot3'.
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "on 'Spot" + std::to_string(spots) + "'"));
        EXPECT_FALSE(activity.MatchActor(patient));
    }
}

// A clip the content names but the game does not have leaves its record without it, logged once with its
// path, and the object loads: the locomotion record keeps its other clips, the trait's resolver has none.
TEST_F(UnitRecords, AMissingClipLeavesItsRecordWithoutItAndTheObjectLoads) {
    // The registry is shared by the whole process, so another test may have registered these types
    // already.
    if (!engine::TypeRegistry::Shared().Find<InteractablePlace>())
        InteractionTypes::Register(engine::TypeRegistry::Shared());
    Start();
    // Of the three paths only Idle exists. One missing clip sits directly in a locomotion record,
    // the other deeper, in a resolver inside an activity.
    nlohmann::json components = nlohmann::json::parse(R"([
        {"$type": "Game.Scene.Units.LocomotionByTraitAnimations",
         "traitedAnimations": [{"trait": "Loud", "idle": "Game/Animations/Idle", "walk": "Game/Animations/Gone"}]},
        {"$type": "Game.Scene.Interaction.InteractablePlace",
         "activities": [{"actorAnimationResolver": {"$type": "Game.Scene.Units.TraitAnimationResolver",
                                                    "trait": "Loud", "clip": "Game/Animations/AlsoGone"}}]}])");
    const auto source = engine::Template::Parse({{"name", "Props"}, {"components", components}}, "Props.json",
                                                engine::TypeRegistry::Shared(), &assets);
    ASSERT_NE(source, nullptr);
    // Capturing starts after the parsing, so the two errors, one for each missing path, are those
    // of the instantiation.
    engine::ScopedCapture log;
    engine::SceneObject* object = source->Instantiate(world, &root);
    ASSERT_NE(object, nullptr) << "the object loads";
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Game/Animations/Gone"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Game/Animations/AlsoGone"));
    const auto& record = object->GetComponent<LocomotionByTraitAnimations>()->traitedAnimations.at(0);
    EXPECT_TRUE(record.idle);
    EXPECT_FALSE(record.walk);
    const auto& activity = object->GetComponent<InteractablePlace>()->activities.at(0);
    const auto* resolver = dynamic_cast<const TraitAnimationResolver*>(activity.actorAnimationResolver.get());
    ASSERT_NE(resolver, nullptr);
    EXPECT_FALSE(resolver->clip) << "a resolver without its clip yields nothing";
}

// A patient's locomotion follows the first of its traits that has clips here: Quiet and Loud with only
// Loud's record walks Loud's way; Quiet alone keeps Loud's clips; a record with only a walk leaves idle
// and run alone; a discharged (no longer persistent) patient gets the placeholders back.
TEST_F(UnitRecords, ThePatientsLocomotionFollowsItsFirstTraitWithClips) {
    Start();
    UnitView& patient = Patient();
    SetTraits(patient, {TraitOf("Quiet"), TraitOf("Loud")});
    auto clip = [this](const char* name) { return assets.Load<engine::AnimationClip>(name); };
    // The placeholder clips by name. The animator's overrides are keyed by these clips, so they
    // have to be the ones its controller uses.
    AnimationMocks mocks{{{"Idle", clip("Game/Animations/Idle")},
                          {"Walk", clip("Game/Animations/Walk")},
                          {"Run", clip("Game/Animations/Run")},
                          {"Action", clip("Game/Animations/Action")}}};
    engine::SceneObject& animated = world.CreateObject("Animated", &patient.Object());
    // Kept inactive while it is put together, so the components wake only after their records are
    // filled and the scope is injected.
    animated.SetActive(false);
    animated.AddComponent<engine::Animator>().SetRuntimeController(
        assets.Load<engine::AnimatorController>("Game/Animations/UnitController"));
    auto& animator = animated.AddComponent<UnitAnimatorController>();
    auto& locomotion = animated.AddComponent<LocomotionByTraitAnimations>();
    auto loud = clip("Game/Animations/Items/eat");
    auto shaky = clip("Game/Animations/Item");
    // The records are added out of order on purpose: Shake with a walk only, Loud with all three
    // clips, and one without a trait. Sorting has to give none, Loud, Shake.
    locomotion.traitedAnimations.resize(3);
    locomotion.traitedAnimations[0].trait.id = TraitOf("Shake");
    locomotion.traitedAnimations[0].walk = shaky;
    locomotion.traitedAnimations[1].trait.id = TraitOf("Loud");
    locomotion.traitedAnimations[1].idle = loud;
    locomotion.traitedAnimations[1].walk = loud;
    locomotion.traitedAnimations[1].run = loud;
    locomotion.traitedAnimations[2].trait.id = nullptr;
    locomotion.SortRecords();
    EXPECT_EQ(locomotion.traitedAnimations[0].trait.id, nullptr) << "no trait sorts first";
    EXPECT_EQ(locomotion.traitedAnimations[1].trait.id, TraitOf("Loud")) << "trait_loud before trait_shake";
    EXPECT_EQ(locomotion.Find(TraitOf("Quiet")), nullptr);
    // The mocks are not in the scene's scope, so a child scope adds them; the profiles still come
    // from the parent.
    auto scope =
        sceneScope->CreateChild("animated", [&](engine::ContainerBuilder& b) { b.RegisterInstance(mocks); });
    scope->Inject(animator);
    scope->Inject(locomotion);
    animated.SetActive(true);
    Frame();
    const auto& overrides = *animator.Overrides();
    // Goes from a state's name to its placeholder and from there to the clip that overrides it.
    // Null means that nothing overrides the placeholder.
    auto playing = [&](const char* mock) { return overrides.Get(mocks.Find(mock).get()); };
    EXPECT_EQ(playing("Idle"), loud.get());
    EXPECT_EQ(playing("Walk"), loud.get());
    EXPECT_EQ(playing("Run"), loud.get());

    SetTraits(patient, {TraitOf("Quiet")});
    EXPECT_EQ(playing("Walk"), loud.get()) << "a trait without clips keeps the last ones";
    // Shake now comes first and has a record, so its walk is applied. It has no idle or run, and
    // those two stay as Loud left them.
    SetTraits(patient, {TraitOf("Shake"), TraitOf("Loud")});
    EXPECT_EQ(playing("Walk"), shaky.get()) << "the first trait with a record wins";
    EXPECT_EQ(playing("Idle"), loud.get()) << "a walk-only record leaves idle as it was";
    EXPECT_EQ(playing("Run"), loud.get());

    // No frame passes before the checks, so the overrides have to be gone as soon as the call
    // returns.
    units->Unpersist(*patient.Unit(), false);
    EXPECT_EQ(playing("Idle"), nullptr);
    EXPECT_EQ(playing("Walk"), nullptr);
    EXPECT_EQ(playing("Run"), nullptr);
}

TEST(UnitActionRecord, AForcedDurationIsOneAboveZero) {
    struct Row {
        float forced;
        bool has;
    };
    // Zero and a negative number both mean that no duration is forced. The 30 comes back as 30:
    // the field is already in seconds.
    for (const Row row : {Row{0, false}, Row{30, true}, Row{-1, false}}) {
        UnitActionInfo info;
        info.forcedDuration = row.forced;
        EXPECT_EQ(info.HasForcedDuration(), row.has) << row.forced;
        if (row.has) {
            EXPECT_FLOAT_EQ(info.ForcedDurationSeconds(), row.forced);
        }
    }
}

}  // namespace
}  // namespace bw::test
