/*
 * Exercises fights between unit bodies: slots and damage on a Fightable, the choice of enemies,
 * and what a fighter gets back when its fight ends. The fixture wires needs, battles and a counter
 * of defeat events together, then starts the scene in its constructor. Tests that open fights
 * through Attack need no riot, while those that expect TryFight to succeed need a running one.
 * Time moves by frames of 0.02 s, so an expected loss is frames times 0.02 times damage times
 * active attackers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "data/params/IParam.h"
#include "data/profiles/IntentsInfo.h"
#include "engine/graph/GraphEventBus.h"
#include "engine/log/CaptureSink.h"
#include "engine/log/Log.h"
#include "engine/nav/NavAgent.h"
#include "foundation/FloatRange.h"
#include "logic/profiles/IntentsController.h"
#include "logic/supplies/NecessitiesController.h"
#include "logic/units/BattlesController.h"
#include "scene/units/Fightable.h"
#include "scene/units/UnitBodiesFixture.h"
#include "scene/units/UnitFightRoutines.h"

namespace bw::test {
namespace {

// The town with its patients' hunger as their one need (critical below 30, no change by itself): a hungry
// patient makes the patients riot against the chefs. The fixture's units carry no fight params of their
// own, so a fightable takes Hunger for its hit points and Recovery for its damage rate.
class UnitFight : public UnitBodiesFixture {
protected:
    // The order matters: the battles are built on the necessities, and RegisterScene dereferences
    // battles, so both controllers are made before Start. A base constructor could not call Start
    // for this class, because the override of RegisterScene would not be reached from there.
    UnitFight() {
        needs.SetRange(FloatRange(0, 100));
        needs.SetCriticalRate(0.3f);
        needs.SetProcessingGroups({Group("Guests")});
        needs.SetGuardGroup(Group("Chefs"));
        // Critical 30 matches the rate above, 0.3 of the range 0 to 100. Generation 0 keeps Hunger
        // from drifting, so hit points can be compared over frames without a hit.
        needs.Read({{"Needs"},
                    {"Location", "Param", "Generation", "Critical", "Fatal"},
                    {"Town", "Hunger", "0", "30", "0"}});
        necessities =
            std::make_unique<NecessitiesController>(needs, town->Id(), *clock, *units, intents, *town);
        battles = std::make_unique<BattlesController>(*necessities, *units, *time);
        defeated = bus.Listen("EventEnemyDefeated", nullptr,
                              [this](std::span<const engine::GraphValue>) { ++defeats; });
        Start();
    }
    // The battles refer to the necessities and go first. Both are reset here because bus, declared
    // after them, would otherwise be destroyed before them.
    ~UnitFight() override {
        battles.reset();
        necessities.reset();
    }

    void RegisterScene(engine::ContainerBuilder& builder) override { builder.RegisterInstance(*battles); }

    UnitView& Chef(glm::vec3 at) {
        UnitController* unit = units->Add(Unit("Chef"), true);
        UnitView* body = nullptr;
        EXPECT_TRUE(unit && unitsView->TryGet(*unit, body));
        Frame();
        EXPECT_TRUE(body && body->TrySpawn(at));
        Frame();
        return *body;
    }
    static IParam& ParamOf(UnitView& body, const char* name) {
        IParam* param = nullptr;
        EXPECT_TRUE(body.Unit()->TryGetParam(Param(name), param)) << name;
        return *param;
    }
    // The body as a fightable with `slots` fight slots of radius 0.8.
    Fightable& MakeFightable(UnitView& body, double hp, double damage = 5, size_t slots = 3,
                             bool withHp = true) {
        auto& fightable = body.Object().AddComponent<Fightable>();
        fightable.hpId = withHp ? Param("Hunger") : nullptr;
        fightable.damageId = Param("Recovery");
        fightable.activities.resize(slots);
        for (FightInfo& slot : fightable.activities) slot.radius = 0.8f;
        fightable.Inject(*sceneScope);
        Frame();
        // With hp 0 the fightable is defeated as soon as the value is set, without a further
        // frame; tests use this to place a dead enemy.
        if (withHp) ParamOf(body, "Hunger").SetValue(hp);
        if (body.Unit()->Record().Id() == Unit("Patient")) ParamOf(body, "Recovery").SetValue(damage);
        return fightable;
    }
    // Hungry patients riot against the chefs.
    void Riot() {
        // The needs go on only while the player is at the location.
        town->SetActive(true);
        // Hunger is also the hit points, so this overwrites them with 20. Patients therefore have
        // to be added before Riot, and MakeFightable called after it, to set the hit points a test
        // wants.
        for (UnitController* patient : units->Get(Group("Guests"))) {
            IParam* hunger = nullptr;
            if (patient->TryGetParam(Param("Hunger"), hunger)) hunger->SetValue(20);
        }
        ASSERT_TRUE(FramesUntil([this] { return !battles->NecessityBattles().empty(); }, 50));
    }
    // Fights held by the fixture on a fightable, for actors of its own.
    std::shared_ptr<FightAction> Attack(Fightable& target, UnitView& actor, bool active = true) {
        std::shared_ptr<FightAction> fight;
        EXPECT_TRUE(target.TryStartAction(actor, Picking::Fast, fight));
        // Set by hand in place of coming near: the actor is not sent to the target, and its
        // distance plays no part in the damage.
        if (fight) fight->IsActive().SetValue(active);
        return fight;
    }
    static float Radius(UnitView& body) { return body.Agent()->Agent()->Radius(); }

    IntentsInfo intentsInfo;
    IntentsController intents{intentsInfo};
    std::unique_ptr<NecessitiesController> necessities;
    std::unique_ptr<BattlesController> battles;
    // Declared before both subscriptions, so it outlives them. It is provided to the world during
    // member initialisation, before the constructor's body starts the scene.
    engine::GraphEventBus bus;
    engine::Subscription busProvided = world.Services().Provide(bus);
    engine::Subscription defeated;
    int defeats = 0;
};

TEST_F(UnitFight, ActiveAttackersHurtByTheFightablesOwnDamageUntilNoneIsActive) {
    UnitView& target = Patient({4, 0, 4});
    UnitView& first = Patient({2, 0, 2});
    UnitView& second = Patient({6, 0, 2});
    Fightable& fightable = MakeFightable(target, 100);
    std::shared_ptr<FightAction> one = Attack(fightable, first);
    std::shared_ptr<FightAction> two = Attack(fightable, second);
    Frames(50);
    // 50 frames are one second, so two attackers at 5 per second take 10 and leave 90; the single
    // attacker after that takes 5 more. The tolerance of 0.25 allows for one frame of both
    // attackers, which is 0.2.
    EXPECT_NEAR(ParamOf(target, "Hunger").Value(), 90, 0.25) << "5 per second, once per active attacker";
    // One falls back: the other still hurts.
    one->IsActive().SetValue(false);
    Frames(50);
    EXPECT_NEAR(ParamOf(target, "Hunger").Value(), 85, 0.25);
    two->IsActive().SetValue(false);
    EXPECT_FALSE(fightable.IsHurting());
    Frames(10);
    EXPECT_NEAR(ParamOf(target, "Hunger").Value(), 85, 0.25);
    one->IsActive().SetValue(true);
    EXPECT_TRUE(fightable.IsHurting()) << "one attacker near again hurts again";
    // The other fight is still held but inactive, so disposing of this one leaves no active
    // attacker.
    one->Dispose();
    EXPECT_FALSE(fightable.IsHurting()) << "a stopped fight no longer counts";
    EXPECT_TRUE(fightable.IsAlive());
    EXPECT_EQ(defeats, 0);
}

TEST_F(UnitFight, AFourthAttackerWaitsForAFreeSlot) {
    UnitView& target = Patient({4, 0, 4});
    std::vector<UnitView*> attackers;
    for (float x : {2.0f, 3.0f, 5.0f, 6.0f}) attackers.push_back(&Patient({x, 0, 2}));
    Fightable& fightable = MakeFightable(target, 100);
    std::vector<std::shared_ptr<FightAction>> fights;
    for (int i = 0; i < 3; ++i) fights.push_back(Attack(fightable, *attackers[i]));
    std::shared_ptr<FightAction> fourth;
    // The two refusals have different causes, removed one at a time: first the active count drops
    // to two of three, then Dispose empties a slot.
    EXPECT_FALSE(fightable.TryStartAction(*attackers[3], Picking::Fast, fourth))
        << "three active on three slots";
    fights[0]->IsActive().SetValue(false);
    EXPECT_FALSE(fightable.TryStartAction(*attackers[3], Picking::Fast, fourth))
        << "allowed again, but every slot still holds a fight";
    fights[0]->Dispose();
    EXPECT_TRUE(fightable.TryStartAction(*attackers[3], Picking::Fast, fourth));
}

TEST_F(UnitFight, HitPointsAtNoneDefeatOnceAndStopHurting) {
    struct Case {
        const char* name;
        double hp;
        int attackers;
    };
    const Case cases[] = {
        {"set to exactly none", 0, 0},
        // Each attacker takes 0.1 a frame: the first crosses none, the second would hit again.
        {"a second attacker in the frame that crosses none", 0.05, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture lives through all rows, so the count of the row before is cleared.
        defeats = 0;
        UnitView& target = Patient({4, 0, 4});
        Fightable& fightable = MakeFightable(target, 50);
        std::vector<std::shared_ptr<FightAction>> fights;
        for (int i = 0; i < c.attackers; ++i)
            fights.push_back(Attack(fightable, Patient({2.0f + 4.0f * i, 0, 2})));
        ParamOf(target, "Hunger").SetValue(c.hp);
        // In the second case the first hit takes 0.05 to below none; the remaining frames would
        // show a repeated defeat event. Raising the value to 10 afterwards, with the fights still
        // held, shows that defeat does not depend on the current value.
        Frames(3);
        EXPECT_FALSE(fightable.IsAlive());
        EXPECT_FALSE(fightable.IsHurting());
        EXPECT_EQ(defeats, 1);
        ParamOf(target, "Hunger").SetValue(10);
        Frames(2);
        EXPECT_FALSE(fightable.IsAlive()) << "the defeated stay defeated";
        EXPECT_DOUBLE_EQ(ParamOf(target, "Hunger").Value(), 10) << "and are hurt no more";
        EXPECT_EQ(defeats, 1);
    }
}

TEST_F(UnitFight, AFightableWithoutHitPointsIsNeverDefeatedAndSaysSoOnce) {
    auto sink = std::make_shared<engine::CaptureSink>();
    engine::Log::AddSink(sink);
    UnitView& target = Patient({4, 0, 4});
    UnitView& attacker = Patient({2, 0, 2});
    Fightable& fightable = MakeFightable(target, 0, 5, 3, false);
    std::shared_ptr<FightAction> fight = Attack(fightable, attacker);
    // The attacker stays active for all 20 frames, so a warning given on each frame would be
    // counted many times instead of once.
    Frames(20);
    engine::Log::RemoveSink(sink);
    EXPECT_TRUE(fightable.IsAlive());
    EXPECT_FALSE(fightable.IsHurting());
    EXPECT_EQ(sink->Count(engine::LogLevel::Warning, "has no hit-point param"), 1u);
}

TEST_F(UnitFight, EnemiesAreTheLivingFightablesOfTheOtherSideNearestFirst) {
    UnitView& chef = Chef({2, 0, 2});
    UnitView& outsider = Chef({8, 0, 8});
    EXPECT_TRUE(chef.FindEnemies().empty()) << "no riot yet";
    EXPECT_FALSE(chef.TryJoinBattle());
    UnitView& at32 = Patient({5.2f, 0, 2});
    UnitView& at36 = Patient({2, 0, 5.6f});
    // The offset (0.6, 0.8) has length 1, so this patient stands 3.8 away, at 2.28 along x and
    // 3.04 along z. Sorting by x or z alone would give another order than the true distance.
    UnitView& at38 = Patient({2 + 3.8f * 0.6f, 0, 2 + 3.8f * 0.8f});
    // This patient and the plain one stand closer to the chef than the other three, so either
    // would head the list if it were not left out.
    UnitView& dead = Patient({3, 0, 3});
    UnitView& plain = Patient({2.5f, 0, 2});
    (void)plain;
    Riot();
    // Made fightable from the farthest to the nearest, so the expected order cannot come from the
    // order of creation.
    for (UnitView* body : {&at38, &at36, &at32}) MakeFightable(*body, 100);
    MakeFightable(dead, 0);
    EXPECT_TRUE(chef.TryJoinBattle());
    const std::vector<Fightable*> enemies = chef.FindEnemies();
    std::vector<UnitView*> order;
    for (Fightable* enemy : enemies) order.push_back(enemy->Entity());
    EXPECT_EQ(order, (std::vector<UnitView*>{&at32, &at36, &at38}))
        << "3.2 and 3.6 by their exact distances, 3.8 last; the dead and the plain patient left out";
    (void)outsider;
}

TEST_F(UnitFight, TryFightWithoutALivingEnemyLeavesTheBehaviourAlone) {
    UnitView& chef = Chef({2, 0, 2});
    UnitView& patient = Patient({6, 0, 2});
    Fightable* enemy = nullptr;
    EXPECT_FALSE(chef.TryFight(enemy)) << "outside every riot";
    Riot();
    Fightable& defeated = MakeFightable(patient, 0);
    EXPECT_FALSE(defeated.IsAlive());
    chef.Follow(&patient);
    // Starts as non-null to show that a failed TryFight clears the caller's pointer.
    enemy = &defeated;
    EXPECT_FALSE(chef.TryFight(enemy));
    EXPECT_EQ(enemy, nullptr);
    // The two start 4 apart, so ending under 2 apart shows that the chef kept walking through the
    // refused call.
    Frames(60);
    EXPECT_LT(glm::distance(PositionOf(chef), PositionOf(patient)), 2.0f) << "the follow before goes on";
}

TEST_F(UnitFight, AFighterRunsWithTheSlotsRadiusAndIsActiveOnlyWhileNear) {
    UnitView& chef = Chef({2, 0, 2});
    UnitView& patient = Patient({8, 0, 2});
    Riot();
    Fightable& fightable = MakeFightable(patient, 100);
    // Walking first makes the speed before the fight differ from the running speed, so the
    // restoration at the end can be seen.
    chef.SetMoveSpeed(MoveSpeed::Walk);
    const float walk = chef.AgentSpeed();
    const float radius = Radius(chef);
    Fightable* enemy = nullptr;
    ASSERT_TRUE(chef.TryFight(enemy));
    EXPECT_EQ(enemy, &fightable);
    Frame();
    EXPECT_FLOAT_EQ(Radius(chef), 0.8f);
    EXPECT_FLOAT_EQ(chef.AgentSpeed(), chef.AgentSpeedInitial()) << "runs";
    // A plain pointer to the chef's current action, read only while the fight lasts; its end is
    // watched through ActionValue instead.
    IAction* fight = chef.ActionValue();
    ASSERT_NE(fight, nullptr);
    EXPECT_FALSE(fight->IsActive().Value()) << "not near yet";
    ASSERT_TRUE(FramesUntil([fight] { return fight->IsActive().Value(); }));
    EXPECT_TRUE(fightable.IsHurting());
    // The enemy is carried off: the fighter falls back, then comes near again.
    patient.Agent()->Agent()->Warp({16, 0, 8});
    // Agent and transform are moved together so that neither stays at the old place. The new spot
    // lies beyond the wall at x = 10, so the chef has to go round its end at z = 7 to come near
    // again.
    patient.Object().GetTransform().SetPosition({16, 0, 8});
    ASSERT_TRUE(FramesUntil([fight] { return !fight->IsActive().Value(); }, 5));
    EXPECT_FALSE(fightable.IsHurting());
    ASSERT_TRUE(FramesUntil([fight] { return fight->IsActive().Value(); }));
    EXPECT_TRUE(fightable.IsHurting());
    // The enemy's defeat ends the fight.
    ParamOf(patient, "Hunger").SetValue(0.05);
    // One active attacker takes 0.1 a frame, so 0.05 is gone with the next hit.
    ASSERT_TRUE(FramesUntil([&chef] { return chef.ActionValue() == nullptr; }, 10));
    EXPECT_FALSE(fightable.IsAlive());
    EXPECT_EQ(defeats, 1);
    EXPECT_FLOAT_EQ(Radius(chef), radius);
    EXPECT_FLOAT_EQ(chef.AgentSpeed(), walk);
    EXPECT_TRUE(fightable.RunningActions().empty());
}

TEST_F(UnitFight, AFightEndsRestoringTheFighterOnEveryWayOut) {
    struct Case {
        const char* name;
        std::function<void(UnitView& chef, UnitView& patient)> end;
    };
    const Case cases[] = {
        {"cancelled while near", [](UnitView& chef, UnitView&) { chef.Cancel(); }},
        {"the next behaviour", [](UnitView& chef, UnitView&) { chef.Go(ModulesFixture::Module("Room")); }},
        // Last: the riot may end with the loss.
        {"the enemy's body gone", [](UnitView&, UnitView& patient) { patient.RemoveSelf(true); }},
    };
    float row = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row on a line of its own, clear of the last row's bodies.
        UnitView& chef = Chef({2, 0, row});
        UnitView& patient = Patient({5, 0, row});
        // The rows lie at z = 2, 4.5 and 7, within the floor's depth of 10.
        row += 2.5f;
        if (battles->NecessityBattles().empty()) Riot();
        Fightable& fightable = MakeFightable(patient, 100);
        const float speed = chef.AgentSpeed();
        const float radius = Radius(chef);
        Fightable* enemy = nullptr;
        ASSERT_TRUE(chef.TryFight(enemy));
        IAction* fight = chef.ActionValue();
        EXPECT_EQ(enemy, &fightable);
        ASSERT_TRUE(FramesUntil([fight] { return fight->IsActive().Value(); }));
        // The last case removes the patient's body, after which the fightable reference may no
        // longer be used; the handle tells whether the component still exists.
        const engine::Handle<Fightable> target(fightable);
        c.end(chef, patient);
        Frames(2);
        EXPECT_FLOAT_EQ(Radius(chef), radius);
        EXPECT_EQ(chef.ActionValue(), nullptr);
        EXPECT_FLOAT_EQ(chef.AgentSpeed(), speed);
        if (Fightable* still = target.Get()) {
            EXPECT_TRUE(still->RunningActions().empty());
            EXPECT_FALSE(still->IsHurting());
            // Out of the next row's way.
            ParamOf(patient, "Hunger").SetValue(0);
        }
        // After the second case the chef may still be walking to the room, so it is stopped before
        // the next row.
        chef.Cancel();
    }
}

TEST_F(UnitFight, AFighterGoesOnToTheNextEnemyOnceOneIsDefeated) {
    UnitView& chef = Chef({2, 0, 2});
    UnitView& first = Patient({4, 0, 2});
    UnitView& second = Patient({6, 0, 4});
    Riot();
    // The first patient is 2 away and the second about 4.5, which decides who is fought first. At
    // 0.1 a frame, 0.5 hit points last about five frames of contact.
    Fightable& near = MakeFightable(first, 0.5);
    Fightable& far = MakeFightable(second, 0.5);
    Fightable* enemy = nullptr;
    ASSERT_TRUE(chef.TryFight(enemy));
    EXPECT_EQ(enemy, &near);
    ASSERT_TRUE(FramesUntil([&near] { return !near.IsAlive(); }));
    Frame();
    ASSERT_TRUE(chef.TryFight(enemy)) << "the defeated one is passed over";
    EXPECT_EQ(enemy, &far);
    ASSERT_TRUE(FramesUntil([&far] { return !far.IsAlive(); }));
    Frames(2);
    EXPECT_EQ(chef.ActionValue(), nullptr);
    EXPECT_FALSE(chef.TryFight(enemy));
    EXPECT_EQ(defeats, 2);
}

}  // namespace
}  // namespace bw::test
