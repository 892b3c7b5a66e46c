/*
 * Changes module levels and checks how the effect, ruin-element and particle parts of the module
 * views respond. Most scene events are wired to a recorder component that is called by method
 * name, so a test moves a level on a controller and then reads back the strings that arrived.
 * Parts are usually added and set up before Start() brings the scene up. Reading the strings also
 * empties the list, so an expectation covers just the steps since the previous read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/TypeRegistry.h"
#include "logic/modules/ModuleController.h"
#include "scene/ScaleTween.h"
#include "scene/modules/AdditionRuinElementView.h"
#include "scene/modules/ModuleLevelEffectView.h"
#include "scene/modules/ModuleLevelParticleView.h"
#include "scene/modules/ModuleSceneFixture.h"
#include "scene/modules/UpgradableModule.h"

namespace bw {
namespace {

// What the scene events call here: each call leaves its name in the list.
class Recorder final : public engine::Component {
public:
    void Heard(std::string what) { heard.push_back(std::move(what)); }
    std::vector<std::string> heard;
};

// The member initialisers below run before the constructor body, so the recorder component exists
// before its type is registered. What matters is that the registration is in place before an event
// calls Heard by name.
class LevelEffectsTest : public test::ModuleSceneFixture {
protected:
    LevelEffectsTest() {
        // The framework builds a new fixture for each test, while the type registry is shared by
        // all of them. The static makes the registration run once per process.
        static const bool once = [] {
            engine::TypeRegistry::Shared()
                .Register<Recorder>("Test.Scene.Recorder")
                .Base<engine::Component>()
                .Method("Heard", &Recorder::Heard);
            return true;
        }();
        (void)once;
    }
    // One event holds one call, so an event raised twice shows up as two equal strings. The text
    // is the argument handed to Heard and tells the events apart.
    SceneEvent Calls(const char* what) {
        SceneEvent event;
        event.calls.push_back({recorderObject, "Heard", what});
        return event;
    }
    ModuleLevelEffectView& Effects(ModuleView& moduleView, bool ignore = false) {
        auto& effects = Add<ModuleLevelEffectView>(moduleView);
        effects.ignoreOnChange = ignore;
        effects.onOwn = Calls("own");
        effects.onOwned = Calls("owned");
        effects.onUpgrade = Calls("upgrade");
        effects.ownedEffects = {&world.CreateObject("Glow", &moduleView.Object())};
        return effects;
    }
    // The swap leaves the recorder empty. A call whose result is dropped therefore serves to
    // discard events that do not matter to the next check.
    std::vector<std::string> Heard() {
        std::vector<std::string> heard;
        heard.swap(recorder.heard);
        return heard;
    }

    // Members are initialised in declaration order, so the object has to stay above the component
    // that is added to it.
    engine::SceneObject& recorderObject = world.CreateObject("Recorder");
    Recorder& recorder = recorderObject.AddComponent<Recorder>();
};

TEST_F(LevelEffectsTest, OwnershipAndLevelsRaiseTheirEventsOnce) {
    ModuleView& owned = AddView("Owned", "DinningRoom");
    ModuleView& bought = AddView("Bought", "DinningRoom");
    ModuleView& quiet = AddView("Quiet", "Kitchen");
    auto& boughtEffects = Effects(bought);
    auto& quietEffects = Effects(quiet, true);
    Start();
    EXPECT_EQ(Heard(), std::vector<std::string>{});
    // The first bed is owned when its effects start, as after a reload.
    owned.Module()->Upgrade();
    // The module is already at level 1 here, so starting the part raises onOwn and not onOwned.
    // The scene is already running, hence the extra frame before the result is read.
    Effects(owned);
    frames.Frame();
    EXPECT_EQ(Heard(), std::vector<std::string>{"own"});
    owned.Module()->Upgrade();
    EXPECT_EQ(Heard(), std::vector<std::string>{"upgrade"});

    EXPECT_FALSE(boughtEffects.ownedEffects[0]->ActiveSelf());
    // Going from level 0 to 1 counts as a purchase and raises onOwned alone. The step from 1 to 2
    // further down raises onUpgrade alone.
    bought.Module()->Upgrade();
    EXPECT_EQ(Heard(), std::vector<std::string>{"owned"});
    EXPECT_TRUE(boughtEffects.ownedEffects[0]->ActiveSelf());
    EXPECT_EQ(boughtEffects.StartLevel(), 1);
    bought.Module()->Upgrade();
    EXPECT_EQ(Heard(), std::vector<std::string>{"upgrade"});

    quiet.Module()->Upgrade();
    quiet.Module()->Upgrade();
    EXPECT_EQ(Heard(), std::vector<std::string>{}) << "ignoring changes raises nothing";
    EXPECT_TRUE(quietEffects.ownedEffects[0]->ActiveSelf()) << "but its owned effects follow ownership";
    // Level -1 is below ownership, so the owned effects go off again, even with ignoreOnChange
    // set.
    quiet.Module()->Level().SetValue(-1);
    EXPECT_FALSE(quietEffects.ownedEffects[0]->ActiveSelf());
}

TEST_F(LevelEffectsTest, ARuinElementFollowsTheLevelsOfItsModulesByAnyOrAll) {
    ModuleView& a = AddView("A", "DinningRoom");
    ModuleView& b = AddView("B", "DinningRoom");
    engine::SceneObject& holder = world.CreateObject("Ruins", &root);
    // Both parts sit on one object and share the same conditions, but this one alone has events.
    // What the recorder hears can therefore come from no other part.
    auto& all = holder.AddComponent<AdditionRuinElementView>();
    all.conditionViewElement = AdditionRuinElementView::ConditionViewElement::All;
    all.addictionRuinModuleInfos = {{&a, 2}, {&b, 3}};
    all.onShow = Calls("show");
    all.onHide = Calls("hide");
    // The condition mode stays at its default here, and the cases below expect that default to act
    // as Any.
    auto& any = holder.AddComponent<AdditionRuinElementView>();
    any.addictionRuinModuleInfos = all.addictionRuinModuleInfos;
    Start();
    EXPECT_EQ(Heard(), std::vector<std::string>{"hide"}) << "both at 0";

    struct Case {
        int32_t a;
        int32_t b;
        bool all;
        bool any;
    };
    // Module a asks for level 2 and b for level 3. At 2 and 0, All still passes, because a module
    // at level 0 does not hold it back. At 2 and 1 it fails, since b is built but short of 3. At 0
    // and 0 both modes fail, so at least one module has to meet its level.
    for (const Case& c : {Case{2, 0, true, true}, Case{2, 1, false, true}, Case{0, 0, false, false},
                          Case{2, 3, true, true}, Case{1, 3, false, true}, Case{1, 1, false, false}}) {
        a.Module()->Level().SetValue(c.a);
        b.Module()->Level().SetValue(c.b);
        EXPECT_EQ(all.IsPassed(), c.all) << c.a << " " << c.b;
        EXPECT_EQ(any.IsPassed(), c.any) << c.a << " " << c.b;
    }
    // Drops what the cases raised. The last case left both modules at 1, so moving b to 2 keeps
    // All failing and still raises onHide.
    Heard();
    b.Module()->Level().SetValue(2);
    EXPECT_EQ(Heard(), std::vector<std::string>{"hide"}) << "every change is told, also one that keeps it";

    // The listeners end with the view, whatever became of the module views.
    world.Destroy(a.Object());
    frames.Frame();
    world.Destroy(holder);
    frames.Frame();
    // Module b is still alive, and a listening view would report any change of its level. The
    // empty list shows that the destroyed holder no longer listens.
    b.Module()->Level().SetValue(3);
    EXPECT_EQ(Heard(), std::vector<std::string>{});
}

TEST_F(LevelEffectsTest, ParticlesAreTunedOnceByTheirRecordsAndPlayWithTheUpgradePop) {
    ModuleView& bed = AddView("Dining", "DinningRoom");
    engine::SceneObject& level = world.CreateObject("Level1", &bed.Object());
    level.AddComponent<ScaleTween>();
    auto& particles = Add<ModuleLevelParticleView>(bed);
    particles.rootTemplate = ParticlesRoot;
    particles.localPosition = {1, 0, 2};
    ParticleData purchase("PurchaseBurst");
    // The four numbers are the rate over time, the rate over distance, the distance multiplier and
    // the time multiplier, in that order. They all differ, so two swapped arguments would fail the
    // checks below.
    purchase.SetEmissionParameters(4, 1, 2, 3, {BurstData(0.5f, 12, 2, 0.25f, 0.5f)});
    purchase.SetShapeParameters(engine::ParticleShape::Kind::Box, true, {0, 1, 0}, {0, 0, 0}, {2, 2, 2});
    ParticleData sparks("UpgradeSparks");
    sparks.SetEmissionParameters(9, 0, 1, 1, {});
    particles.elements = {purchase, sparks};
    Start();
    EXPECT_EQ(particles.Root(), particles.Root()) << "made once";
    ASSERT_NE(particles.Root(), nullptr);
    EXPECT_EQ(particles.Root()->GetTransform().LocalPosition(), glm::vec3(1, 0, 2));

    particles.BuyParticlePlay();
    ASSERT_EQ(particles.BuyParticles().size(), 1u) << "the systems named for the purchase";
    engine::ParticleSystem& burst = *particles.BuyParticles()[0].Get();
    EXPECT_TRUE(burst.IsPlaying());
    EXPECT_FLOAT_EQ(burst.emission.rateOverTime, 4);
    EXPECT_FLOAT_EQ(burst.emission.rateOverDistance, 1);
    EXPECT_FLOAT_EQ(burst.emission.rateOverDistanceMultiplier, 2);
    EXPECT_FLOAT_EQ(burst.emission.rateOverTimeMultiplier, 3);
    ASSERT_EQ(burst.emission.bursts.size(), 1u);
    EXPECT_EQ(burst.emission.bursts[0].count, 12);
    EXPECT_EQ(burst.emission.bursts[0].cycleCount, 2);
    EXPECT_FLOAT_EQ(burst.emission.bursts[0].repeatInterval, 0.25f);
    EXPECT_EQ(burst.shape.kind, engine::ParticleShape::Kind::Box);
    EXPECT_TRUE(burst.shape.alignToDirection);
    // The nested system keeps its own rate of 3, while the record gave its parent 4.
    engine::ParticleSystem* glow = burst.FindNested("Glow");
    ASSERT_NE(glow, nullptr);
    EXPECT_FLOAT_EQ(glow->emission.rateOverTime, 3) << "a record without children leaves the child as made";

    // A second play replays without tuning again.
    burst.emission.rateOverTime = 7;
    // Stopping first makes IsPlaying() prove that the second call started the system. The rate of
    // 7 set by hand would be back at 4 if the record were applied again.
    burst.Stop();
    particles.BuyParticlePlay();
    EXPECT_TRUE(burst.IsPlaying());
    EXPECT_FLOAT_EQ(burst.emission.rateOverTime, 7);

    // Two purchase plays have not touched the upgrade list. ShowEffect fills it, applies the
    // record's rate of 9 and starts the system.
    EXPECT_TRUE(particles.UpgradeParticles().empty());
    bed.ShowEffect(1, {});
    ASSERT_EQ(particles.UpgradeParticles().size(), 1u);
    EXPECT_TRUE(particles.UpgradeParticles()[0]->IsPlaying());
    EXPECT_FLOAT_EQ(particles.UpgradeParticles()[0]->emission.rateOverTime, 9);
}

TEST_F(LevelEffectsTest, AScenePurchaseCallsTheParticlesByName) {
    ModuleView& bed = AddView("Dining", "DinningRoom");
    auto& particles = Add<ModuleLevelParticleView>(bed);
    particles.rootTemplate = ParticlesRoot;
    auto& effects = Add<ModuleLevelEffectView>(bed);
    // The call names the object and a method, not a component. The receiver is the particle view
    // on that same object.
    effects.onOwned.calls.push_back({&bed.Object(), "BuyParticlePlay", ""});
    effects.onUpgrade.calls.push_back({&bed.Object(), "Missing", ""});
    Start();
    bed.Module()->Upgrade();
    // No records are set here, yet the purchase system is found and played, so records tune
    // systems but are not needed to play them.
    ASSERT_EQ(particles.BuyParticles().size(), 1u);
    EXPECT_TRUE(particles.BuyParticles()[0]->IsPlaying());
    bed.Module()->Upgrade();
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Error, "Scene call 'Missing' has no receiver on 'DinningRoom'"));
}

// Every part of this folder that listens to a module, on one module that outlives two scenes.
TEST_F(LevelEffectsTest, AReloadLeavesNoListenerOfTheOldViewsOnTheControllers) {
    ModuleView& bed = AddView("Dining", "DinningRoom");
    auto& upgradable = Add<UpgradableModule>(bed);
    upgradable.vacantViewTemplate = VacantSign;
    Effects(bed);
    engine::SceneObject& holder = world.CreateObject("Ruins", &root);
    holder.AddComponent<AdditionRuinElementView>().addictionRuinModuleInfos = {{&bed, 1}};
    Start();
    // The controller is fetched before the root goes, because the view that leads to it is
    // destroyed along with the root.
    ModuleController& module = *bed.Module();
    world.Destroy(root);
    frames.Frame();
    // Under ASan a listener left behind would touch its destroyed view here.
    module.Upgrade();
    // The levels run from 0 to 1, to 2 and back to 0, which covers a purchase, an upgrade and a
    // loss of ownership.
    module.Upgrade();
    module.Level().SetValue(0);
    // The recorder object has no parent, so it survives the root and could still hear a leftover
    // effect view.
    EXPECT_EQ(Heard(), std::vector<std::string>{});
}

}  // namespace
}  // namespace bw
