#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "logic/economy/EconomyFixture.h"
#include "logic/quests/QuestsController.h"
#include "ui/GameTypes.h"
#include "ui/clinic/QuestArchiveModal.h"
#include "ui/modals/ModalsFixture.h"

namespace bw {
namespace {

// The town's scope with a quest chain, and its scene's UI made under it as a shown scene makes it, again
// after the player left the town and came back.
class QuestArchiveScreenTest : public test::EconomyFixture {
protected:
    QuestArchiveScreenTest() {
        GameTypes::Register(engine::TypeRegistry::Shared());
        info.modals.emplace_back(test::ModalsFixture::Screen(
            "QuestArchive", {test::ModalsFixture::Kind("Game.UI.Clinic.QuestArchiveModal")}));
        info.Rebuild();
        const std::vector<std::string> quest = {"Town", "False", "Units", "Guests", "Reputation",
                                                "10",   "Soft",  "10",    ""};
        aboveScope->quests->Read({{"Location"}, quest, quest});
    }
    ~QuestArchiveScreenTest() override { LeaveScene(); }

    // The scene's scope under the town's, with the scene's view, and the UI scope under it.
    void ShowScene() {
        scene = &world.CreateObject("Scene", scopeObject.Get());
        scene->SetActive(false);
        auto& scope = scene->AddComponent<test::AboveUi>();
        scope.info = &info;
        scope.input = &input;
        scope.view = &view;
        world.CreateObject("UI", scene).AddComponent<UIScope>();
        scene->SetActive(true);
        frames.Frame();
        // What each archive screen was given, read while the quest is there: the chain ends an archived
        // quest once its listeners have run.
        auto& modals = scene->GetComponentInChildren<UIScope>()->GetContainer()->Resolve<IModalsController>();
        modals.ListenShow<QuestArchiveModal>([this](IModal& modal, QuestArchiveModal&) {
            const auto* scope = modal.SceneObject().GetComponent<ModalScope>();
            shown.push_back(&scope->Scope().Resolve<QuestController>().Info());
        });
    }
    // As the scene's unload does: its scope and its screens end.
    void LeaveScene() {
        if (scene) world.Destroy(*scene);
        for (CanvasModal* modal : world.FindComponents<CanvasModal>()) world.Destroy(modal->Object());
        scene = nullptr;
        frames.Frame();
    }

    ModalsInfo info;
    engine::ScriptedInputSource script;
    engine::Input input{script};
    engine::SceneObject& location = [this]() -> engine::SceneObject& {
        engine::SceneObject& object = world.CreateObject("Location");
        object.SetActive(false);
        return object;
    }();
    LocationView& view = location.AddComponent<LocationView>();
    engine::SceneObject* scene = nullptr;
    std::vector<const QuestInfo*> shown;
};

// Archiving a quest opens its archive screen with the quest; once the scene was left and shown again, the
// archived quest opens exactly one screen, on the UI that is there.
TEST_F(QuestArchiveScreenTest, AnArchivedQuestOpensOneScreenOnTheSceneShownNow) {
    QuestsController& quests = Built().Resolve<QuestsController>();
    IParam* reputation = nullptr;
    ASSERT_TRUE(town->RootModule().TryGetParam(Param("Reputation"), reputation));
    reputation->SetValue(50);
    ASSERT_EQ(quests.ActiveQuests().size(), 2u) << "the first is complete, so the second is active";
    ShowScene();
    const QuestInfo* first = &quests.ActiveQuests().front()->Info();
    quests.ArchiveFirst();
    frames.Frame();
    EXPECT_EQ(world.FindComponents<QuestArchiveModal>().size(), 1u);
    EXPECT_EQ(shown, std::vector<const QuestInfo*>{first});

    LeaveScene();
    ShowScene();
    ASSERT_FALSE(quests.ActiveQuests().empty());
    const QuestInfo* second = &quests.ActiveQuests().front()->Info();
    quests.ArchiveFirst();
    frames.Frame();
    EXPECT_EQ(world.FindComponents<QuestArchiveModal>().size(), 1u) << "on the UI shown now, once";
    EXPECT_EQ(shown, (std::vector<const QuestInfo*>{first, second}));
}

}  // namespace
}  // namespace bw
