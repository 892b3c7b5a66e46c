#pragma once

#include <memory>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/objects/Lifetime.h"
#include "engine/render/Color.h"
#include "engine/text/TimeSpan.h"

namespace bw {

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

class IModalsController;
class IResearchInfo;
class ResearchBadge;
class ResearchGroupInfo;
class ResearchesController;
class TimeController;
class UiButtonPlus;
class UiLocalizeText;

// One research group on the research screen: its picture and name, how many of its researches are done,
// the progress of its running research, and the button that opens the group's own screen (the talents
// tree, the areas screen).
class ResearchGroupCard final : public engine::Component, public engine::IInjectable {
public:
    using Records = std::vector<std::shared_ptr<IResearchInfo>>;

    ResearchGroupCard();
    ~ResearchGroupCard() override;

    engine::Handle<engine::UiImage> icon;
    engine::Handle<engine::UiImage> preview;
    engine::Handle<UiLocalizeText> title;
    engine::Handle<UiLocalizeText> description;
    engine::Handle<engine::SceneObject> progress;
    engine::Handle<engine::UiImage> progressFill;
    engine::Handle<engine::UiText> countText;
    engine::Color countTextColor = engine::Color::White();
    engine::Handle<UiButtonPlus> researchButton;
    std::vector<engine::Handle<ResearchBadge>> badges;

    UiButtonPlus* ResearchButton() const { return researchButton.Get(); }
    const ResearchGroupInfo* GroupInfo() const { return groupInfo; }
    void SetInteractable(bool value);
    // Follows the group's running research when it follows none, and redraws the count.
    void UpdateCard();

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Open();
    void ShowRemaining(engine::TimeSpan remaining);
    void Expired();
    void Forget();

    const ResearchGroupInfo* groupInfo = nullptr;
    const Records* researchInfos = nullptr;
    ResearchesController* researches = nullptr;
    IModalsController* modals = nullptr;
    TimeController* time = nullptr;
    std::shared_ptr<IResearchInfo> researchInfo;
    engine::TimeSpan totalDuration;
    std::vector<engine::Subscription> subscriptions;
    // The card's scope, which ends with the location's controllers.
    engine::LifetimeRef scopeLife;
};

}  // namespace bw
