/*
 * Drives single bodies through spawning, speeds, actions, held items, modules, filters and
 * animation, mostly by direct calls on one patient. Each test calls Start() first, because the
 * bodies come from the running scene. Where changes have to be heard, events are written to a list
 * of strings that is compared whole, so an extra or a missing event fails as surely as a wrong
 * one. Frames are run where a body has to walk or the animator has to catch up; the other checks
 * read the state straight after the call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/supplies/ItemIds.h"
#include "data/supplies/ItemsInfo.h"
#include "engine/anim/AnimatorController.h"
#include "scene/AnimationMocks.h"
#include "scene/units/TemporalAction.h"
#include "scene/units/TemporalSpeedChange.h"
#include "scene/units/UnitAnimatorController.h"
#include "scene/units/UnitBodiesFixture.h"
#include "scene/units/UnitFilters.h"

namespace bw::test {
namespace {

class UnitViewTest : public UnitBodiesFixture {
protected:
    static const ItemId* Item(const char* name) {
        const ItemId* id = nullptr;
        EXPECT_TRUE(ItemIds::TryGet(name, id)) << name;
        return id;
    }
};

TEST_F(UnitViewTest, ABodySpawnsOnceOnTheNearestPointOfTheMesh) {
    Start();
    UnitController* unit = units->Add(Unit("Patient"), true);
    UnitView* body = nullptr;
    ASSERT_TRUE(unitsView->TryGet(*unit, body));
    Frame();
    EXPECT_FALSE(body->IsSpawned());
    // The point lies 3 units beyond the edge of the mesh at about z 0. The call still succeeds and
    // puts the body within half a unit of that edge, so a caller must not expect the exact point
    // it asked for.
    ASSERT_TRUE(body->TrySpawn({5, 0, -3}));
    EXPECT_TRUE(body->IsSpawned());
    EXPECT_NEAR(PositionOf(*body).z, 0, 0.5f) << "off the mesh: placed at its nearest point";
    EXPECT_FALSE(body->TrySpawn({2, 0, 2})) << "a spawned body stays where it is";
    EXPECT_NEAR(PositionOf(*body).z, 0, 0.5f);

    // Each further way of spawning is tried from the unspawned state; a body that is still spawned
    // refuses, as the second TrySpawn above does.
    body->SetSpawned(false);
    body->Object().GetTransform().SetPosition({3, 0, 3});
    // Spawn takes a view here and a kind below, so the cast tells the compiler which of them the
    // null stands for.
    body->Spawn(static_cast<ModuleView*>(nullptr));
    EXPECT_TRUE(body->IsSpawned());
    EXPECT_EQ(PositionOf(*body), glm::vec3(3, 0, 3)) << "no view: spawned where it stands";

    body->SetSpawned(false);
    body->Spawn(ModulesFixture::Module("Bed"));
    EXPECT_TRUE(body->IsSpawned());
    EXPECT_TRUE(body->IsInside(bed)) << "at a free point of the nearest bed";
    body->SetSpawned(false);
    // Spawn gives no result to test, so a failure shows in IsSpawned(). The body is left
    // unspawned, and TrySpawnHome() can still place it afterwards.
    body->Spawn(ModulesFixture::Module("Kitchen"));
    EXPECT_FALSE(body->IsSpawned()) << "no module of the kind near home";
    EXPECT_TRUE(body->TrySpawnHome());
    EXPECT_TRUE(body->IsInsideHomeModule());
}

TEST_F(UnitViewTest, SpeedsFollowTheTemplateAndTheSpeedParam) {
    Start();
    UnitView& body = Patient();
    EXPECT_FLOAT_EQ(body.AgentSpeedInitial(), 4);
    EXPECT_DOUBLE_EQ(body.SpeedParam()->Value(), 4) << "the param starts at the template's speed";
    // A value other than the template's 4 tells the two sources apart: Run takes the param, 7,
    // while Walk stays at 4 * 0.618034 = 2.472, where a share of the param would be 4.326.
    body.SpeedParam()->SetValue(7);
    struct Case {
        MoveSpeed speed;
        float expected;
    };
    // The order matters: Unchanged keeps what Stay has just set, and Walk comes last because the
    // block below expects to find the walking speed.
    for (const Case& c : {Case{MoveSpeed::Stay, 0.000244140625f}, Case{MoveSpeed::Unchanged, 0.000244140625f},
                          Case{MoveSpeed::Run, 7}, Case{MoveSpeed::Walk, 4 * 0.618034f}}) {
        body.SetMoveSpeed(c.speed);
        EXPECT_FLOAT_EQ(body.AgentSpeed(), c.expected) << static_cast<int>(c.speed);
        EXPECT_FLOAT_EQ(body.Agent()->Agent()->Speed(), c.expected) << "the crowd agent walks at it";
    }

    {
        // Neither Unchanged nor a speed of zero is a change, so these two have nothing to give
        // back and disposing them leaves the speed alone.
        TemporalSpeedChange none(body, MoveSpeed::Unchanged);
        TemporalSpeedChange zero(body, 0.0f);
        EXPECT_FALSE(none.Restores());
        EXPECT_FALSE(zero.Restores());
        TemporalSpeedChange running(body, MoveSpeed::Run);
        EXPECT_FLOAT_EQ(body.AgentSpeed(), 7);
        // Moves the speed away from both 7 and 2.472, so that the restore can be seen. The same is
        // done before the second Dispose(), which would otherwise pass without doing anything.
        body.SetAgentSpeed(1);
        running.Dispose();
        EXPECT_FLOAT_EQ(body.AgentSpeed(), 4 * 0.618034f) << "the speed it found";
        body.SetAgentSpeed(1);
        running.Dispose();
        EXPECT_FLOAT_EQ(body.AgentSpeed(), 4 * 0.618034f) << "disposing twice restores twice";
        none.Dispose();
        zero.Dispose();
        EXPECT_FLOAT_EQ(body.AgentSpeed(), 4 * 0.618034f);
    }
}

TEST_F(UnitViewTest, ATemporalActionLeavesALaterActionInPlace) {
    Start();
    UnitView& body = Patient();
    std::shared_ptr<Usage> first, second;
    // Both usages run at the same bed at once. Starting them is not what decides the body's
    // action: once `older` is made the action is the first, though the second was started later.
    ASSERT_TRUE(Usable(farBed).TryStartAction(body, Picking::Fast, first));
    ASSERT_TRUE(Usable(farBed).TryStartAction(body, Picking::Fast, second));
    // Taken before the move below, which leaves `first` empty.
    Usage* firstUsage = first.get();
    TemporalAction older(body.Action(), body.Object().Life(), std::move(first));
    EXPECT_EQ(body.ActionValue(), firstUsage);
    // `second` is copied and not moved, so the test still holds the usage after `newer` has ended
    // it and can ask whether it was disposed.
    TemporalAction newer(body.Action(), body.Object().Life(), second);
    older.Dispose();
    EXPECT_EQ(body.ActionValue(), second.get()) << "the later action stays";
    EXPECT_EQ(Usable(farBed).RunningActions().size(), 1u) << "the older one has ended";
    newer.Dispose();
    EXPECT_EQ(body.ActionValue(), nullptr);
    EXPECT_TRUE(second->IsDisposed().Value());
}

TEST_F(UnitViewTest, TheHandHoldsTheLastItemWhileSomeIsLeft) {
    Start();
    UnitView& body = Patient();
    std::vector<std::string> heard;
    // The subscription is declared after the list it writes to, so it is destroyed first and
    // cannot write to a list that is gone.
    auto listening = body.OnUsingItemChanged.Subscribe(
        [&](const ItemId* item) { heard.push_back(item ? item->Name() : std::string("none")); });
    const ItemId* meal = Item("Meal");
    const ItemId* linen = Item("Linen");
    EXPECT_FALSE(body.TakeItem(meal)) << "nothing to take";
    EXPECT_TRUE(body.AddItem(meal));
    EXPECT_TRUE(body.AddItem(meal));
    EXPECT_TRUE(body.TakeItem(meal));
    EXPECT_EQ(body.UsingItem(), meal) << "one meal left in hand";
    EXPECT_TRUE(body.TakeItem(meal));
    EXPECT_EQ(body.UsingItem(), nullptr);

    // Three meals and one linen leave the linen in hand. Taking a meal leaves two of them and
    // reports nothing, because the hand holds something else.
    for (int i = 0; i < 3; ++i) body.AddItem(meal);
    body.AddItem(linen);
    EXPECT_TRUE(body.TakeItem(meal));
    EXPECT_EQ(body.UsingItem(), linen) << "another item's hand is not touched";
    body.DropItems();
    EXPECT_TRUE(body.HeldItems().empty());
    EXPECT_EQ(body.UsingItem(), nullptr);
    // Each add is heard, even when the hand already holds that item. A take is heard when it
    // empties the hand: the first meal taken is silent, the second gives "none". The refused take
    // adds nothing, and dropping two meals and a linen together gives a single "none".
    EXPECT_EQ(heard,
              (std::vector<std::string>{"Meal", "Meal", "none", "Meal", "Meal", "Meal", "Linen", "none"}));
}

TEST_F(UnitViewTest, InsideAModuleIsWithinHalfAUnitOfItsFloorAtAnyHeight) {
    Start();
    UnitView& body = Patient();
    // With half a unit added on each side, inside means x 2.5..5.5 and z 0.5..3.5. The point
    // (2.55, 0.55) is 0.45 off on both axes, about 0.64 from the corner, and still counts: the
    // margin is taken per axis and not as a distance.
    struct Case {
        glm::vec3 at;
        bool inside;
    };
    // The bed's floor is x 3..5, z 1..3.
    for (const Case& c : {Case{{4, 0, 2}, true}, Case{{5.45f, 9, 2}, true}, Case{{2.55f, -3, 0.55f}, true},
                          Case{{5.6f, 0, 2}, false}, Case{{4, 0, 3.6f}, false}}) {
        body.Object().GetTransform().SetPosition(c.at);
        EXPECT_EQ(body.IsInside(bed), c.inside) << c.at.x << ", " << c.at.y << ", " << c.at.z;
    }
    EXPECT_FALSE(body.IsInside(nullptr));
}

// Asks through the two interfaces, so filters of either kind and any body go in by their base
// types.
bool Admits(const IActorFilter& filter, IActorView& actor) {
    return filter.IsSatisfied(actor);
}

TEST_F(UnitViewTest, UnitFiltersAdmitByKindAndByGroup) {
    Start();
    UnitView& patient = Patient();
    UnitController* vip = units->Add(Unit("Vip"), true);
    UnitView* vipBody = nullptr;
    ASSERT_TRUE(unitsView->TryGet(*vip, vipBody));
    UnitWithId byKind;
    byKind.id = Unit("Patient");
    UnitFromGroup byGroup;
    byGroup.group = Group("Guests");
    UnitFromGroup staff;
    staff.group = Group("Staff");
    EXPECT_TRUE(Admits(byKind, (patient)));
    EXPECT_FALSE(Admits(byKind, (*vipBody)));
    // The filter names "Guests" while the VIP's own group lies below it, so belonging is followed
    // up through the parent groups.
    EXPECT_TRUE(Admits(byGroup, (*vipBody))) << "a subgroup's unit";
    EXPECT_FALSE(Admits(staff, (patient)));
    // The body outlives its unit here; a filter by kind has to answer false for it rather than
    // rely on a unit being there.
    patient.Release();
    EXPECT_FALSE(Admits(byKind, (patient))) << "a body without a unit";
}

TEST_F(UnitViewTest, TheAnimatorFollowsTheActionTheHandAndTheWalk) {
    Start();
    UnitView& body = Patient();
    auto& animator = body.Object().AddComponent<engine::Animator>();
    animator.SetRuntimeController(assets.Load<engine::AnimatorController>("Game/Animations/UnitController"));
    auto& controller = body.Object().AddComponent<UnitAnimatorController>();
    std::shared_ptr<ItemsInfo> items = assets.Load<ItemsInfo>("Game/Data/Items/ItemsInfo");
    AnimationMocks mocks{{{"Item", assets.Load<engine::AnimationClip>("Game/Animations/Item")},
                          {"Action", assets.Load<engine::AnimationClip>("Game/Animations/Action")}}};
    // The controller needs the items and the mocks, which this child scope adds to what the
    // scene's scope provides. It is injected before anything is put in the hand, so that the first
    // item already reaches the animator.
    auto scope = sceneScope->CreateChild("animated", [&](engine::ContainerBuilder& b) {
        b.RegisterInstance(*items);
        b.RegisterInstance(mocks);
    });
    scope->Inject(controller);
    std::vector<std::string> heard;
    auto listening = controller.OnItemAnimationChanged.Subscribe(
        [&](const std::shared_ptr<engine::AnimationClip>& clip) { heard.push_back(clip ? "clip" : "none"); });

    ASSERT_NE(controller.GetAnimator(), nullptr);
    // These checks stop the test when the meal's record or the clip is missing, so a gap in the
    // data does not look like a fault of the controller.
    const ItemInfo* meal = nullptr;
    ASSERT_TRUE(items->TryGet(town->Id(), Item("Meal"), meal));
    ASSERT_TRUE(assets.Exists("Game/Animations/Items/eat"));
    body.AddItem(Item("Linen"));
    EXPECT_FALSE(animator.GetBool("Item")) << "an item without a clip changes nothing";
    body.AddItem(Item("Meal"));
    EXPECT_TRUE(animator.GetBool("Item"));
    body.DropItems();
    EXPECT_FALSE(animator.GetBool("Item"));
    // The linen came first and is not in the list: an item without a clip raises no event, and
    // neither does it set the flag.
    EXPECT_EQ(heard, (std::vector<std::string>{"clip", "none"}));

    auto clip = assets.Load<engine::AnimationClip>("Game/Animations/Walk");
    // The clip is set and the resolver removed before the activity is injected, and all of this
    // before the use starts, since the use is expected to play this very clip.
    Usable(farBed).activities[0].actorAnimation = clip;
    Usable(farBed).activities[0].actorAnimationResolver.reset();
    scope->Inject(Usable(farBed).activities[0]);
    ASSERT_TRUE(body.TryUse(Usable(farBed), Picking::Fast, MoveSpeed::Run, false));
    Frames(10);
    EXPECT_GT(glm::length(body.Agent()->Agent()->Velocity()), 1.0f);
    EXPECT_GT(animator.GetFloat("Speed"), 1.0f) << "walking";
    // The action is set from the start of the walk but becomes active later. Waiting for that, and
    // not for the action alone, is what makes the flag and the clip below valid to check.
    ASSERT_TRUE(FramesUntil([&] { return body.ActionValue() && body.ActionValue()->IsActive().Value(); }));
    EXPECT_TRUE(animator.GetBool("Action"));
    EXPECT_EQ(controller.ActionClip(), clip);
    Frames(30);
    EXPECT_LT(animator.GetFloat("Speed"), 0.5f) << "standing at the place";
    // No frame follows, so the flag has to fall within the call itself.
    body.Cancel();
    EXPECT_FALSE(animator.GetBool("Action"));
}

}  // namespace
}  // namespace bw::test
