/*
 * Checks that props appear and vanish with the animation clip a unit plays, be it for an item in
 * hand or for an action. Make() has to follow Patient(): it hangs an animated child on the body,
 * fills in the prop records and gives the controller its dependencies. Adding or dropping an item,
 * or starting or cancelling a use, then changes the clip, and the records listing that clip are
 * shown or hidden. Without a tween manager this happens at once; the last fixture provides one, so
 * props grow and shrink over several frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/supplies/ItemIds.h"
#include "data/supplies/ItemsInfo.h"
#include "engine/anim/AnimatorController.h"
#include "engine/log/ScopedCapture.h"
#include "engine/tween/TweenManager.h"
#include "scene/AnimationMocks.h"
#include "scene/units/UnitAnimatorController.h"
#include "scene/units/UnitBodiesFixture.h"
#include "scene/units/UnitTemplateByAnimation.h"

namespace bw::test {
namespace {

// A patient whose animated child carries the unit animator and the props: a cup and a book that stand for
// one another (the book ranks higher), both shown with the walk clip, and the cup also shown with the clip
// of the meal in hand.
class UnitProps : public UnitBodiesFixture {
protected:
    void Make(UnitView& body) {
        engine::SceneObject& animated = world.CreateObject("Animated", &body.Object());
        // Built while switched off and switched on last, so that activation finds the records
        // filled in and the controller injected.
        animated.SetActive(false);
        animated.AddComponent<engine::Animator>().SetRuntimeController(
            assets.Load<engine::AnimatorController>("Game/Animations/UnitController"));
        controller = &animated.AddComponent<UnitAnimatorController>();
        props = &animated.AddComponent<UnitTemplateByAnimation>();
        // Record() writes by index and does not grow the list, so the size has to be set first.
        props->templates.resize(3);
        Record(0, "Game/Props/Book", walk);
        Record(1, "Game/Props/Cup", walk);
        Record(2, "Game/Props/Cup", assets.Load<engine::AnimationClip>("Game/Animations/Items/eat"));
        props->exclusives.resize(1);
        // The order is the rank: the cup at position 0 has priority 0 and the book at position 1
        // has priority 1, so the book wins when both belong to the clip.
        props->exclusives[0].sames = {"Game/Props/Cup", "Game/Props/Book"};
        scope = sceneScope->CreateChild("animated", [this](engine::ContainerBuilder& b) {
            b.RegisterInstance(*items);
            b.RegisterInstance(mocks);
        });
        scope->Inject(*controller);
        animated.SetActive(true);
    }
    void Record(size_t index, const char* path, std::shared_ptr<engine::AnimationClip> clip) {
        auto& record = props->templates[index];
        record.templatePath = path;
        record.place = engine::Handle<engine::SceneObject>(props->Object());
        record.clips.emplace_back(std::move(clip));
    }
    // False both before the first copy is made and while the copy is switched off. A prop that is
    // still shrinking counts as shown.
    static bool Shown(const TemplateByAnimation::TemplateInfo& record) {
        return record.Instance() && record.Instance()->ActiveSelf();
    }
    static const ItemId* Meal() {
        const ItemId* id = nullptr;
        EXPECT_TRUE(ItemIds::TryGet("Meal", id));
        return id;
    }

    std::shared_ptr<engine::AnimationClip> walk = assets.Load<engine::AnimationClip>("Game/Animations/Walk");
    std::shared_ptr<ItemsInfo> items = assets.Load<ItemsInfo>("Game/Data/Items/ItemsInfo");
    AnimationMocks mocks{{{"Item", assets.Load<engine::AnimationClip>("Game/Animations/Item")},
                          {"Action", assets.Load<engine::AnimationClip>("Game/Animations/Action")}}};
    // Declared after the item data and the mocks, which it holds as registered instances, so it is
    // destroyed before them.
    std::unique_ptr<engine::Container> scope;
    UnitAnimatorController* controller = nullptr;
    UnitTemplateByAnimation* props = nullptr;
};

TEST_F(UnitProps, TheItemInHandShowsItsPropUntilTheHandEmpties) {
    Start();
    UnitView& body = Patient();
    Make(body);
    const auto& cup = props->templates[2];
    EXPECT_EQ(cup.Instance(), nullptr) << "no copy before it is first shown";
    body.AddItem(Meal());
    ASSERT_TRUE(Shown(cup));
    EXPECT_EQ(cup.Instance()->Parent(), &props->Object());
    EXPECT_EQ(cup.UseCount(), 1);
    EXPECT_FALSE(Shown(props->templates[1])) << "the cup of the walk has a record of its own";
    body.DropItems();
    EXPECT_EQ(cup.UseCount(), 0);
    EXPECT_FALSE(Shown(cup));
    // The hidden copy is remembered so that the next show can be seen to reuse it and not to make
    // another.
    engine::SceneObject* copy = cup.Instance();
    body.AddItem(Meal());
    EXPECT_EQ(cup.Instance(), copy) << "a copy is made once";
    EXPECT_TRUE(Shown(cup));
}

TEST_F(UnitProps, AnActionsClipShowsItsPropsButAnExclusiveOneRankedBelowTheActionsOwn) {
    Start();
    UnitView& body = Patient();
    Make(body);
    EXPECT_EQ(props->GetExclusivePriority(props->templates[1]), 0);
    EXPECT_EQ(props->GetExclusivePriority(props->templates[0]), 1);
    auto& activity = Usable(farBed).activities[0];
    activity.actorAnimation = walk;
    // The resolver is dropped and the activity injected again after its clip was replaced; the
    // assertion on ActionClip() below confirms that the new clip is the one played.
    activity.actorAnimationResolver.reset();
    scope->Inject(activity);
    ASSERT_TRUE(body.TryUse(Usable(farBed), Picking::Fast, MoveSpeed::Run, false));
    ASSERT_TRUE(FramesUntil([&] { return body.ActionValue() && body.ActionValue()->IsActive().Value(); }));
    ASSERT_EQ(controller->ActionClip(), walk);
    EXPECT_TRUE(Shown(props->templates[0])) << "the book, first exclusive prop of the action's clip";
    EXPECT_FALSE(Shown(props->templates[1])) << "the cup ranks below the book";
    body.Cancel();
    EXPECT_FALSE(Shown(props->templates[0])) << "no clip, no prop";
    // A count of zero shows that the suppressed cup was not left with an open use.
    EXPECT_EQ(props->templates[1].UseCount(), 0);
}

// A missing template leaves its record hidden, with the loader's one line however often it is shown.
TEST_F(UnitProps, APropWithoutItsTemplateStaysHiddenWithOneLogLine) {
    Start();
    UnitView& body = Patient();
    Make(body);
    // Changed after Make() but before the first show, which is when the template is needed for the
    // copy.
    props->templates[2].templatePath = "Game/Props/Nowhere";
    // Hides the fixture's log of the same name and starts after the setup, so the count covers the
    // loop alone: three shows, one error.
    engine::ScopedCapture log;
    for (int i = 0; i < 3; ++i) {
        body.AddItem(Meal());
        body.DropItems();
    }
    EXPECT_EQ(props->templates[2].Instance(), nullptr);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 1u);
}

// With the world's tweens: a prop grows in over 0.381966 s and shrinks away as long; shown again before it
// has shrunk away, it grows from where it is.
class UnitPropsTweened : public UnitProps {
protected:
    // The base fixture is built first, so its services are there to take the manager. The handle
    // comes after the manager and is therefore released before it.
    engine::TweenManager tweens{frames.loop};
    engine::Subscription providedTweens = world.Services().Provide(tweens);
};

TEST_F(UnitPropsTweened, APropShownAgainBeforeItHasShrunkGrowsFromItsCurrentScale) {
    Start();
    UnitView& body = Patient();
    Make(body);
    const auto& cup = props->templates[2];
    // Reads the copy anew on each call, and is usable only once the prop has been shown for the
    // first time.
    auto scale = [&] { return cup.Instance()->GetTransform().LocalScale().x; };
    body.AddItem(Meal());
    ASSERT_TRUE(Shown(cup));
    EXPECT_FLOAT_EQ(scale(), 0) << "from nothing";
    // The frame counts fit the tween's 0.381966 s: 25 frames must cover it, so a frame lasts at
    // least about 15.3 ms, and the 15 frames used below must not, so it stays under about 25.5 ms.
    Frames(25);
    EXPECT_FLOAT_EQ(scale(), 1);
    body.DropItems();
    Frames(15);
    const float shrunk = scale();
    EXPECT_GT(shrunk, 0);
    EXPECT_LT(shrunk, 1);
    EXPECT_TRUE(Shown(cup)) << "still shrinking";
    body.AddItem(Meal());
    Frame();
    // Half the shrunk scale leaves room for one frame of movement, while a restart from zero would
    // still be close to zero after a single frame.
    EXPECT_GT(scale(), shrunk * 0.5f) << "not popped back to nothing";
    Frames(25);
    EXPECT_FLOAT_EQ(scale(), 1);
    body.DropItems();
    Frames(25);
    EXPECT_FALSE(Shown(cup)) << "shrunk away and switched off";
}

}  // namespace
}  // namespace bw::test
