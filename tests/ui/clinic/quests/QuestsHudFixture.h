/*
 * Brings up the first clinic's HUD over a quest chain that each test supplies as table rows. The
 * constructor only wraps the location's row installer; `StartWith` then reads the rows into
 * `quests`, starts the location and checks that the card stack is there, so it comes before the
 * other helpers. After that a test changes the param the goals watch or taps a card, lets frames
 * run, and reads back the cards' anchors, offsets and scale, the modal stack or the recorded user
 * property.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/messages/StrictMessenger.h"
#include "core/rewards/IRewardController.h"
#include "core/rewards/RewardMessage.h"
#include "data/params/ParamIds.h"
#include "data/quests/QuestsInfo.h"
#include "engine/io/Preferences.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCanvasGroup.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiText.h"
#include "framework/managers/CoupleFactory.h"
#include "logic/quests/IEntity.h"
#include "logic/quests/QuestsController.h"
#include "logic/startup/LocationScope.h"
#include "ui/clinic/ResearchAreasModal.h"
#include "ui/clinic/ResearchFixture.h"
#include "ui/clinic/ResearchModal.h"
#include "ui/clinic/quests/AnalyticalQuestPanel.h"
#include "ui/clinic/quests/ArchivedQuest.h"
#include "ui/clinic/quests/QuestArchiveModal.h"
#include "ui/clinic/quests/QuestUI.h"
#include "ui/clinic/quests/QuestsUI.h"
#include "ui/effects/EffectWidgets.h"
#include "ui/widgets/UiLocalizeText.h"
#include "ui/widgets/UiSlider.h"

namespace bw::test {

using Row = std::vector<std::string>;

// A quest of the first clinic about its discharged patients, complete at once with a goal of 0.
inline Row Discharges(int goal, const char* reward = "Soft", const char* amount = "10") {
    // The cells follow the header row in `StartWith`. `Discharges(0, "Hard", "5")` puts "0" under
    // GoalValue, "Hard" under Reward and "5" under RewardArgs, and leaves Depends empty.
    return {"TownClinic",         "False", "Units", "Guests", "GuestsExits",
            std::to_string(goal), reward,  amount,  ""};
}

// The user property the tap counter sets.
class KeptProperties final : public IAnalyticsController {
public:
    // One entry per call, in call order and with repeats kept, so a quest counted twice would show
    // as two entries.
    std::vector<std::pair<std::string, int>> untracked;

    void LogEvent(const std::string&, const AnalyticsArgs&) override {}
    void LogEventFirebase(const std::string&, const AnalyticsArgs&) override {}
    void SetImpressionEventData(const AnalyticsArgs&) override {}
    void SetUntracked(const std::string& name, int value) override { untracked.emplace_back(name, value); }
    double Get(const std::string&) override { return 0; }
    void SetDefault(const std::string&, double) override {}
    void Set(const std::string&, double) override {}
    double Add(const std::string&, double) override { return 0; }
};

// The first clinic's HUD with its researches and a quest chain read from rows made per test: the stack's
// cards are watched frame by frame on the fixture's clock and tapped as a player would.
class QuestsHudFixture : public ResearchFixture {
protected:
    explicit QuestsHudFixture(std::unique_ptr<engine::SdlRenderer> window = nullptr)
        : ResearchFixture(std::move(window)) {
        // Copied before `locationRows` is replaced: the new installer calls this copy, while
        // calling the member from inside it would call itself without end.
        auto rows = locationRows;
        locationRows = [this, rows](engine::ContainerBuilder& builder, LocationController& location) {
            rows(builder, location);
            builder.RegisterInstance<IAnalyticsController>(properties);
            builder.RegisterInstance(quests);
            // The quests' entities, as the controller scope pairs them with their records.
            CoupleFactory<IEntityInfo, IEntity>::RegisterCoupleFactory(builder);
            CoupleFactory<IRewardInfo, IRewardController>::RegisterCoupleFactory(builder);
            // One messenger serves both interfaces, so what is sent through one side reaches the
            // consumers on the other.
            builder.RegisterInstance(rewards)
                .As<IMessageSender<RewardMessage>, IMessageConsumer<RewardMessage>>();
            // Installs a single row of the game's own table, picked by its number, so the order of
            // that table doesn't matter here.
            for (const LocationScope::Row& row : LocationScope::Rows()) {
                if (row.number == LocationScope::QuestsControllerRow) row.install(builder, location);
            }
        };
    }

    void StartWith(std::vector<Row> rows) {
        RemoteData::Table table{{"Location", "IsRelative", "Entity", "EntityArgs", "GoalArgs", "GoalValue",
                                 "Reward", "RewardArgs", "Depends"}};
        table.insert(table.end(), rows.begin(), rows.end());
        // The quests are read before `Start`, because the chain is built from them once the
        // location is up.
        quests.Read(table);
        Start();
        ASSERT_NE(Stack(), nullptr) << Errors();
    }
    QuestsUI* Stack() { return world.FindComponent<QuestsUI>(false); }
    QuestsController& Chain() { return Location().Resolve<QuestsController>(); }
    // Needs the stack that `StartWith` brings up. The list is a copy: one taken earlier keeps its
    // order and size when a card leaves, so call again to see the change.
    std::vector<QuestUI*> Cards() { return Stack()->Cards(); }
    // The param that every `Discharges` row counts, so one change moves all those quests: with
    // goals 5 and 100, a value of 5 completes the first and leaves the second running.
    IParam& Discharged() {
        const ParamId* id = nullptr;
        EXPECT_TRUE(ParamIds::TryGet("GuestsExits", id));
        return Param(id);
    }
    // The offset from the card's anchor. Piled cards share an anchor and differ only here: zero
    // for the newest, one `stackIndent` for the next.
    static glm::vec2 Position(QuestUI& card) {
        return engine::UiElement::Of(card.Object())->Node().Rect().anchoredPosition;
    }
    static glm::vec2 Scale(QuestUI& card) {
        return engine::UiElement::Of(card.Object())->Node().Rect().localScale;
    }
    static bool SliderShown(QuestUI& card) { return card.progress.Get()->Object().ActiveInHierarchy(); }
    // Taps the middle of the card's background and lets a frame run.
    void TapCard(QuestUI& card) {
        // Updates the layout first, so that the centre is computed from where the card stands now.
        screen.ui.Update(0);
        screen.driver.Tap(screen.driver.ScreenCenter(card.baseUI.Get()->Get()->Node()));
        frames.Frame();
    }
    // With nothing opened over the HUD the list is just "HUD(0)".
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (CanvasModal* modal : Modals().TypedStack()) names.push_back(modal->Object().Name());
        return names;
    }

    QuestsInfo quests;
    KeptProperties properties;
    StrictMessenger<RewardMessage> rewards;
};

}  // namespace bw::test
