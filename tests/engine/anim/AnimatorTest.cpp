/*
 * Drives an Animator frame by frame and watches what it does to a small scene: a unit with a
 * sprite renderer and event receiver, and an Arms object beneath it. Parameters are set first and
 * take effect when a frame runs; the states then choose clips, which write sprites, colours and
 * positions and call methods by name. Most tests use the controller loaded by the fixture, while
 * others override its clips, build a controller in code or load a faulty one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/log/ScopedCapture.h"
#include "engine/world/WorldFixture.h"
#include "engine/world/WorldObjectTypes.h"

using namespace bw::engine;
using namespace bw::engine::test;

namespace {

// Takes the events of the clips its animator plays.
class Receiver final : public Component {
public:
    int hitEnds = 0;
    std::vector<std::string> sat;
    void OnHitEnd() { ++hitEnds; }
    void OnSat(std::string text) { sat.push_back(std::move(text)); }
};

// Counts the entries into and exits from the states it is attached to.
class CountingBehaviour final : public StateBehaviour {
public:
    // Entries keep the order of the calls, each as the direction, the state's name and the layer's
    // index, such as "enter Blink 0".
    std::vector<std::string> calls;
    void OnStateEnter(Animator&, const AnimatorState& state, int layer) override {
        calls.push_back("enter " + state.name + " " + std::to_string(layer));
    }
    void OnStateExit(Animator&, const AnimatorState& state, int layer) override {
        calls.push_back("exit " + state.name + " " + std::to_string(layer));
    }
};

class AnimatorTest : public testing::Test, public WorldFixture {
protected:
    AnimatorTest() {
        WorldObjectTypes::Register(types);
        // Clip events name their methods as text, so the receiver's methods are registered under
        // the names the clips use.
        types.Register<Receiver>("Tests.Receiver")
            .Base<Component>()
            .Method("OnHitEnd", &Receiver::OnHitEnd)
            .Method("OnSat", &Receiver::OnSat);
        for (const char* name :
             {"stand", "idle0", "idle1", "walk0", "walk1", "placeholder", "sit0", "sit1", "hit"})
            AddSprite(name);
        // The sprite is set before the controller, and it is the value that WriteDefaultValues is
        // expected to put back later.
        body.SetSprite("stand");
        animator.SetRuntimeController(assets.Load<AnimatorController>("Anim/Unit"));
    }

    // Sets a parameter by name; "" sets nothing.
    void Set(const std::string& name, float value) {
        // Each parameter kind has its own setter, so the name picks it. A name not listed here is
        // set as a boolean; a new float, integer or trigger needs its own entry.
        if (name == "Hit") {
            animator.SetTrigger(name);
        } else if (name == "Speed" || name == "ActionSpeed") {
            animator.SetFloat(name, value);
        } else if (name == "Mood") {
            animator.SetInteger(name, static_cast<int>(value));
        } else if (!name.empty()) {
            animator.SetBool(name, value != 0);
        }
    }
    // Gives "none" when there is no current state, so a comparison fails with a readable text
    // instead of a null dereference.
    std::string State() const {
        const AnimatorState* state = animator.CurrentState();
        return state ? state->name : "none";
    }

    AssetDatabase assets{std::filesystem::path(BW_TEST_FIXTURES_DIR) / "world", types};
    // The references are bound in the order of declaration: the unit has to exist before its
    // components and before Arms, which is placed under it.
    SceneObject& unit = Place("Unit", {0, 0, 0});
    SpriteRenderer& body = unit.AddComponent<SpriteRenderer>();
    SceneObject& arms = Place("Arms", {0, 0, 0}, &unit);
    Receiver& receiver = unit.AddComponent<Receiver>();
    Animator& animator = unit.AddComponent<Animator>();
};

// One step of a case: set the parameter, run for the given seconds, then compare. An empty
// parameter only lets time pass.
struct Act {
    std::string parameter;
    float value;
    double seconds;
    std::string state;
    std::string sprite;  // empty: not checked
};

// The name becomes part of the test's name, so it may hold only letters, digits and underscores
// and must be unique in the table.
struct TransitionCase {
    const char* name;
    std::vector<Act> acts;
};

// AnimatorTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class AnimatorTransitions : public AnimatorTest, public testing::WithParamInterface<TransitionCase> {};

TEST_P(AnimatorTransitions, FollowTheParameters) {
    EXPECT_EQ(State(), "Idle");
    // Nothing is reset between acts, so the times and parameters add up and each act depends on
    // those before it.
    for (size_t i = 0; i < GetParam().acts.size(); ++i) {
        const Act& act = GetParam().acts[i];
        Set(act.parameter, act.value);
        RunFor(act.seconds);
        EXPECT_EQ(State(), act.state) << "after act " << i;
        if (!act.sprite.empty()) {
            EXPECT_EQ(body.SpriteName(), act.sprite) << "after act " << i;
        }
    }
}

// Times add up within a case. Idle still shows idle0 at 0.45 s, idle1 at 0.55 s and idle0 again at
// 1.05 s, so the clip loops. Hit lasts at 0.4 s and is over by 0.6 s, and the last half second
// shows that it does not return. Sulk is entered at Mood 2 and still reported at 0.55 s although
// Mood is 0 by then, since it leaves at its exit time.
INSTANTIATE_TEST_SUITE_P(
    Table, AnimatorTransitions,
    testing::Values(
        TransitionCase{"WalksWhileFastAndStopsWhenSlow",
                       {{"Speed", 1, 0.1, "Walk", "walk0"},
                        {"", 0, 0.2, "Walk", "walk1"},
                        {"Speed", 0.05f, 0.1, "Idle", "idle0"}}},
        TransitionCase{"ThresholdItselfIsNotGreater", {{"Speed", 0.1f, 0.2, "Idle", "idle0"}}},
        TransitionCase{
            "StaysMidClipUntilTheFrameChanges",
            {{"", 0, 0.45, "Idle", "idle0"}, {"", 0, 0.1, "Idle", "idle1"}, {"", 0, 0.5, "Idle", "idle0"}}},
        TransitionCase{"ActionInAndOut",
                       {{"Action", 1, 0.1, "Action", "placeholder"}, {"Action", 0, 0.1, "Idle", ""}}},
        // The trigger is used up by the transition from any state, or the unit would be hit again.
        TransitionCase{"TriggerFromAnyStateIsUsedUpAndExitTimeLeaves",
                       {{"Hit", 1, 0.1, "Hit", "hit"},
                        {"", 0, 0.3, "Hit", ""},
                        {"", 0, 0.2, "Idle", ""},
                        {"", 0, 0.5, "Idle", ""}}},
        TransitionCase{
            "IntegerEqualsThenFadesOutAtItsExitTime",
            {{"Mood", 2, 0.1, "Sulk", ""}, {"Mood", 0, 0.45, "Sulk", ""}, {"", 0, 0.6, "Idle", ""}}}),
    [](const testing::TestParamInfo<TransitionCase>& info) { return std::string(info.param.name); });

TEST_F(AnimatorTest, FadesReportTheirTransitionAndTheOldStateUntilDone) {
    animator.SetInteger("Mood", 2);
    Frame();
    animator.SetInteger("Mood", 0);
    // Mood is already 0, but the state leaves only at its exit time, and 0.52 s lands within the
    // fade that follows. During the fade CurrentState still gives the old state.
    RunFor(0.52);
    EXPECT_TRUE(animator.IsInTransition());
    EXPECT_EQ(State(), "Sulk");
    RunFor(0.5);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, OverrideTablePlaysAnotherClipInThePlaceholdersStateAndCallsItsEndEvent) {
    auto table = std::make_shared<AnimatorOverrideController>(animator.RuntimeController());
    auto action = assets.Load<AnimationClip>("Anim/Action");
    auto sit = assets.Load<AnimationClip>("Anim/Sit");
    // The placeholder clip is the key and the sitting clip its replacement. The state keeps its
    // name, so State() still says Action while CurrentClip gives the replacement.
    table->Set(action, sit);
    animator.SetRuntimeController(table);
    // A table copied from another keeps its overrides and changes alone.
    auto copy = std::make_shared<AnimatorOverrideController>(table);
    EXPECT_EQ(copy->Get(action.get()), sit.get());
    copy->Set(action, nullptr);
    EXPECT_EQ(table->Get(action.get()), sit.get());
    // Setting null removed the override from the copy, and Resolve then falls back to the clip it
    // was asked about.
    EXPECT_EQ(copy->Resolve(action.get()), action.get());

    animator.SetBool("Action", true);
    // A one-shot clip of 2 s stretched over an activity of 4 s.
    animator.SetFloat("ActionSpeed", 0.5f);
    Frame();
    EXPECT_EQ(State(), "Action");
    EXPECT_EQ(animator.CurrentClip(), sit.get());
    EXPECT_EQ(body.SpriteName(), "sit0");
    // At half speed 1.9 s of play are 0.95 s of the clip, just before the sprite changes; 0.2 s
    // more bring it to about 1.05 s, just after.
    RunFor(1.9);
    EXPECT_EQ(body.SpriteName(), "sit0");
    RunFor(0.2);
    EXPECT_EQ(body.SpriteName(), "sit1");
    EXPECT_TRUE(receiver.sat.empty());
    // Now 4.1 s have been played, about 2.05 s of the 2 s clip, so its end event has fired. The
    // further second below shows that a one-shot clip does not fire it again.
    RunFor(2.0);
    EXPECT_EQ(receiver.sat, (std::vector<std::string>{"chair"}));
    RunFor(1.0);
    EXPECT_EQ(receiver.sat.size(), 1u);

    // Forcing a clip into the slot while the state plays switches at once.
    table->Set(action, assets.Load<AnimationClip>("Anim/Hit"));
    // One frame is enough for the changed table to show; the controller need not be set again.
    Frame();
    EXPECT_EQ(body.SpriteName(), "hit");
}

TEST_F(AnimatorTest, EndEventsCallTheNamedMethodOnceAndTracksAnimateRendererValues) {
    animator.SetTrigger("Hit");
    Frame();
    RunFor(0.25);
    // The colour is read midway through the track, and the tolerance allows for the time being
    // advanced in whole frames.
    EXPECT_NEAR(body.color.g, 0.5f, 0.05f);
    RunFor(0.3);
    EXPECT_EQ(receiver.hitEnds, 1);
    // The state has been left by now, so a second call would mean that the end event was repeated.
    RunFor(1);
    EXPECT_EQ(receiver.hitEnds, 1);
}

TEST_F(AnimatorTest, LayerWeightsSetAtRunTimeBlendFromTheUnanimatedValue) {
    struct Case {
        float weight;
        float y;
    };
    // Full weight gives y 2 and the unanimated value is 0, so a weight of 0.25 gives 0.5. The
    // partial weights follow the full one on purpose of the check: a value left over from an
    // earlier case would show.
    for (const Case c : {Case{0, 0}, Case{1, 2}, Case{0.5f, 1}, Case{0.25f, 0.5f}}) {
        animator.SetLayerWeight(animator.LayerIndex("Carry"), c.weight);
        // Several frames reveal a blend that builds on its own result: at weight 0.5 that would go
        // 1, 1.5, 1.75 instead of staying at 1.
        Frames(3);
        EXPECT_FLOAT_EQ(arms.GetTransform().LocalPosition().y, c.y) << "weight " << c.weight;
    }
    // An unknown layer name gives -1, not an error value of another kind.
    EXPECT_EQ(animator.LayerIndex("Nope"), -1);
}

TEST_F(AnimatorTest, StateBehavioursHearEntriesAndExitsOfAControllerMadeByCode) {
    auto blink = std::make_shared<AnimationClip>();
    blink->length = 0.5f;
    auto counting = std::make_shared<CountingBehaviour>();
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters.push_back({"Go", AnimatorParameterKind::Trigger});
    AnimatorLayer layer;
    AnimatorState rest;
    rest.name = "Rest";
    // Transitions name their target state as text, so Blink can be referred to before that state
    // is made.
    rest.transitions.push_back({"Blink", {{"Go", AnimatorCondition::Mode::If}}});
    AnimatorState blinking;
    blinking.name = "Blink";
    blinking.clip = AssetRef<AnimationClip>(blink);
    blinking.behaviours.push_back(counting);
    // With no conditions the exit time alone lets it leave: 1 stands for one full play of the
    // clip, here 0.5 s.
    blinking.transitions.push_back({"Rest", {}, true, 1});
    // The list copies both states, and the push below copies the layer, so changes to these locals
    // after this point would not reach the controller.
    layer.states = {rest, blinking};
    controller->layers.push_back(layer);
    // Linking comes after the states, transitions and layers are complete, because they refer to
    // each other by name, and before the animator gets the controller.
    controller->Link();
    animator.SetRuntimeController(controller);

    animator.SetTrigger("Go");
    Frame();
    EXPECT_EQ(counting->calls, (std::vector<std::string>{"enter Blink 0"}));
    // 0.6 s is longer than the 0.5 s clip, so the exit time has passed and the animator is back in
    // Rest.
    RunFor(0.6);
    EXPECT_EQ(counting->calls, (std::vector<std::string>{"enter Blink 0", "exit Blink 0"}));
    EXPECT_TRUE(animator.IsInState("Rest"));
}

TEST_F(AnimatorTest, DampedFloatsApproachWithoutOvershoot) {
    float last = 0;
    for (int i = 0; i < 60; ++i) {
        // The step time is passed in, so no frames are needed. Sixty steps of 1/60 s make one
        // second, eight times the damping time of 0.125 s, enough to come within 0.01 of the
        // target.
        animator.SetFloat(Animator::StringToHash("Speed"), 1, 0.125f, 1.0f / 60);
        const float now = animator.GetFloat("Speed");
        EXPECT_GT(now, last);
        EXPECT_LE(now, 1);
        last = now;
    }
    EXPECT_GT(last, 0.99f);
}

TEST_F(AnimatorTest, DisablingResetsUnlessTheStateIsKept) {
    for (const bool keep : {false, true}) {
        animator.keepStateOnDisable = keep;
        animator.SetFloat("Speed", 1);
        Frame();
        ASSERT_EQ(State(), "Walk");
        animator.SetEnabled(false);
        Frames(2);
        animator.SetEnabled(true);
        // State and parameter are read without a frame in between, so the reset must already be
        // done when SetEnabled returns.
        EXPECT_EQ(State(), keep ? "Walk" : "Idle") << keep;
        EXPECT_EQ(animator.GetFloat("Speed"), keep ? 1 : 0) << keep;
        // Brings the kept Walk state back to Idle, so that a pass does not hand its state on to a
        // following one.
        animator.SetFloat("Speed", 0);
        Frame();
    }
}

TEST_F(AnimatorTest, WriteDefaultValuesPutsBackWhatTheClipsChanged) {
    animator.SetLayerWeight(1, 1);
    animator.SetFloat("Speed", 1);
    Frame();
    EXPECT_EQ(body.SpriteName(), "walk0");
    EXPECT_FLOAT_EQ(arms.GetTransform().LocalPosition().y, 2);
    // The values are checked before another frame runs, since the clips still playing would write
    // theirs again.
    animator.WriteDefaultValues();
    EXPECT_EQ(body.SpriteName(), "stand");
    EXPECT_FLOAT_EQ(arms.GetTransform().LocalPosition().y, 0);
}

TEST_F(AnimatorTest, NothingMovesAtTimeScaleZeroUnlessOnUnscaledTime) {
    animator.SetFloat("Speed", 1);
    Frame();
    loop.GetTime().SetTimeScale(0);
    // Frames still run at time scale zero but bring the clip no further: without the stop, walk1
    // would be showing by now.
    RunFor(0.5);
    EXPECT_EQ(body.SpriteName(), "walk0");
    EXPECT_NEAR(animator.NormalizedTime(), 0, 1e-6);
    animator.unscaledTime = true;
    RunFor(0.3);
    EXPECT_EQ(body.SpriteName(), "walk1");
}

TEST_F(AnimatorTest, ContentErrorsAreLoggedWithTheAssetAndTheName) {
    // The capture starts before the load, because the first errors come from loading and not from
    // playing.
    ScopedCapture capture;
    auto broken = assets.Load<AnimatorController>("Anim/Broken/Names");
    // Names that lead nowhere are logged but do not stop the load, unlike the missing clip and the
    // unknown parameter kind at the end, which give null.
    ASSERT_NE(broken, nullptr);
    for (const char* text :
         {"no default state 'Closed'", "leads to no state 'Opened'", "reads no parameter 'Locked'"})
        EXPECT_EQ(capture->Count(LogLevel::Error, text), 1u) << text;
    EXPECT_EQ(capture->Entries().front().context, "Anim/Broken/Names");

    animator.SetRuntimeController(broken);
    // Three frames with a count of one show that a track which cannot be bound is reported once
    // and not in every frame. The state played is Shut, as the default state Closed does not
    // exist.
    Frames(3);
    EXPECT_EQ(State(), "Shut");
    EXPECT_EQ(capture->Count(LogLevel::Error, "Animated object 'Lid'"), 1u);
    EXPECT_EQ(capture->Count(LogLevel::Error, "Animated property 'Wobble'"), 1u);
    EXPECT_EQ(capture->Count(LogLevel::Error, "Anim/Broken/BadTracks"), 2u);
    animator.SetBool("Missing", true);
    // The repeated call checks that a missing parameter is logged only once.
    animator.SetBool("Missing", true);
    EXPECT_EQ(capture->Count(LogLevel::Error, "No parameter 'Missing' in Anim/Broken/Names"), 1u);
    animator.Play("Nowhere");
    EXPECT_EQ(capture->Count(LogLevel::Error, "No state 'Nowhere'"), 1u);

    EXPECT_EQ(assets.Load<AnimatorController>("Anim/Broken/MissingClip"), nullptr);
    EXPECT_TRUE(capture->Contains(LogLevel::Error, "Anim/NoSuchClip"));
    EXPECT_EQ(assets.Load<AnimatorController>("Anim/Broken/BadKind"), nullptr);
    EXPECT_TRUE(capture->Contains(LogLevel::Error, "'Boolean' is none of"));
}

}  // namespace
