/*
 * Tests the path from an action's state to the clip an animator plays. Actor filters come first,
 * as yes or no questions that can be combined. Resolvers follow: each looks at the action's active
 * and progress flags and either yields a clip, along with the resolver that won, or refuses. The
 * last part puts a controller on a real animator and checks that a change of the action's state
 * reaches the animator's parameters, the clip overrides and the listeners.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/log/ScopedCapture.h"
#include "engine/reflect/JsonReader.h"
#include "engine/world/WorldObjectTypes.h"
#include "scene/AnimationMocks.h"
#include "scene/interaction/ActorFilters.h"
#include "scene/interaction/AnimationResolverExtensions.h"
#include "scene/interaction/AnimationResolvers.h"
#include "scene/interaction/AnimatorControllerBase.h"
#include "scene/interaction/AnimatorStateTemporalObjectsActivator.h"
#include "scene/interaction/InteractionFixture.h"
#include "scene/interaction/InteractionTypes.h"

namespace bw::test {
namespace {

// Gives the same answer for whatever actor it is asked about, so a composite's result depends on
// its entries alone.
class Leaf final : public IActorFilter {
public:
    explicit Leaf(bool answer, int* calls = nullptr) : answer(answer), calls(calls) {}
    bool IsSatisfied(IActorView&) const override {
        if (calls) ++*calls;
        return answer;
    }
    std::string ToString() const override { return answer ? "yes" : "no"; }
    bool answer;
    int* calls;
};

// A kind of actor that the typed filter below asks for.
class OtherActor final : public IActorView {
public:
    engine::SceneObject& Node() const override { return *node; }
    IParamsContainer& Params() override { return *params; }
    engine::LifetimeRef ActorLife() const override { return {}; }
    // Node() and Params() dereference these pointers, which start out null, so set them before
    // giving this actor to code that reads either. The filter below ignores its actor and can do
    // without them.
    engine::SceneObject* node = nullptr;
    IParamsContainer* params = nullptr;
};

// Counts how often the typed test is reached. The counter is mutable because the test is a const
// method.
class OnlyOthers final : public ActorFilter<OtherActor> {
public:
    mutable int calls = 0;
    std::string ToString() const override { return "Others"; }

protected:
    bool IsSatisfied(OtherActor&) const override {
        ++calls;
        return true;
    }
};

// Turns a table entry into a filter: 1 says yes, 0 says no, and a negative number gives a null
// pointer, which stands for an empty slot in the list.
std::unique_ptr<IActorFilter> Answer(int answer) {
    if (answer < 0) return nullptr;
    return std::make_unique<Leaf>(answer == 1);
}

struct CompositeCase {
    const char* name;
    std::vector<int> entries;  // 1 yes, 0 no, -1 absent
    bool andResult;
    bool orResult;
};

// The fixture is a second base, beside the parameterised test, and supplies the actor the filters
// are asked about.
class CompositeFilters : public testing::TestWithParam<CompositeCase>, public InteractionFixture {};

TEST_P(CompositeFilters, CombineTheirEntries) {
    ActorAnd all;
    ActorOr any;
    for (int entry : GetParam().entries) {
        // Answer is called once per composite because each takes ownership of its own filter
        // object.
        all.src.push_back(Answer(entry));
        any.src.push_back(Answer(entry));
    }
    TestActor& actor = Actor();
    EXPECT_EQ(all.IsSatisfied(actor), GetParam().andResult);
    EXPECT_EQ(any.IsSatisfied(actor), GetParam().orResult);
    ActorNot notAll;
    // Moves the ActorAnd away, so its own result has to be checked before this line.
    notAll.src = std::make_unique<ActorAnd>(std::move(all));
    EXPECT_EQ(notAll.IsSatisfied(actor), !GetParam().andResult);
}

// With no entries And holds and Or fails, and a list of only absent entries behaves the same. {1,
// 0} tells the two apart: the single no fails And, while the single yes is enough for Or. In {0,
// -1, 0} the gap changes nothing. The last argument names each case, and gtest accepts no spaces
// or punctuation there.
INSTANTIATE_TEST_SUITE_P(Table, CompositeFilters,
                         testing::Values(CompositeCase{"Empty", {}, true, false},
                                         CompositeCase{"AbsentEntry", {-1}, true, false},
                                         CompositeCase{"AllYes", {1, 1}, true, true},
                                         CompositeCase{"OneNo", {1, 0}, false, true},
                                         CompositeCase{"AllNo", {0, -1, 0}, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TypedFilter, RefusesAnotherKindOfActorWithoutAskingItsTest) {
    InteractionFixture fixture;
    OnlyOthers filter;
    // The call has to go through the interface: the typed overload in OnlyOthers is protected and
    // hides the public one of the same name.
    const IActorFilter& asFilter = filter;
    EXPECT_FALSE(asFilter.IsSatisfied(fixture.Actor()));
    // Zero calls show that the actor's kind was refused before the typed test ran, since that test
    // would have said yes.
    EXPECT_EQ(filter.calls, 0);
    OtherActor other;
    EXPECT_TRUE(asFilter.IsSatisfied(other));
    EXPECT_EQ(filter.calls, 1);
}

// An action with progress, for the progressing resolvers.
class ProgressAction final : public Action<ActionInfo, TestInteractable>, public IActionWithProgress {
public:
    using Action::Action;
    // Tests write to these fields directly, while code that uses the interface gets them only as
    // read-only values.
    ReactiveValue<bool> inProgress{false};
    ReactiveValue<float> progress{0.0f};
    IReadOnlyReactive<bool>& InProgress() override { return inProgress; }
    const IReadOnlyReactive<bool>& InProgress() const override { return inProgress; }
    IReadOnlyReactive<float>& Progress() override { return progress; }
    const IReadOnlyReactive<float>& Progress() const override { return progress; }
};

std::shared_ptr<engine::AnimationClip> Clip(const std::string& name, float length = 1, bool loop = false) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->SetName(name);
    clip->length = length;
    clip->loop = loop;
    return clip;
}

class Resolvers : public testing::Test, public InteractionFixture {
protected:
    // Reduces a result to one string for the tables: the clip's name, or "none" when the resolver
    // refuses. A resolver that succeeds must also name a winner.
    std::string Resolve(const IAnimationResolver& resolver) {
        std::shared_ptr<engine::AnimationClip> clip;
        const IAnimationResolver* winner = nullptr;
        if (!resolver.TryResolve(action, clip, winner)) return "none";
        // EXPECT rather than ASSERT, because gtest's fatal checks can't be used in a function that
        // returns a value.
        EXPECT_NE(winner, nullptr);
        return clip->Name();
    }
    // The two flags are independent, so a test can also set up an action that is in progress
    // without being active.
    void Set(bool active, bool inProgress) {
        action.IsActive().SetValue(active);
        action.inProgress.SetValue(inProgress);
    }

    // Order matters from here on: action is built from info and actor, so both must be declared
    // before it.
    TestActor& actor = Actor();
    ActionInfo info;
    ProgressAction action{info, interactable, actor};
    std::shared_ptr<engine::AnimationClip> walk = Clip("Walk"), work = Clip("Work");
    engine::ScopedCapture log;
};

// The strings are the results expected from Resolve, one for each resolver built in the test.
struct ResolverCase {
    const char* name;
    bool active;
    bool inProgress;
    std::string activeLeaf, progressingLeaf, both, onlyActive, gated, ordered;
};

// Uses WithParamInterface because Resolvers already derives from testing::Test; TestWithParam
// would bring in that base a second time.
class ResolverStates : public Resolvers, public testing::WithParamInterface<ResolverCase> {};

TEST_P(ResolverStates, YieldTheClipOfTheActionsState) {
    const ResolverCase& c = GetParam();
    Set(c.active, c.inProgress);
    ActiveAnimationResolver activeLeaf(walk);
    ProgressingAnimationResolver progressingLeaf(work);
    ProgressingThanActiveAnimationResolver both;
    both.progressing = work;
    both.active = walk;
    // Its progressing clip stays empty. An action both active and in progress then falls back to
    // Walk, and one only in progress yields nothing.
    ProgressingThanActiveAnimationResolver onlyActive;
    onlyActive.active = walk;
    ProgressingResolver gated;
    // The inner resolver yields Work in any state, so a "none" here can only come from the
    // progress gate around it.
    gated.SetResolver(std::make_unique<AnimationResolver>(work));
    // The first entry that yields a clip wins, and the null entry is passed over. When the action
    // is active and in progress both leaves could answer, and Work wins because it was added
    // first.
    PriorityResolver ordered;
    ordered.Add(std::make_unique<ProgressingAnimationResolver>(work));
    ordered.Add(nullptr);
    ordered.Add(std::make_unique<ActiveAnimationResolver>(walk));

    EXPECT_EQ(Resolve(activeLeaf), c.activeLeaf);
    EXPECT_EQ(Resolve(progressingLeaf), c.progressingLeaf);
    EXPECT_EQ(Resolve(both), c.both);
    EXPECT_EQ(Resolve(onlyActive), c.onlyActive);
    EXPECT_EQ(Resolve(gated), c.gated);
    EXPECT_EQ(Resolve(ordered), c.ordered);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ResolverStates,
    testing::Values(ResolverCase{"Idle", false, false, "none", "none", "none", "none", "none", "none"},
                    ResolverCase{"Active", true, false, "Walk", "none", "Walk", "Walk", "none", "Walk"},
                    ResolverCase{"Progressing", true, true, "Walk", "Work", "Work", "Walk", "Work", "Work"},
                    ResolverCase{"ProgressingInactive", false, true, "none", "Work", "Work", "none", "Work",
                                 "Work"}),
    [](const auto& info) { return std::string(info.param.name); });

// Having nothing set up counts as a normal refusal, so the log must stay empty. A null inside a
// filled list is different, as the next test shows.
TEST_F(Resolvers, EmptyResolversYieldNothingSilently) {
    EXPECT_EQ(Resolve(ActiveResolver()), "none");
    EXPECT_EQ(Resolve(AnimationResolver()), "none");
    EXPECT_EQ(Resolve(PriorityResolver()), "none");
    EXPECT_EQ(Resolve(RandomAnimationResolver()), "none");
    EXPECT_TRUE(log->Entries().empty());
}

TEST_F(Resolvers, ARandomListWithAnEmptyEntryLogsIt) {
    RandomAnimationResolver random;
    random.clips = {walk, {}};
    int yielded = 0, refused = 0;
    // With an even pick between two entries, the chance that 40 draws miss one of them is 2 *
    // 0.5^40, about one in 550 billion, so both counters can be expected to rise.
    for (int i = 0; i < 40; ++i) (Resolve(random) == "Walk" ? yielded : refused)++;
    EXPECT_GT(yielded, 0);
    EXPECT_GT(refused, 0);
    // The number of errors must equal the number of refusals: one line for each draw of the empty
    // entry and none for a draw of Walk.
    EXPECT_EQ(log->Count(engine::LogLevel::Error, "Animations list contains null: Walk, null"),
              static_cast<size_t>(refused));
}

TEST_F(Resolvers, ARandomizedPriorityListTriesEveryEntry) {
    PriorityResolver list;
    // Both entries yield in any state, so in fixed order Walk would win every time. Seeing Work as
    // well proves that the order changes between calls.
    list.randomize = true;
    list.Add(std::make_unique<AnimationResolver>(walk));
    list.Add(std::make_unique<AnimationResolver>(work));
    std::set<std::string> seen;
    for (int i = 0; i < 40; ++i) seen.insert(Resolve(list));
    EXPECT_EQ(seen, (std::set<std::string>{"Walk", "Work"}));
    EXPECT_EQ(list.ToString(), "Random[Animation[Walk]|Animation[Work]]");
}

// Stands for a condition of a kind the clinic screens look for.
class MarkerResolver final : public ResolverBase {};

TEST_F(Resolvers, AWinnerTracesItsCauseThroughItsParents) {
    const char* json = R"({"randomize": false, "list": [
        {"$type": "Game.Scene.Interaction.AnimationResolver"},
        {"$type": "Tests.MarkerResolver", "resolver": {"$type": "Game.Scene.Interaction.ActiveResolver",
            "resolver": {"$type": "Game.Scene.Interaction.ActiveAnimationResolver"}}}]})";
    engine::TypeRegistry types;
    InteractionTypes::Register(types);
    // The reader finds classes by their "$type" name. Registering the marker under the resolver
    // interface lets it stand as an entry of the list.
    types.Register<MarkerResolver>("Tests.MarkerResolver").Base<IAnimationResolver>();
    PriorityResolver loaded;
    engine::JsonReader::Read(nlohmann::json::parse(json), loaded, types);
    auto* marker = dynamic_cast<MarkerResolver*>(loaded.list[1].get());
    ASSERT_NE(marker, nullptr);
    // The leaf sits two levels below the marker: the marker holds an ActiveResolver, whose only
    // child is the leaf.
    auto* leaf = dynamic_cast<ActiveAnimationResolver*>(marker->resolver->Children().at(0));
    ASSERT_NE(leaf, nullptr);
    // The JSON sets no clips. Only the leaf gets one here, so the list's first entry refuses and
    // the search moves on to the marker.
    leaf->clip = walk;

    Set(true, false);
    std::shared_ptr<engine::AnimationClip> clip;
    const IAnimationResolver* winner = nullptr;
    ASSERT_TRUE(loaded.TryResolve(action, clip, winner));
    // The winner is the innermost resolver that supplied the clip, not the list or the marker
    // around it.
    EXPECT_EQ(winner, leaf);
    const MarkerResolver* cause = nullptr;
    EXPECT_TRUE(AnimationResolverExtensions::IsCaused(winner, cause));
    EXPECT_EQ(cause, marker);
    // The first entry is a sibling of the marker, not below it, so the climb through its parents
    // finds nothing. The failed search also sets cause back to null instead of leaving the earlier
    // result.
    EXPECT_FALSE(AnimationResolverExtensions::IsCaused(loaded.list[0].get(), cause));
    EXPECT_EQ(cause, nullptr);
    // The marker adds nothing to the text: the outer Active is the ActiveResolver and the inner
    // one is the leaf.
    EXPECT_EQ(loaded.ToString(), "Ordered[Animation[null]|Active[Active[Walk]]]");
}

struct SpeedCase {
    const char* name;
    float length;
    bool loop;
    float duration;
    float speed;
};

class ActionSpeeds : public testing::TestWithParam<SpeedCase> {};

TEST_P(ActionSpeeds, StretchAOneShotClipOverTheActivity) {
    const SpeedCase& c = GetParam();
    EXPECT_FLOAT_EQ(AnimatorControllerBase::ActionSpeed(*Clip("c", c.length, c.loop), c.duration), c.speed);
}

// A one-shot clip plays at length / duration, so 2 s over 8 s gives 0.25, an endless duration
// gives 0, and so does a clip of zero length. A looping clip keeps speed 1, as does a duration of
// zero or NaN, where the division would give no usable speed.
INSTANTIATE_TEST_SUITE_P(Table, ActionSpeeds,
                         testing::Values(SpeedCase{"OneShot", 2, false, 8, 0.25f},
                                         SpeedCase{"Looping", 2, true, 8, 1},
                                         SpeedCase{"ZeroDuration", 2, false, 0, 1},
                                         SpeedCase{"NaNDuration", 2, false, NAN, 1},
                                         SpeedCase{"StoppedClock", 2, false, INFINITY, 0},
                                         SpeedCase{"ZeroLengthClip", 0, false, 8, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Plays the actor's clip of the action.
class TestAnimatorController final : public AnimatorControllerBase {
public:
    using AnimatorControllerBase::SetActionCustom;

protected:
    // Takes the actor's clip from the action's info, which passes on the refusal when no resolver
    // yields one.
    bool TryGetAnimation(const IAction& action, std::shared_ptr<engine::AnimationClip>& clip,
                         const IAnimationResolver*& resolver) override {
        return action.Info().TryGetActor(action, clip, resolver);
    }
};

class AnimatorControllers : public testing::Test, public InteractionFixture {
protected:
    // Runs after all members are built, so the mocks and the controller are ready to be registered
    // and injected. The activity gets a 2 s clip for the actor and an 8 s clip for the
    // interactable; which of them sets the duration decides the speeds tested below.
    AnimatorControllers() {
        SetActivities({glm::vec3{}});
        auto& activity = interactable.activities[0];
        activity.actorAnimation = oneShot;
        activity.interactableAnimation = Clip("Long", 8);
        activity.actorAnimationResolver = std::make_unique<ActiveAnimationResolver>(oneShot);
        engine::ContainerBuilder builder;
        builder.RegisterInstance(mocks);
        scope = builder.Build("Scene");
        scope->Inject(controller);
        Frame();
    }

    // Returns its argument so that the types are registered inside the initialiser of assets,
    // before the database is built.
    static engine::TypeRegistry& Registered(engine::TypeRegistry& registry) {
        engine::WorldObjectTypes::Register(registry);
        return registry;
    }
    // The animator runs its controller before the action controller takes it over.
    engine::Animator& Animated(engine::Animator& animator) {
        animator.SetRuntimeController(assets.Load<engine::AnimatorController>("Anim/Unit"));
        return animator;
    }

    // Each member uses earlier ones: assets needs the types, mocks and animator load from assets,
    // and the components need the body. Keep the declarations in this order.
    engine::TypeRegistry types;
    engine::AssetDatabase assets{std::filesystem::path(BW_TEST_FIXTURES_DIR) / "world", Registered(types)};
    AnimationMocks mocks{{{"Action", assets.Load<engine::AnimationClip>("Anim/Action")}}};
    std::unique_ptr<engine::Container> scope;
    std::shared_ptr<engine::AnimationClip> oneShot = Clip("Sip", 2);
    engine::SceneObject& body = world.CreateObject("Body");
    engine::Animator& animator = Animated(body.AddComponent<engine::Animator>());
    TestAnimatorController& controller = body.AddComponent<TestAnimatorController>();
};

TEST_F(AnimatorControllers, PlayTheActiveClipOnlyWhileTheActionIsActive) {
    std::shared_ptr<TestAction> action;
    ASSERT_TRUE(interactable.TryStartAction(Actor(), Picking::Fast, action));
    std::vector<std::string> heard;
    auto listening = controller.OnActionAnimationChanged.Subscribe(
        [&](const std::shared_ptr<engine::AnimationClip>& clip, const IAnimationResolver*) {
            heard.push_back(clip ? clip->Name() : "none");
        });
    // The action is not active yet, so there is no clip to play. Listeners are told all the same,
    // which is the first "none" in the list below.
    controller.SetActionCustom(action.get());
    EXPECT_FALSE(animator.GetBool("Action"));

    action->IsActive().SetValue(true);
    EXPECT_TRUE(animator.GetBool("Action"));
    // A 2 s clip over an activity whose actor clip lasts 2 s plays at its own speed; see the table above
    // for the stretched case.
    EXPECT_FLOAT_EQ(animator.GetFloat("ActionSpeed"), 1);
    // Overrides are looked up by the mock clip: where the animator's controller would play Action,
    // it now plays Sip.
    EXPECT_EQ(controller.Overrides()->Get(mocks.Find("Action").get()), oneShot.get());
    EXPECT_EQ(controller.ActionClip(), oneShot);

    action->IsActive().SetValue(false);
    EXPECT_FALSE(animator.GetBool("Action"));
    EXPECT_EQ(controller.ActionClip(), nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"none", "Sip", "none"}));
    EXPECT_EQ(controller.LastAction(), action);

    // Drops the test's reference. LastAction turning null shows that the controller does not keep
    // a finished action alive.
    action.reset();
    EXPECT_EQ(controller.LastAction(), nullptr);
}

TEST_F(AnimatorControllers, StretchAOneShotClipOverALongerActivity) {
    auto& activity = interactable.activities[0];
    // Without an actor clip the activity lasts as long as the interactable's 8 s clip, so the 2 s
    // one-shot plays at 2 / 8 = 0.25. The plain resolver yields in any state, which is why the
    // action need not be made active.
    activity.actorAnimation = {};
    activity.actorAnimationResolver = std::make_unique<AnimationResolver>(oneShot);
    std::shared_ptr<TestAction> action;
    ASSERT_TRUE(interactable.TryStartAction(Actor(), Picking::Fast, action));
    controller.SetActionCustom(action.get());
    EXPECT_TRUE(animator.GetBool("Action"));
    EXPECT_FLOAT_EQ(animator.GetFloat("ActionSpeed"), 0.25f);
}

// Cup is a direct child of a tagged pivot and is the one to be switched off. Inside lies a level
// deeper and Plain has no pivot above it, so both must keep their own active flag.
TEST_F(AnimatorControllers, TemporalObjectsUnderPivotsGoOffAfterTwoLateUpdates) {
    engine::SceneObject& pivot = world.CreateObject("Hand", &body);
    pivot.SetTag(AnimatorStateTemporalObjectsActivator::PivotTag);
    engine::SceneObject& cup = world.CreateObject("Cup", &pivot);
    engine::SceneObject& inside = world.CreateObject("Inside", &cup);
    engine::SceneObject& plain = world.CreateObject("Plain", &body);

    AnimatorStateTemporalObjectsActivator activator;
    // The state callbacks are called by hand. Entering the state alone must leave the cup on, even
    // after a frame.
    activator.OnStateEnter(animator, engine::AnimatorState{}, 0);
    Frame();
    EXPECT_TRUE(cup.ActiveSelf());

    activator.OnStateExit(animator, engine::AnimatorState{}, 0);
    Frame();
    EXPECT_FALSE(cup.ActiveSelf());
    EXPECT_TRUE(inside.ActiveSelf());
    EXPECT_TRUE(plain.ActiveSelf());
    // Switching the cup back on shows how long the effect lasts: the second frame after the exit
    // turns it off again, the third leaves it alone.
    cup.SetActive(true);
    Frame();
    EXPECT_FALSE(cup.ActiveSelf());
    cup.SetActive(true);
    Frame();
    EXPECT_TRUE(cup.ActiveSelf());
}

}  // namespace
}  // namespace bw::test
