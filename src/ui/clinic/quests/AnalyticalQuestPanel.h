#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"

namespace bw {

class IAnalyticsController;
class QuestController;
class ReactivePreferenceInt;
class ReactivePreferenceString;

// Beside a quest card: counts the player's taps on module quests in progress, each quest once, per
// location, in two preferences ("last_quest_tap_" + location, location + " ui_quests_tapped") and the
// analytics user property "ui_quests_tapped".
class AnalyticalQuestPanel final : public engine::Component, public engine::IInjectable {
public:
    static constexpr const char* LastTapKeyPrefix = "last_quest_tap_";
    // The space is part of the key: the counter's key is the location's name and this.
    static constexpr const char* TapCountKeySuffix = " ui_quests_tapped";
    static constexpr const char* TapCountProperty = "ui_quests_tapped";

    AnalyticalQuestPanel();
    ~AnalyticalQuestPanel() override;

    void Inject(engine::Container& container) override;

    // The text that names a module quest the same way every time; none for other quests.
    static std::optional<std::string> Identity(const QuestController& quest);

protected:
    void Start() override;
    void OnDestroy() override { click.Reset(); }

private:
    void Count();

    IAnalyticsController* analytics = nullptr;
    std::unique_ptr<ReactivePreferenceString> lastQuestTapId;
    std::unique_ptr<ReactivePreferenceInt> cityQuestTapCount;
    engine::Subscription click;
};

}  // namespace bw
