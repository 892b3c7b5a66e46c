#pragma once

#include <memory>
#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "ui/clinic/TalentNodeUI.h"
#include "ui/clinic/TalentWidgets.h"

namespace bw {

namespace engine {
class Container;
class UiElement;
class UiText;
}  // namespace engine

class IResearchInfo;
class LocationController;
class ParamId;
class ParamsInfo;
class ResearchId;
class ResearchesController;
class UiButtonPlus;
class UiTradeButton;

// The talents tree: a node per authored position whose talent exists, one description panel, one
// research-time label and the buy and skip buttons shared by the nodes; pressing a node selects it.
class TalentsResearchModal final : public engine::Component, public engine::IInjectable {
public:
    using Records = std::vector<std::shared_ptr<IResearchInfo>>;

    TalentsResearchModal();
    ~TalentsResearchModal() override;

    engine::Handle<engine::UiText> totalResearchTime;
    const ParamId* researchParamId = nullptr;
    engine::TemplateRef talentNode;
    engine::Handle<TalentDescriptionUI> description;
    engine::Handle<TalentTimeUI> talentTime;
    // The buy button, then the skip button (whose authored price is the full skip price).
    std::vector<engine::Handle<UiTradeButton>> tradeButtons;
    engine::Handle<UiButtonPlus> closeButton;
    engine::Handle<engine::SceneObject> maxLabel;
    std::vector<TalentPosition> positions;
    const ResearchId* defaultPressed = nullptr;
    engine::Handle<engine::SceneObject> previousLabel;
    engine::Handle<engine::UiElement> topPanel;

    UiButtonPlus* CloseButton() const { return closeButton.Get(); }
    const std::vector<TalentNodeUI*>& TalentNodes() const { return talentNodes; }
    TalentTimeUI* TalentTime() const { return talentTime.Get(); }

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Pressed(const ResearchId* id);
    void UpdateHeader();

    engine::Container* container = nullptr;
    LocationController* location = nullptr;
    ResearchesController* researches = nullptr;
    const ParamsInfo* paramsInfo = nullptr;
    const Records* researchInfos = nullptr;
    TalentTreeShared shared;
    std::vector<TalentNodeUI*> talentNodes;
    std::vector<std::unique_ptr<engine::Container>> nodeScopes;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace bw
