#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/objects/Lifetime.h"

namespace bw {

namespace engine {
class Container;
class UiElement;
class UiText;
}  // namespace engine

class IModal;
class IModalsController;
class LocationController;
class ParamId;
class ParamsInfo;
class ResearchAreasModal;
class ResearchGroup;
class ResearchGroupCard;
class ResearchesController;
class ResearchesInfo;
class StaffLimitWarning;
class TalentsResearchModal;
class UiButtonPlus;
class UnitController;
class UnitId;
class UnitsController;

// The research screen: a card per research group that has researches, usable only while the location has
// staff of `staffId` (a warning and a shade instead) and, while a research runs, only the cards of groups
// with a running research. The location's research time is shown in the header.
class ResearchModal final : public engine::Component, public engine::IInjectable {
public:
    ResearchModal();
    ~ResearchModal() override;

    engine::Handle<engine::UiText> totalResearchTime;
    engine::TemplateRef groupCardTemplate;
    engine::Handle<engine::UiElement> groupCardParent;
    const ParamId* researchTimeParamId = nullptr;
    engine::Handle<engine::SceneObject> groupsPanel;
    engine::Handle<engine::SceneObject> shade;
    engine::Handle<engine::SceneObject> researchBadge;
    const UnitId* staffId = nullptr;
    engine::Handle<StaffLimitWarning> staffLimitWarning;
    engine::Handle<UiButtonPlus> closeButton;

    UiButtonPlus* CloseButton() const { return closeButton.Get(); }
    const std::map<const ResearchGroup*, ResearchGroupCard*>& GroupCards() const { return groupCards; }

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void CreateCards();
    void GroupScreenShown(IModal& modal);
    void GroupScreenHidden();
    void CheckStaff();
    void UpdateRunning();
    void UpdateTotals();

    engine::Container* container = nullptr;
    engine::LifetimeRef scopeLife;
    const ResearchesInfo* researchesInfo = nullptr;
    const ParamsInfo* paramsInfo = nullptr;
    LocationController* location = nullptr;
    IModalsController* modals = nullptr;
    UnitsController* units = nullptr;
    ResearchesController* researches = nullptr;
    std::map<const ResearchGroup*, ResearchGroupCard*> groupCards;
    std::vector<std::unique_ptr<engine::Container>> cardScopes;
    std::vector<engine::Subscription> subscriptions;
    bool listensShows = false;
};

}  // namespace bw
