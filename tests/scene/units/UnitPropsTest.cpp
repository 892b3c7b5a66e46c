#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/supplies/ItemIds.h"
#include "data/supplies/ItemsInfo.h"
#include "engine/anim/AnimatorController.h"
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
        animated.SetActive(false);
        animated.AddComponent<engine::Animator>().SetRuntimeController(
            assets.Load<engine::AnimatorController>("Game/Animations/UnitController"));
        controller = &animated.AddComponent<UnitAnimatorController>();
        props = &animated.AddComponent<UnitTemplateByAnimation>();
        props->templates.resize(3);
        Record(0, "Game/Props/Book", walk);
        Record(1, "Game/Props/Cup", walk);
        Record(2, "Game/Props/Cup", assets.Load<engine::AnimationClip>("Game/Animations/Items/eat"));
        props->exclusives.resize(1);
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
    activity.actorAnimationResolver.reset();
    scope->Inject(activity);
    ASSERT_TRUE(body.TryUse(Usable(farBed), Picking::Fast, MoveSpeed::Run, false));
    ASSERT_TRUE(FramesUntil([&] { return body.ActionValue() && body.ActionValue()->IsActive().Value(); }));
    ASSERT_EQ(controller->ActionClip(), walk);
    EXPECT_TRUE(Shown(props->templates[0])) << "the book, first exclusive prop of the action's clip";
    EXPECT_FALSE(Shown(props->templates[1])) << "the cup ranks below the book";
    body.Cancel();
    EXPECT_FALSE(Shown(props->templates[0])) << "no clip, no prop";
    EXPECT_EQ(props->templates[1].UseCount(), 0);
}

}  // namespace
}  // namespace bw::test
