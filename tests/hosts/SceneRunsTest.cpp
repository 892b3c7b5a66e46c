// The first clinic's scene played headless by the game itself, with a unit's state changed between frames:
// a dying patient carried out by the hearse, a riot of patients whose needs went critical, the laundry's
// trolley pushed once the laundry is built.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "data/locations/LocationSlot.h"
#include "data/params/IParam.h"
#include "data/units/UnitState.h"
#include "engine/graph/GraphBehaviour.h"
#include "engine/text/DateTime.h"
#include "logic/modules/ModuleController.h"
#include "logic/units/UnitController.h"
#include "scene/interaction/Moveable.h"
#include "scene/modules/ConstructableModule.h"
#include "scene/units/FatalUnitsRemovalView.h"
#include "scene/units/UnitView.h"
#include "scene/units/UnitsView.h"
#include "support/GameSlotFiles.h"

#include "SceneRunGame.h"

namespace bw::test {
namespace {

class SceneRunsTest : public SceneRunGame {
protected:
    void SetNeed(UnitView& patient, const char* need, double value) {
        IParam* param = nullptr;
        ASSERT_TRUE(patient.Unit()->TryGetParam(Param(need), param)) << need;
        param->SetValue(value);
    }
    void ExpectNoFaults() {
        for (const char* fault : {"Exception occured", "is not applied"})
            EXPECT_EQ(
                log->Count(engine::LogLevel::Warning, fault) + log->Count(engine::LogLevel::Error, fault), 0u)
                << fault;
    }
};

// A patient dying in the evening (its hunger at 1, under the fatal 5) is laid into a coffin by the
// hearse's carriers when the fatal-removal job starts at 20:00, carried out and taken off the location
// silently: the clinic's saved slot no longer holds it. The patients' hit points and damage, values of
// their own params, are no effects on the clinic: no admission is told "not applied".
TEST_F(SceneRunsTest, TheHearseCarriesADyingPatientOutAndTheSavedClinicForgetsIt) {
    Start();
    // 18:40 of the clinic's clock.
    ASSERT_TRUE(RunUntil([&] { return Now() >= 700 && !Patients().empty(); }, 780));
    UnitView* dying = Patients().front();
    const std::string name = dying->Unit()->Descriptor().ToString();
    const engine::DateTime entered = dying->Unit()->State().EnterTime.Value();
    engine::Handle<UnitView> body(dying);
    SetNeed(*dying, "Hunger", 1);
    auto* hearse = Find<FatalUnitsRemovalView>();
    ASSERT_NE(hearse, nullptr);

    ASSERT_TRUE(RunUntil(
        [&] { return body && body->Object().Parent() && body->Object().Parent()->Name() == "Holder"; }, 300))
        << "the body is laid into a coffin";
    EXPECT_GE(hearse->Removers().size(), 2u) << "carried by two";
    ASSERT_TRUE(RunUntil([&] { return !body; }, 300)) << "and taken away";
    EXPECT_TRUE(hearse->Removers().empty());
    Quit();

    LocationSlot slot;
    ASSERT_TRUE(
        GameSerializer().Deserialize(ReadFile(folder.Path() / "Location_TownClinic.slot"), slot, false));
    const auto state = slot.Units.Get(name);
    EXPECT_TRUE(!state || state->EnterTime.Value() != entered) << name << " is still saved";
    ExpectNoFaults();
    for (const char* fault : {"did not reach the hearse", "is not found, so no dead"})
        EXPECT_EQ(log->Count(engine::LogLevel::Warning, fault) + log->Count(engine::LogLevel::Error, fault),
                  0u)
            << fault;
}

// A patient saved dying (its hunger at 1 in the clinic's slot of the data folder) is restored dead when
// the game starts again; the visiting hours come and go around it, and the hearse collects it at 20:00:
// the saved clinic no longer holds it.
TEST_F(SceneRunsTest, ADyingPatientSavedInTheDataFolderIsCollectedOnTheNextRun) {
    Start();
    ASSERT_TRUE(RunUntil([&] { return !Patients().empty(); }, 300));
    const std::string name = Patients().front()->Unit()->Descriptor().ToString();
    Quit();
    // The game's ids are gone with it: the slot is edited as the JSON it is written as.
    const std::filesystem::path file = folder.Path() / "Location_TownClinic.slot";
    LocationSlot slot;
    ASSERT_TRUE(GameSerializer().Deserialize(ReadFile(file), slot, false));
    ASSERT_TRUE(slot.Units.Get(name)) << name;
    const engine::DateTime entered = slot.Units.Get(name)->EnterTime.Value();
    std::string text;
    GameSerializer().Serialize(slot, text, false);
    nlohmann::json json = nlohmann::json::parse(text);
    json["Units"][name]["params"]["Hunger"] = 1.0;
    std::ofstream(file, std::ios::binary | std::ios::trunc) << json.dump();

    Start();
    ASSERT_TRUE(RunUntil([&] { return Find<FatalUnitsRemovalView>() != nullptr; }, 60));
    auto* hearse = Find<FatalUnitsRemovalView>();
    bool carried = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            carried = carried || !hearse->Removers().empty();
            return carried && hearse->Removers().empty();
        },
        1440))
        << "the hearse comes and goes";
    Quit();
    LocationSlot after;
    ASSERT_TRUE(GameSerializer().Deserialize(ReadFile(file), after, false));
    const auto left = after.Units.Get(name);
    EXPECT_TRUE(!left || left->EnterTime.Value() != entered) << name << " is still saved";
    ExpectNoFaults();
}

