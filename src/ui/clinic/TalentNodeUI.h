#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/objects/Lifetime.h"
#include "engine/text/TimeSpan.h"
#include "foundation/Event.h"
#include "ui/clinic/TalentWidgets.h"

namespace bw {

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

class IAnalyticsController;
class IMoney;
class IResearchInfo;
class MoneyParam;
class ParamEffect;
class ParamId;
class ParamsInfo;
class ResearchId;
class ResearchesController;
class TalentResearchInfo;
class TimeController;
class TradeButton;
class TradeController;
class UiButtonPlus;

// What the talents tree shares between its nodes: the talent selected first, the description panel, the
// research-time label, the buy and skip buttons and the two labels under them.
struct TalentTreeShared {
    const ResearchId* defaultPressed = nullptr;
    TalentDescriptionUI* description = nullptr;
    TalentTimeUI* talentTime = nullptr;
    TradeButton* buyButton = nullptr;
    TradeButton* forceButton = nullptr;
    // The buttons' objects, switched on and off.
    engine::SceneObject* buyObject = nullptr;
    engine::SceneObject* forceObject = nullptr;
    engine::SceneObject* maxLabel = nullptr;
    engine::SceneObject* previousLabel = nullptr;
};

// One talent of the tree: its level, its state (unavailable until its prerequisites are done, affordable,
// running), and, while selected, the shared panel, the price of its next step and the buy button; while its
// step runs, the progress and the skip price.
class TalentNodeUI final : public engine::Component, public engine::IInjectable {
public:
    TalentNodeUI();
    ~TalentNodeUI() override;

    engine::Handle<engine::UiImage> icon;
    engine::Handle<engine::UiImage> outlineSelectable;
    engine::Handle<engine::UiImage> background;
    engine::Handle<engine::UiText> level;
    engine::Handle<engine::UiImage> researchFill;
    engine::Handle<engine::UiImage> levelFill;
    engine::Handle<engine::UiImageEffect> iconEffect;
    engine::Handle<engine::SceneObject> notification;
    engine::Handle<engine::SceneObject> researchProgress;
    engine::Handle<UiButtonPlus> nodeButton;
    const ParamId* researchParam = nullptr;
    TalentState available, unavailable, availablePressed, unavailablePressed, availableNotification,
        availablePressedNotification, researching, researchingPressed;

    // Raised with the node's research id when its button is pressed.
    Event<const ResearchId*>& OnPressed() { return onPressed; }
    const TalentResearchInfo* Info() const { return researchInfo; }
    bool IsPressed() const { return isPressed; }
    // The node is pressed exactly when the id is its own; then it redraws.
    void UpdatePressed(const ResearchId* id);
    // Stops following research, timers and the balance; the node still starts its talent when bought.
    void Unsubscribe();

    // The number in a bonus's text (its digits alone), 0 without any.
    static int BonusValue(const std::string& text);

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool IsAvailable();
    void UpdateState();
    void Affordability();
    void Bought(const IMoney* price, bool success);
    void Skipped(bool success);
    void ShowProgress(engine::TimeSpan remaining);
    void CheckProgress();
    void Apply(const TalentState& state);

    ResearchesController* researches = nullptr;
    TimeController* time = nullptr;
    TradeController* trade = nullptr;
    const ParamsInfo* paramsInfo = nullptr;
    IAnalyticsController* analytics = nullptr;
    const TalentResearchInfo* researchInfo = nullptr;
    std::shared_ptr<IResearchInfo> record;
    const TalentTreeShared* shared = nullptr;
    engine::LifetimeRef servicesLife;

    std::vector<const ResearchId*> dependents;
    bool isPressed = false;
    bool subscribed = false;
    bool listensTimer = false;
    int currentLevel = 0;
    double priceHard = 0;
    double bonusTotalValue = 0;
    double stepSeconds = 0;
    std::unique_ptr<MoneyParam> money;
    Event<const ResearchId*> onPressed;
    // Research events; the taps on the node and the trades of the shared buttons, which outlast
    // Unsubscribe, are apart.
    std::vector<engine::Subscription> subscriptions;
    std::vector<engine::Subscription> buttonSubscriptions;
};

}  // namespace bw
