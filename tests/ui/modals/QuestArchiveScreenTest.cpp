#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/trade/MoneyHard.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "logic/analytics/IAnalyticsController.h"
#include "logic/economy/EconomyFixture.h"
#include "logic/quests/QuestsController.h"
#include "ui/GameTypes.h"
#include "ui/clinic/quests/AnalyticalQuestReward.h"
#include "ui/clinic/quests/ArchivedQuest.h"
#include "ui/clinic/quests/QuestArchiveModal.h"
#include "ui/modals/ModalsFixture.h"

namespace bw {
namespace {

// The analytics as the archive screen reaches it: the Firebase events with their parameters.
class KeptEvents final : public IAnalyticsController {
public:
    struct Sent {
        std::string name;
        AnalyticsArgs arguments;
        const JsonValue* Find(const std::string& key) const {
            for (const auto& [name, value] : arguments) {
                if (name == key) return &value;
            }
            return nullptr;
        }
    };
    std::vector<Sent> events;

    void LogEvent(const std::string&, const AnalyticsArgs&) override {}
    void LogEventFirebase(const std::string& eventName, const AnalyticsArgs& arguments) override {
        events.push_back({eventName, arguments});
    }
    void SetImpressionEventData(const AnalyticsArgs&) override {}
    void SetUntracked(const std::string&, int) override {}
    double Get(const std::string&) override { return 0; }
    void SetDefault(const std::string&, double) override {}
    void Set(const std::string&, double) override {}
    double Add(const std::string&, double) override { return 0; }
};

// The town's scope with a quest chain, and its scene's UI made under it as a shown scene makes it, again
// after the player left the town and came back.
class QuestArchiveScreenTest : public test::EconomyFixture {
protected:
    QuestArchiveScreenTest() {
        GameTypes::Register(engine::TypeRegistry::Shared());
        nlohmann::json report = test::ModalsFixture::Kind("Game.UI.Clinic.AnalyticalQuestReward");
        report["paramId"] = "MoneySoft";
        report["money"] = {{"$type", "Game.Core.Trade.MoneyHard"}, {"amount", 0}};
        info.modals.emplace_back(test::ModalsFixture::Screen(
            "QuestArchive", {test::ModalsFixture::Kind("Game.UI.Clinic.QuestArchiveModal"), report}));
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
        scope.services = [this](engine::ContainerBuilder& builder) {
            builder.RegisterInstance<IAnalyticsController>(analytics);
        };
        scope.info = &info;
        scope.input = &input;
        scope.view = &view;
        world.CreateObject("UI", scene).AddComponent<UIScope>();
        scene->SetActive(true);
        frames.Frame();
        // What each archive screen was given: a copy of the quest, which the chain ends once its listeners
        // have run.
        auto& modals = scene->GetComponentInChildren<UIScope>()->GetContainer()->Resolve<IModalsController>();
        modals.ListenShow<QuestArchiveModal>([this](IModal& modal, QuestArchiveModal&) {
            const auto* scope = modal.SceneObject().GetComponent<ModalScope>();
            shown.push_back(scope->Scope().Resolve<ArchivedQuest>().info.get());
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
    KeptEvents analytics;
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

namespace bw {
namespace {

// A chain whose first three quests are complete at once (soft money, crystals, soft money) and whose fourth
// runs on.
class QuestArchiveChainTest : public QuestArchiveScreenTest {
protected:
    QuestArchiveChainTest() {
        const auto row = [](const char* goal, const char* reward, const char* amount) {
            return std::vector<std::string>{"Town", "False", "Units", "Guests", "Reputation",
                                            goal,   reward,  amount,  ""};
        };
        aboveScope->quests->Read({{"Location"},
                                  row("10", "Soft", "10"),
                                  row("20", "Hard", "5"),
                                  row("30", "Soft", "30"),
                                  row("1000", "Soft", "40")});
    }
    QuestArchiveModal* Screen() { return world.FindComponent<QuestArchiveModal>(false); }
    double Crystals() { return aboveScope->tradeSlot->GetMoney(MoneyHard::CurrencyName).Value(); }
    void HideScreen() {
        world.FindComponent<CanvasModal>(false)->Hide();
        frames.Frame();
        frames.Frame();
    }
};

// One claim archives every completed quest, one screen after another. Each reward is paid as its quest is
// archived, before its screen hides, so a game that ends while a screen shows has saved the count with the
// reward; each money reward is reported once its screen has hidden, with the count that includes it; after
// the last completed quest the screen tells so, and the quest in progress stays.
TEST_F(QuestArchiveChainTest, OneClaimArchivesEveryCompletedQuestPayingEachAsItIsArchived) {
    QuestsController& quests = Built().Resolve<QuestsController>();
    IParam* reputation = nullptr;
    ASSERT_TRUE(town->RootModule().TryGetParam(Param("Reputation"), reputation));
    reputation->SetValue(50);
    ASSERT_EQ(quests.ActiveQuests().size(), 4u);
    ShowScene();
    int lastQuest = 0;
    auto& modals = scene->GetComponentInChildren<UIScope>()->GetContainer()->Resolve<IModalsController>();
    modals.ListenShow<QuestArchiveModal>([&lastQuest](IModal&, QuestArchiveModal& screen) {
        screen.OnLastQuest().AddListener(Listener<>([&lastQuest] { ++lastQuest; }));
    });

    struct Step {
        double money;
        double crystals;
    };
    const Step steps[] = {{10, 0}, {0, 5}, {30, 0}};
    const double money = Money();
    const double crystals = Crystals();
    double paidMoney = 0;
    double paidCrystals = 0;
    quests.ArchiveFirst();
    frames.Frame();
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        paidMoney += steps[index].money;
        paidCrystals += steps[index].crystals;
        ASSERT_NE(Screen(), nullptr);
        ASSERT_EQ(world.FindComponents<QuestArchiveModal>().size(), 1u) << "one screen at a time";
        // What the save holds while the screen shows.
        EXPECT_EQ(town->Slot().ArchivedQuestCount.Value(), index + 1);
        EXPECT_DOUBLE_EQ(Money(), money + paidMoney);
        EXPECT_DOUBLE_EQ(Crystals(), crystals + paidCrystals);
        EXPECT_EQ(Screen()->Quest()->archivedCount, index + 1);
        EXPECT_EQ(lastQuest, 0);
        analytics.events.clear();
        const double balance = Money();
        HideScreen();
        ASSERT_EQ(analytics.events.size(), 1u);
        const KeptEvents::Sent& sent = analytics.events.front();
        EXPECT_EQ(sent.name, "Mission_Reward");
        std::vector<std::string> keys;
        for (const auto& [key, value] : sent.arguments) keys.push_back(key);
        EXPECT_EQ(keys,
                  (std::vector<std::string>{"ID", "Money", "MoneyBalance", "Crystals", "CrystalsBalance"}));
        ASSERT_TRUE(sent.Find("ID")->Is<int64_t>());
        EXPECT_EQ(*sent.Find("ID")->As<int64_t>(), index + 1);
        EXPECT_DOUBLE_EQ(*sent.Find("Money")->As<double>(), steps[index].money);
        EXPECT_DOUBLE_EQ(*sent.Find("MoneyBalance")->As<double>(), balance);
        EXPECT_DOUBLE_EQ(*sent.Find("Crystals")->As<double>(), steps[index].crystals);
        EXPECT_DOUBLE_EQ(*sent.Find("CrystalsBalance")->As<double>(), crystals + paidCrystals);
    }
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_EQ(lastQuest, 1);
    EXPECT_EQ(town->Slot().ArchivedQuestCount.Value(), 3);
    ASSERT_EQ(quests.ActiveQuests().size(), 1u);
    EXPECT_FALSE(quests.ActiveQuests().front()->IsComplete().Value());
    EXPECT_DOUBLE_EQ(Money(), money + paidMoney) << "the quest in progress pays nothing yet";
}

}  // namespace
}  // namespace bw
