/*
 * Checks how a module's own values and clips follow the uses running on it and the params of
 * another module. Uses are made through the bodies fixture's held list, switched active or
 * inactive, and the bed's params or the played clips are read back. The expected numbers rest on a
 * time speed of 60, at which one real second is 60 game seconds. Components set up before Start()
 * wake with the scene, while an effector made later has to be injected by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/params/ParamAccumulator.h"
#include "engine/anim/AnimationClip.h"
#include "scene/modules/ActorAnimationParam.h"
#include "scene/modules/ModuleAnimatorController.h"
#include "scene/modules/ModuleParamsEffector.h"
#include "scene/units/UnitBodiesFixture.h"

namespace bw::test {
namespace {

// Only the length is filled in; the animator test tells clips apart by their address, not by their
// content.
std::shared_ptr<engine::AnimationClip> Clip(float seconds) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->length = seconds;
    return clip;
}

// The far bed (two slots) keeps Recovery at the length of its users' clips.
class ActorAnimationParamTest : public UnitBodiesFixture {
protected:
    ActorAnimationParamTest() {
        farBed->Object().AddComponent<ActorAnimationParam>().animationParam = Param("Recovery");
    }
    void Open(std::vector<float> clips) {
        // Clip i goes to slot i with no bounds check, so the list must not be longer than the
        // bed's two slots.
        for (size_t i = 0; i < clips.size(); ++i)
            Usable(farBed).activities[i].actorAnimation = Clip(clips[i]);
        Start();
    }
    // A failed EXPECT does not end the test, so a missing param yields -1, which no expected
    // length equals, instead of a null dereference.
    double Value() {
        IParam* param = nullptr;
        EXPECT_TRUE(farBed->Module()->TryGetParam(Param("Recovery"), param)) << "made from the container";
        return param ? param->Value() : -1;
    }
};

TEST_F(ActorAnimationParamTest, TheLongestClipOfTheRunningActionsInGameSeconds) {
    const double speed = schedule->TimeSpeed();
    ASSERT_DOUBLE_EQ(speed, 60);
    Open({2.5f, 4});
    UnitView& first = Patient();
    UnitView& second = Patient({3, 0, 2});
    Hold(farBed, first, 1);
    Hold(farBed, second, 1);
    // Both uses are active now, so the longer clip decides: 4 s * 60 = 240 game seconds.
    for (auto& usage : held) usage->IsActive().SetValue(true);
    EXPECT_DOUBLE_EQ(Value(), 240);
    // With the 4 s clip's use inactive the shorter one is left: 2.5 * 60 = 150. Its usage is still
    // held, so being active is what counts, not being present.
    held[1]->IsActive().SetValue(false);
    EXPECT_DOUBLE_EQ(Value(), 150) << "only the running active one's clip";
    // Dropping the held usages ends them. The value falls back to one real second, 60 game
    // seconds, and not to zero.
    held.clear();
    EXPECT_DOUBLE_EQ(Value(), 60) << "none left";
}

TEST_F(ActorAnimationParamTest, AClipUnderASecondOrNoneKeepsOneSecond) {
    Open({0.25f});
    UnitView& body = Patient();
    Hold(farBed, body, 2);
    // The clip alone would give 0.25 * 60 = 15 game seconds and the slot without a clip nothing;
    // the floor of one real second lifts both to 60.
    for (auto& usage : held) usage->IsActive().SetValue(true);
    EXPECT_DOUBLE_EQ(Value(), 60);
}

// The far bed adds the room's MoneyGeneration (120) to its own; a use of it lasts Comfort game seconds at
// time speed 60.
class ModuleParamsEffectorTest : public UnitBodiesFixture {
protected:
    ModuleParamsEffectorTest() {
        Start();
        EXPECT_TRUE(room->Module()->TryAddParam(Param("MoneyGeneration"), 120));
        EXPECT_TRUE(farBed->Module()->TryAddParam(Param("MoneyGeneration"), 0));
    }
    // Call it after Start(), because the scope used for the injection is made there. With perUse
    // false the duration param stays unset and the source is added as it is.
    ModuleParamsEffector& Effector(bool perUse) {
        auto& effector = farBed->Object().AddComponent<ModuleParamsEffector>();
        effector.sourceModuleId = ModulesFixture::Module("Room");
        if (perUse) effector.usageDurationParamId = Param("Comfort");
        effector.Inject(*sceneScope);
        return effector;
    }
    // Looks the addition up under the room's source id, so the bed's own value plays no part. An
    // answer of -1 means that no addition is recorded at all, which differs from an addition of 0.
    double Addition() {
        ParamAccumulator* target = nullptr;
        EXPECT_TRUE(farBed->Module()->TryGetParam(Param("MoneyGeneration"), target));
        double addition = -1;
        return target && target->TryGetAddition(room->Module()->SourceId(), addition) ? addition : -1;
    }
    IParam& Source() { return ParamOf(*room->Module(), "MoneyGeneration"); }
    IParam& Comfort() { return ParamOf(*farBed->Module(), "Comfort"); }
};

TEST_F(ModuleParamsEffectorTest, TheSourceIsAddedUnchangedOrPerHourOfUse) {
    // Per use the expected addition is source * 60 / comfort: 120 * 60 / 60 = 120 for a full hour,
    // and 120 * 60 / 30 = 240 when two uses fit into the hour.
    struct Case {
        const char* name;
        bool perUse;
        double comfort;
        double expected;
    };
    // 60 game seconds at time speed 60 make one hour.
    const Case cases[] = {
        {"unchanged", false, 12, 120},
        {"a use of one hour", true, 60, 120},
        {"a use of half an hour", true, 30, 240},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Comfort().SetValue(c.comfort);
        ModuleParamsEffector& effector = Effector(c.perUse);
        Frame();
        EXPECT_DOUBLE_EQ(Addition(), c.expected);
        // From 120 to 180 is a factor of 1.5, so 240 becomes 360. No frame runs in between: the
        // addition has to follow the change itself.
        Source().SetValue(180);
        EXPECT_DOUBLE_EQ(Addition(), c.expected * 1.5) << "an upgrade of the source counts at once";
        // The modules are shared by all the cases, so the source goes back to 120 before the next
        // effector reads it.
        Source().SetValue(120);
        world.Destroy(effector);
        Frame();
        EXPECT_DOUBLE_EQ(Addition(), -1) << "taken back with the scene";
        // A subscription left behind by the destroyed effector would show here by recording the
        // addition again.
        Source().SetValue(150);
        EXPECT_DOUBLE_EQ(Addition(), -1) << "and not added again";
        Source().SetValue(120);
    }
}

TEST_F(ModuleParamsEffectorTest, AUseWithoutLengthAddsNothingUntilItHasOne) {
    Comfort().SetValue(60);
    Effector(true);
    Frame();
    ASSERT_DOUBLE_EQ(Addition(), 120);
    // Dividing by a length of zero would give an infinite rate, so the addition is taken away as a
    // whole and a warning is logged.
    Comfort().SetValue(0);
    EXPECT_DOUBLE_EQ(Addition(), -1) << "no endless rate";
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "has no length"));
    Comfort().SetValue(30);
    EXPECT_DOUBLE_EQ(Addition(), 240) << "back with the next length";
    // The error is for a length missing since the start. This one was 60 then, so losing it later
    // stays a warning.
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, "still has no length"));
}

TEST_F(ModuleParamsEffectorTest, ALengthStillMissingAfterTheStartIsAnError) {
    // A negative length counts as missing, just as zero does. The second frame gives a repeated
    // report the chance to show, and the count must still be 1.
    Comfort().SetValue(-5);
    Effector(true);
    Frames(2);
    EXPECT_DOUBLE_EQ(Addition(), -1);
    EXPECT_EQ(log->Count(engine::LogLevel::Error, "still has no length"), 1u);
}

// The far bed's animator plays the bed's own clip of each action on it.
class ModuleAnimatorTest : public UnitBodiesFixture {};

TEST_F(ModuleAnimatorTest, EachActionsModuleClipPlays) {
    const auto first = Clip(3);
    const auto second = Clip(5);
    Usable(farBed).activities[0].interactableAnimation = first;
    Usable(farBed).activities[1].interactableAnimation = second;
    // The animator sits on a child of the bed, so it has to find the usable module above it in the
    // hierarchy.
    auto& animator =
        world.CreateObject("Machine", &farBed->Object()).AddComponent<ModuleAnimatorController>();
    std::vector<const engine::AnimationClip*> played;
    // Declared after the list it writes to, so the subscription is released before that list goes.
    engine::Subscription heard = animator.OnActionAnimationChanged.Subscribe(
        [&](const std::shared_ptr<engine::AnimationClip>& clip, const IAnimationResolver*) {
            if (clip) played.push_back(clip.get());
        });
    Start();
    UnitView& body = Patient();
    Hold(farBed, body, 1);
    held[0]->IsActive().SetValue(true);
    ASSERT_FALSE(played.empty());
    // The change may be raised more than once for a use, so the last clip heard is compared.
    EXPECT_EQ(played.back(), first.get());
    held.clear();
    played.clear();
    std::shared_ptr<Usage> next;
    ASSERT_TRUE(Usable(farBed).TryStartAction(body, Picking::Fast, next));
    held.push_back(next);
    next->IsActive().SetValue(true);
    ASSERT_FALSE(played.empty());
    // Either free slot may be picked for the new use, so the expected clip is chosen by the slot
    // whose info the usage refers to.
    EXPECT_EQ(played.back(), &next->Info() == &Usable(farBed).activities[0] ? first.get() : second.get());
}

}  // namespace
}  // namespace bw::test
