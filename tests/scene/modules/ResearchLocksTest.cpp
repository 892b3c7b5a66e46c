/*
 * Checks what keeps a town module locked, hidden or on record: a research to finish, a remote key,
 * a premium purchase. Views are set up before Start(), because the locks and signs are decided as
 * the scene wakes. Afterwards the tests drive the researches and module levels directly and read
 * the outcome from the signs, lockers, levels and saved records.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/remote/RemoteBalanceKeysInfo.h"
#include "data/research/ResearchIds.h"
#include "logic/modules/ModuleController.h"
#include "logic/research/ResearchesController.h"
#include "scene/modules/ModuleResearchView.h"
#include "scene/modules/ModuleSceneFixture.h"
#include "scene/modules/ModuleViewRemoteBalance.h"
#include "scene/modules/PremiumModuleSaver.h"
#include "scene/modules/ResearchableModule.h"
#include "scene/modules/UpgradableModule.h"

namespace bw {
namespace {

// The town's bathroom waits for the research "Lab"; the research also opens a dining room; the lamp is the
// location's research bureau.
class ResearchLocksTest : public test::ModuleSceneFixture {
protected:
    // The views exist by now, as they are members, and are still inactive, so the templates and
    // the opened modules are set before waking.
    ResearchLocksTest() {
        auto& upgradable = Add<UpgradableModule>(bathroom);
        upgradable.vacantViewTemplate = VacantSign;
        researchable.researchViewTemplate = ResearchSign;
        researchable.unlockedModules = {&bed};
    }
    ResearchesController& Researches() { return Built().Resolve<ResearchesController>(); }
    // Ids are compared by pointer throughout, so they must come from this shared lookup.
    static const ResearchId* Id(const char* name) {
        const ResearchId* id = nullptr;
        EXPECT_TRUE(ResearchIds::TryGet(name, id)) << name;
        return id;
    }
    ResearchesInfo::Record Record(const char* name) {
        ResearchesInfo::Record record;
        EXPECT_TRUE(Researches().TryGetResearchInfo(Id(name), record)) << name;
        return record;
    }
    // Forcing ends the running research without waiting for its time; the frames afterwards let
    // the scene react and the sign go.
    void Finish(const char* name) {
        Researches().Start(Record(name));
        Researches().Force(Id(name));
        frames.RunFor(2, 0.1);
    }
    UpgradableModule& Upgradable() { return *bathroom.Object().GetComponent<UpgradableModule>(); }
    // What a tap on the sign asked for, one entry per tap.
    std::vector<std::string> Taps() {
        std::vector<std::string> asked;
        const auto area = researchable.OnAreaInteract.Subscribe([&](ModuleView& tapped, ResearchableModule&) {
            asked.push_back("area " + tapped.Object().Name());
        });
        const auto bureau = researchable.OnOwnedBureauInteract.Subscribe([&] { asked.push_back("bureau"); });
        researchable.ResearchView()->OnTap();
        return asked;
    }

    ModuleView& bathroom = AddView("Bathroom", "Bathroom");
    ResearchableModule& researchable = Add<ResearchableModule>(bathroom);
    ModuleView& bed = AddView("Dining", "DinningRoom", nullptr, {10, 0, 2, 2});
};

TEST_F(ResearchLocksTest, AModuleWaitsForItsResearchUnderASignThatLeadsToTheResearch) {
    Start();
    EXPECT_EQ(researchable.TargetResearch()->Id(), Id("Lab"));
    // The lock is kept under the research's name, which lets it be told apart from other lockers
    // of the same module.
    EXPECT_EQ(*Upgradable().Locking().Lockers(), std::set<std::string>{"Lab"});
    // While the research lock holds, the research sign takes the place of the vacant one, and the
    // module itself takes no taps.
    EXPECT_EQ(Upgradable().VacantView(), nullptr);
    EXPECT_FALSE(bathroom.TakesTaps());
    ASSERT_NE(researchable.ResearchView(), nullptr);
    frames.Frame();  // the sign's start

    EXPECT_EQ(Taps(), std::vector<std::string>{"area Bathroom"}) << "the location has no bureau";

    Researches().Start(Record("Lab"));
    EXPECT_EQ(Taps(), std::vector<std::string>{}) << "a running research takes no taps";
    engine::SceneObject* labels = researchable.ResearchView()->labelsUI.Get();
    EXPECT_FALSE(labels->ActiveSelf()) << "its labels are hidden";

    Researches().Force(Id("Lab"));
    frames.RunFor(2, 0.1);
    EXPECT_EQ(researchable.ResearchView(), nullptr);
    EXPECT_FALSE(Upgradable().Locking().IsLocked());
    // Finishing the research raises the level from 0 to 1 without a purchase. A level of 2 would
    // mean that two listeners had each built the module.
    EXPECT_EQ(bathroom.Module()->LevelValue(), 1) << "built once, by the research itself";
    EXPECT_EQ(bed.Module()->LevelValue(), 1) << "the module it also opens, once";
    EXPECT_TRUE(bathroom.TakesTaps());

    // A second finished research shows that the modules react to their own research and not to any
    // completion.
    Finish("Annex");
    EXPECT_EQ(bathroom.Module()->LevelValue(), 1) << "another research changes nothing here";
    EXPECT_EQ(bed.Module()->LevelValue(), 1);
}

TEST_F(ResearchLocksTest, WithAnOwnedBureauTheSignOpensTheResearchAreas) {
    ModuleView& bureau = AddView("Bureau", "Lamp", nullptr, {20, 0, 2, 2});
    Start();
    frames.Frame();
    // Whether the bureau begins as owned is left to the data, so it is upgraded only when needed;
    // an upgrade of an owned one would raise its level.
    if (!bureau.IsOwned()) bureau.Module()->Upgrade();
    ASSERT_TRUE(bureau.IsOwned());
    EXPECT_EQ(Taps(), std::vector<std::string>{"bureau"});
}

TEST_F(ResearchLocksTest, AResearchDoneBeforeTheSceneLocksNothingAndBuildsNothing) {
    // Saved before Start(), so the scene never sees the research being completed. The lock is
    // absent, but the building that goes with completion does not happen either: the dining room
    // stays at 0 and the bathroom shows its vacant sign.
    aboveScope->researchesSlot.SaveResearch(Id("Lab"));
    Start();
    EXPECT_EQ(researchable.TargetResearch(), nullptr);
    EXPECT_FALSE(Upgradable().Locking().IsLocked());
    EXPECT_EQ(researchable.ResearchView(), nullptr);
    EXPECT_EQ(bed.Module()->LevelValue(), 0);
    EXPECT_NE(Upgradable().VacantView(), nullptr);
}

TEST_F(ResearchLocksTest, AModuleWithoutAResearchIsAPlainModule) {
    // The dining room is opened by a research listed on the bathroom, which does not make that
    // research its own lock.
    auto& other = Add<ResearchableModule>(bed);
    other.researchViewTemplate = ResearchSign;
    Start();
    EXPECT_EQ(other.TargetResearch(), nullptr);
    EXPECT_EQ(other.ResearchView(), nullptr);
    EXPECT_FALSE(other.Locking().IsLocked());
}

// A module is hidden when its key is listed with a value that is not a positive number. A key that
// is not listed, or a blank one, leaves it shown.
TEST_F(ResearchLocksTest, ARemoteKeyOfNoPositiveNumberHidesItsModule) {
    struct Case {
        const char* name;
        std::string key;
        std::string value;
        bool shown;
    };
    const std::vector<Case> cases{
        {"zero", "gate", "0", false},      {"negative", "gate", "-3", false}, {"text", "gate", "many", false},
        {"percent", "gate", "50%", false}, {"one", "gate", "1", true},        {"many", "gate", "25", true},
        {"absent", "other", "0", true},    {"blank key", " ", "0", true},
    };
    std::vector<KeyInfo> listed;
    std::vector<engine::SceneObject*> objects;
    for (size_t i = 0; i < cases.size(); ++i) {
        // Each gate case gets a key of its own, such as gate0 for the first, so that the cases
        // cannot read each other's values.
        const std::string key = cases[i].key == "gate" ? "gate" + std::to_string(i) : cases[i].key;
        // The absent case keeps its value out of the list, so its 0 must have no effect.
        if (std::string(cases[i].name) != "absent") listed.emplace_back(key, cases[i].value);
        ModuleView& view = AddView("Room" + std::to_string(i), "Room", nullptr, {0, 0, 1, 1});
        Add<ModuleViewRemoteBalance>(view).remoteKey = key;
        objects.push_back(&view.Object());
    }
    // The blank key is listed here with 0, which would hide the module if blank keys were looked
    // up.
    listed.emplace_back(" ", "0");
    auto keys = std::make_shared<RemoteBalanceKeysInfo>(listed);
    // The lambda holds a share of the keys, so they live as long as the fixture's list of extras
    // and outlast the scope.
    extras.push_back([keys](engine::ContainerBuilder& builder) { builder.RegisterInstance(*keys); });
    Start();
    // Start() activates all the views made, so an inactive one has been switched off by its own
    // component.
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(objects[i]->ActiveSelf(), cases[i].shown) << cases[i].name;
}

// Two views share one module id. Both become owned, yet the saved list must hold that id once.
TEST_F(ResearchLocksTest, AnOwnedPremiumModuleIsRecordedOnce) {
    ModuleView& visits = AddView("Visits", "VisitRoom", nullptr, {0, 0, 1, 1});
    Add<PremiumModuleSaver>(visits);
    ModuleView& second = AddView("Visits2", "VisitRoom", nullptr, {0, 0, 1, 1});
    Add<PremiumModuleSaver>(second);
    Start();
    EXPECT_FALSE(premium.IsOwnedModule(Module("VisitRoom"))) << "not owned yet";
    // The record is made when the level changes during play, not just when the scene starts.
    visits.Module()->Upgrade();
    second.Module()->Upgrade();
    EXPECT_EQ(premium.GetOwnedModules(), std::vector<const ModuleId*>{Module("VisitRoom")});
    visits.Module()->Level().SetValue(-1);
    EXPECT_TRUE(premium.IsOwnedModule(Module("VisitRoom"))) << "a module no longer owned stays recorded";
}

}  // namespace
}  // namespace bw
