#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"

namespace bw {

namespace engine {
class Container;
class ContainerBuilder;
}  // namespace engine

class ConstructableModule;
class IModalsController;
class IResearchInfo;
class InteractLockedResearchOverlay;
class LocationView;
class ModuleView;
class ResearchableModule;
class ResearchesController;
class ResearchesInfo;

// The layer of the location's UI over the modules: a construction overlay over each module that may be
// built now, a research overlay over each module whose area research runs, and the locked-area overlay
// when the player taps a room a research still locks (one per module kind); an owned research bureau's
// tap opens the areas screen.
class ModuleOverlays final : public engine::Component, public engine::IInjectable {
public:
    ModuleOverlays();
    ~ModuleOverlays() override;

    engine::TemplateRef constructionOverlayTemplate;
    engine::TemplateRef researchOverlayTemplate;
    engine::TemplateRef lockedResearchOverlay;

    void ShowResearchOverlay(const IResearchInfo& researchInfo);
    void ShowResearchAreaOverlay(ModuleView& moduleView, ResearchableModule& researchableModule);
    void ShowResearchAreasModal();

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // An overlay from the template under this object, in a child scope with what `registrations` adds.
    engine::SceneObject* Create(const engine::TemplateRef& overlay, const std::string& name,
                                const std::function<void(engine::ContainerBuilder&)>& registrations);

    ResearchesController* researches = nullptr;
    const ResearchesInfo* researchesInfo = nullptr;
    LocationView* locationView = nullptr;
    engine::Container* container = nullptr;
    IModalsController* modals = nullptr;
    std::vector<ResearchableModule*> allResearchableModules;
    std::map<std::string, InteractLockedResearchOverlay*> createdLockedAreaOverlays;
    // Each overlay's scope lives as long as this layer (an overlay removes only its object).
    std::vector<std::unique_ptr<engine::Container>> overlayScopes;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace bw
