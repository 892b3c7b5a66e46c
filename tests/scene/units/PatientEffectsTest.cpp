/*
 * Checks what a patient's body shows and does when its unit needs something, is healed, dies or is
 * isolated. The fixture builds the controllers that judge the unit and hands what the scene needs
 * to its scope through RegisterScene; tests then set a param, run a frame and read the name of the
 * effect instance hanging on the body. Isolation is tested by raising the controller's event and
 * looking the unit's body up again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/modules/IsolatorInfo.h"
#include "data/profiles/IntentsInfo.h"
#include "data/profiles/RecoveryInfo.h"
#include "data/supplies/NecessitiesInfo.h"
#include "logic/profiles/IntentsController.h"
#include "logic/supplies/NecessitiesController.h"
#include "logic/units/BattlesController.h"
#include "logic/units/IsolatorController.h"
#include "scene/units/GuestParticlesController.h"
#include "scene/units/Isolator.h"
#include "scene/units/UnitBodiesFixture.h"

namespace bw::test {
namespace {

// The town's patients with their hunger (critical below 30, fatal at -50: a new unit's 0 is only critical;
// fed at first) and their recovery (complete at 300, three stay days), the town's isolator in its
// first bed with its exit at (8, 0, 8), and the effects of a patient: one for hunger, healed and dead.
class PatientEffectsTest : public UnitBodiesFixture {
protected:
    // The controllers are built in order of need: battles takes necessities, isolator takes
    // battles. They have to exist before Start, which calls RegisterScene.
    PatientEffectsTest() {
        necessitiesInfo.SetRange(FloatRange(-100, 100));
        necessitiesInfo.SetCriticalRate(0.3f);
        necessitiesInfo.SetProcessingGroups({Group("Guests")});
        necessitiesInfo.Read({{"Necessities"},
                              {"Location", "Param", "Generation", "Critical", "Fatal"},
                              {"Town", "Hunger", "0", "30", "-50"}});
        necessities = std::make_unique<NecessitiesController>(necessitiesInfo, town->Id(), *clock, *units,
                                                              *intents, *town);
        battles = std::make_unique<BattlesController>(*necessities, *units, *time);
        isolator = std::make_unique<IsolatorController>(isolatorInfo, town->ModuleTree(),
                                                        clock->CurrentTime(), *units, *battles);
        engine::SceneObject& object = world.CreateObject("Isolator", &root);
        isolatorView = &object.AddComponent<Isolator>();
        engine::SceneObject& exit = world.CreateObject("Exit", &object);
        exit.GetTransform().SetPosition(Exit);
        isolatorView->exitPlace = engine::Handle<engine::SceneObject>(exit);
    }
    // Units go first, while the controllers that were given them still exist, and a frame of no
    // length follows. The controllers are then released in reverse order of building, so each goes
    // before the one it refers to; the base destructor releases units and clock after that.
    ~PatientEffectsTest() override {
        for (UnitController* unit : units->All()) units->Remove(*unit);
        frames.Frame(0);
        isolator.reset();
        battles.reset();
        necessities.reset();
    }

    void RegisterScene(engine::ContainerBuilder& builder) override {
        builder.RegisterInstance(*necessities);
        builder.RegisterInstance(recoveryInfo);
        builder.RegisterInstance(*isolator);
    }

    // A new patient's body, fed, spawned at a point.
    UnitView& Fed(glm::vec3 at = {2, 0, 2}) {
        UnitController* unit = units->Add(Unit("Patient"), true);
        IParam* hunger = nullptr;
        EXPECT_TRUE(unit && unit->TryGetParam(Param("Hunger"), hunger));
        // 60 is above the critical 30, so the first frame finds the patient fed; a new unit's 0
        // would count as critical.
        if (hunger) hunger->SetValue(60);
        UnitView* body = nullptr;
        EXPECT_TRUE(unit && unitsView->TryGet(*unit, body));
        Frame();
        EXPECT_TRUE(body && body->TrySpawn(at));
        Frame();
        return *body;
    }
    // A patient's body with its effects, at work from the next frame.
    GuestParticlesController& WithEffects(UnitView& body) {
        auto& effects = body.Object().AddComponent<GuestParticlesController>();
        effects.necessitiesParticles = {{Param("Hunger"), "Game/Effects/Need", {}}};
        effects.healingParticle = "Game/Effects/Healed";
        effects.deathParticle = "Game/Effects/Death";
        // Start has already injected the scene, so a component added later has to be injected by
        // hand, here after its effect names are set.
        effects.Inject(*sceneScope);
        Frame();
        return effects;
    }
    static void Set(UnitView& body, const char* param, double value) {
        IParam* found = nullptr;
        ASSERT_TRUE(body.Unit()->TryGetParam(Param(param), found)) << param;
        found->SetValue(value);
    }
    static std::string Shown(const GuestParticlesController& effects) {
        return effects.Instance() ? effects.Instance()->Name() : "none";
    }

    static constexpr glm::vec3 Exit{8, 0, 8};

    NecessitiesInfo necessitiesInfo;
    IntentsInfo intentsInfo{{}};
    std::unique_ptr<IntentsController> intents = std::make_unique<IntentsController>(intentsInfo);
    RecoveryInfo recoveryInfo{nullptr, nullptr, Param("Recovery"), {}};
    IsolatorInfo isolatorInfo{ModulesFixture::Module("Bed"), Group("Guests")};
    std::unique_ptr<NecessitiesController> necessities;
    std::unique_ptr<BattlesController> battles;
    std::unique_ptr<IsolatorController> isolator;
    Isolator* isolatorView = nullptr;
};

TEST_F(PatientEffectsTest, OneEffectAtATimeTheLatestWinning) {
    Start();
    UnitView& patient = Fed();
    GuestParticlesController& effects = WithEffects(patient);
    EXPECT_EQ(Shown(effects), "none");
    // Each step: the param and its value, then the effect shown after the needs' next update.
    struct Step {
        const char* what;
        const char* param;
        double value;
        const char* shown;
    };
    // The steps build on each other, as params keep their value from one to the next. 25 lies
    // between the fatal -50 and the critical 30, 60 is above both, and -60 is below -50. After
    // Recovery reaches 300 the patient stays healed, so 25, which brought up Need in the third
    // step, now shows nothing; the fatal -60 still brings an effect.
    const Step steps[] = {
        {"hunger turns critical", "Hunger", 25, "Need"},
        {"hunger is met", "Hunger", 60, "none"},
        {"hunger again", "Hunger", 25, "Need"},
        {"healed: it replaces the need's effect", "Recovery", 300, "Healed"},
        {"a need of a healed patient shows nothing new", "Hunger", 60, "none"},
        {"nor when it turns critical again", "Hunger", 25, "none"},
        {"death replaces everything", "Hunger", -60, "Death"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        Set(patient, step.param, step.value);
        Frame();
        EXPECT_EQ(Shown(effects), step.shown);
    }
    ASSERT_NE(effects.Instance(), nullptr);
    EXPECT_EQ(effects.Instance()->Parent(), &patient.Object()) << "over the patient";
}

TEST_F(PatientEffectsTest, ABodyAlreadyDeadOrHealedShowsItFromTheStart) {
    Start();
    UnitView& dead = Fed();
    Set(dead, "Hunger", -60);
    // The frame lets the necessities mark the unit as fatal before its effects exist, so no change
    // of state is left for them to react to.
    Frame();
    ASSERT_TRUE(necessities->IsFatalUnit(*dead.Unit()));
    UnitView& healed = Fed({3, 0, 2});
    Set(healed, "Recovery", 300);
    EXPECT_EQ(Shown(WithEffects(dead)), "Death");
    EXPECT_EQ(Shown(WithEffects(healed)), "Healed");
}

TEST_F(PatientEffectsTest, AnIsolatedBodyLeavesAndComesBackAtTheExit) {
    Start();
    UnitView& patient = Fed({4, 0, 2});
    // Kept apart from the body: isolation takes the body away, and `patient` with it, while the
    // unit lives on and serves to look up the new body.
    UnitController* unit = patient.Unit();
    isolator->OnUnitIsolated.Raise(unit, true);
    Frame();
    UnitView* body = nullptr;
    EXPECT_FALSE(unitsView->TryGet(*unit, body)) << "no body while isolated";
    isolator->OnUnitIsolated.Raise(unit, false);
    // No frame in between: the body is back and spawned by the time Raise returns.
    ASSERT_TRUE(unitsView->TryGet(*unit, body));
    EXPECT_TRUE(body->IsSpawned());
    EXPECT_LT(glm::distance(PositionOf(*body), Exit), 0.3f) << "at the exit, not in the isolator";
}

}  // namespace
}  // namespace bw::test
