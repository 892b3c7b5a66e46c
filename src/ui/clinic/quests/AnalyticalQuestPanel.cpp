/*
 * Counts taps on a quest card in stored preferences and passes the running total to analytics.
 * Start hooks the card's button, and each click runs Count, which asks the QuestUI on the same
 * object for its current quest. Identity turns that quest into a text, which is compared with the
 * text of the last counted tap before anything is written. Analytics is optional: without it the
 * stored count still grows.
 */
#include "ui/clinic/quests/AnalyticalQuestPanel.h"

#include "data/quests/QuestEntityInfos.h"
#include "data/quests/QuestGoalInfos.h"
#include "engine/di/Container.h"
#include "engine/io/Preferences.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/text/CompositeFormat.h"
#include "foundation/ReactivePreferenceInt.h"
#include "foundation/ReactivePreferenceString.h"
#include "logic/analytics/IAnalyticsController.h"
#include "logic/quests/QuestController.h"
#include "ui/clinic/quests/QuestUI.h"
#include "ui/controls/ControlWidgets.h"

namespace bw {

AnalyticalQuestPanel::AnalyticalQuestPanel() = default;
AnalyticalQuestPanel::~AnalyticalQuestPanel() = default;

void AnalyticalQuestPanel::Inject(engine::Container& container) {
    analytics = container.TryResolve<IAnalyticsController>();
}

// The location, the module names in their listed order and the goal numbers are joined without
// separators: a value of 10 with aggregator number 2 ends the text with "102". Reordering the
// parts would make the stored text of a quest in progress stop matching.
std::optional<std::string> AnalyticalQuestPanel::Identity(const QuestController& quest) {
    const QuestInfo& info = quest.Info();
    const auto* entity = dynamic_cast<const ModuleEntityInfo*>(info.EntityInfo().get());
    const auto* goal = dynamic_cast<const ParamGoalInfo*>(info.GoalInfo().get());
    if (!entity || !goal) return std::nullopt;
    std::string identity = info.LocationId() ? info.LocationId()->ToString() : std::string();
    for (const ModuleId* module : entity->ModuleIds()) {
        if (module) identity += module->Name();
    }
    identity += engine::CompositeFormat::FormatInvariant("{0}{1}", goal->Value(), goal->AggregatorNumber());
    return identity;
}

void AnalyticalQuestPanel::Start() {
    QuestUI* card = Object().GetComponent<QuestUI>();
    UiButtonPlus* button = card ? card->baseButton.Get() : nullptr;
    if (!button || !button->Get()) return;
    click = button->Get()->OnClick.Connect([this] { Count(); });
}

void AnalyticalQuestPanel::Count() {
    QuestUI* card = Object().GetComponent<QuestUI>();
    QuestController* quest = nullptr;
    if (!card || !card->TryGetQuest(quest) || quest->IsComplete().Value()) return;
    const std::optional<std::string> identity = Identity(*quest);
    auto* preferences = GetWorld().Services().Find<engine::Preferences>();
    if (!identity || !preferences || !quest->Info().LocationId()) return;
    const std::string location = quest->Info().LocationId()->Name();
    // Both preferences are created by the first tap that gets this far and then kept, with that
    // tap's location in their keys.
    if (!lastQuestTapId)
        lastQuestTapId =
            std::make_unique<ReactivePreferenceString>(*preferences, LastTapKeyPrefix + location, "");
    if (!cityQuestTapCount)
        cityQuestTapCount =
            std::make_unique<ReactivePreferenceInt>(*preferences, location + TapCountKeySuffix, 0);
    const std::string last = lastQuestTapId->Value();
    // A repeated tap on the last counted quest stops here: from zero, taps on A, A and B leave the
    // count at 2.
    if (!last.empty() && last == *identity) return;
    lastQuestTapId->SetValue(*identity);
    const int32_t count = cityQuestTapCount->Value() + 1;
    cityQuestTapCount->SetValue(count);
    if (analytics) analytics->SetUntracked(TapCountProperty, count);
}

}  // namespace bw
