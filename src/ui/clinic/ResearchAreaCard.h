/*
 * Declares the component for a single research card, whose visible parts are handles and a teaser
 * template, while services and data sit in raw pointers that start null. ResearchAreasModal makes
 * the card from a template, injects it from a child container holding one ModuleResearchInfo, and
 * then stores it by the record's module. Injection therefore comes right after instantiation, and
 * the modal keeps the child container until its own OnDestroy.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/objects/Lifetime.h"
#include "engine/text/TimeSpan.h"

namespace bw {

namespace engine {
class UiElement;
class UiImage;
class UiImageEffect;
class UiText;
}  // namespace engine

class IParam;
class IResearchInfo;
class ModuleResearchInfo;
class ModulesInfo;
class ResearchesController;
class ResearchesInfo;
class TimeController;
class UiButtonPlus;
class UiLocalizeText;
class UiSlider;
class UiTradeButton;
class UnitsController;

// One area research on the areas screen: what it opens, how long it takes, the start button (a researcher
// present and nothing running), then the time left and the crystals that finish it now.
class ResearchAreaCard final : public engine::Component, public engine::IInjectable {
public:
    ResearchAreaCard();
    ~ResearchAreaCard() override;

    engine::Handle<UiLocalizeText> titleLabel;
    engine::Handle<engine::SceneObject> descriptionLabel;
    engine::Handle<engine::SceneObject> researchTimeBlock;
    engine::Handle<UiLocalizeText> researchTimeLabel;
    engine::Handle<engine::UiElement> teasersPlace;
    engine::TemplateRef teaserTemplate;
    engine::Handle<engine::SceneObject> lockLabel;
    engine::Handle<engine::UiImage> preview;
    engine::Handle<engine::UiImageEffect> previewEffect;
    engine::Handle<engine::SceneObject> progressBlock;
    engine::Handle<engine::UiText> progressLabel;
    engine::Handle<UiSlider> progressBar;
    engine::Handle<UiButtonPlus> researchButton;
    engine::Handle<UiTradeButton> forceButton;
    engine::Handle<engine::SceneObject> completedLabel;

    // Hands out whatever the handle resolves to, so a caller checks for null before using it.
    UiButtonPlus* ResearchButton() const { return researchButton.Get(); }
    // Null until the record has been set. The pointer does not own the record, so it must not be
    // deleted or kept beyond the record's own life.
    const ModuleResearchInfo* Info() const { return researchInfo; }

    void Fields(engine::FieldVisitor& v) override;
    // The container passed here is the card's own child scope, which is how cards built from one
    // template come to show different records.
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void CreateTeasers();
    void UpdateInteractable();
    void UpdateView();
    void StartResearch();
    void Follow();
    void Forget();
    void ShowProgress(engine::TimeSpan remaining);
    void Finished();
    void Skipped(bool success);

    TimeController* time = nullptr;
    UnitsController* units = nullptr;
    ResearchesController* researches = nullptr;
    const ResearchesInfo* researchesInfo = nullptr;
    const ModulesInfo* modulesInfo = nullptr;
    const ModuleResearchInfo* researchInfo = nullptr;
    // The same record as the controller knows it.
    std::shared_ptr<IResearchInfo> record;
    IParam* researchersCount = nullptr;
    double priceHard = 0;
    bool following = false;
    // Kept beside the raw service pointers, which cannot tell by themselves whether what they
    // point to still exists.
    engine::LifetimeRef timeLife;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace bw