// The needs of the patients in the clinic's two beds all fall below their critical values at once: the
// patients riot against the guard, join the fight through their graphs, and somebody is defeated.
TEST_F(SceneRunsTest, PatientsWhoseNeedsGoCriticalRiotUntilSomebodyIsDefeated) {
    Start();
    ASSERT_TRUE(RunUntil([&] { return Patients().size() >= 2; }, 900));
    int defeated = 0;
    const engine::Subscription listening =
        engine::GraphBehaviour::BusOf(Find<UnitsView>()->Object())
            .Listen("EventEnemyDefeated", nullptr, [&](auto) { ++defeated; });
    // Above the fatal 5, below the critical 30 and 25, for long enough to fight.
    for (UnitView* patient : Patients()) {
        for (const char* need : {"Hunger", "Hygiene", "Sickness"}) SetNeed(*patient, need, 20);
    }
    EXPECT_TRUE(RunUntil([&] { return defeated > 0; }, 120));
    ExpectNoFaults();
}

// The first clinic opens without its laundry, and so without a cleaner. Bought, the laundry waits for its
// builders with its scaffolding up; built, it brings its cleaner, who washes at the washer and pushes the
// trolley of clean clothes from the washer to the laundry's door, walking with it all the way.
TEST_F(SceneRunsTest, OnceTheLaundryIsBuiltACleanerPushesTheClothesTrolleyToItsDoor) {
    Start();
    ASSERT_TRUE(
        RunUntil([&] { return Find<UnitsView>() && Module("Laundry") && Module("LaundryWasher"); }, 60));
    ModuleController* laundry = Module("Laundry");
    ModuleController* washer = Module("LaundryWasher");
    ASSERT_TRUE(laundry && washer);
    ASSERT_FALSE(laundry->IsOwned());
    const auto scaffolding = [&] {
        for (auto* view : game->World().FindComponents<ModuleConstructionView>(false))
            if (view->Object().Name() == "Scaffolding") return true;
        return false;
    };
    EXPECT_FALSE(scaffolding()) << "no build waits at the start";
    laundry->Upgrade();
    EXPECT_TRUE(RunUntil(scaffolding, 2)) << "the build waits with its scaffolding up";
    laundry->FinishUpgrade();
    ASSERT_TRUE(RunUntil([&] { return laundry->IsOwned(); }, 2));
    EXPECT_TRUE(RunUntil([&] { return !scaffolding(); }, 2)) << "taken down when the build is done";
    washer->Upgrade();
    washer->FinishUpgrade();

    Moveable* trolley = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (trolley = Find<Moveable>()) != nullptr; }, 5));
    ASSERT_EQ(trolley->Activities().size(), 1u);
    const MoveableActionInfo& way = trolley->Activities().front();
    ASSERT_TRUE(way.object && way.from && way.to);
    const glm::vec3 from = way.from->GetTransform().Position();
    const glm::vec3 to = way.to->GetTransform().Position();
    EXPECT_FALSE(trolley->IsDelivered()) << "it stands at the washer";
    bool pushed = false;
    bool alone = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            const glm::vec3 at = way.object->GetTransform().Position();
            if (glm::distance(at, from) > 0.05f && glm::distance(at, to) > 0.05f) {
                bool near = false;
                for (UnitView* body : Find<UnitsView>()->UnitViews()) {
                    if (body->Unit() && body->Unit()->Record().Id()->Name() == "Cleaner" &&
                        glm::distance(body->Object().GetTransform().Position(), at) < 1.5f)
                        near = true;
                }
                pushed = pushed || near;
                alone = alone || !near;
            }
            return trolley->IsDelivered();
        },
        900))
        << "the trolley reaches the laundry's door";
    EXPECT_TRUE(pushed) << "a cleaner pushed it";
    EXPECT_FALSE(alone) << "it never rolled on its own";
    ExpectNoFaults();
}

}  // namespace
}  // namespace bw::test
