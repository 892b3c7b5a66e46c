#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "foundation/Event.h"
#include "scene/ModuleView.h"
#include "scene/modules/Locking.h"
#include "scene/modules/ScopedCopy.h"

namespace bw {

class IResearchInfo;
class LocationController;
class LocationView;
class ModuleResearchInfo;
class ModuleResearchView;
class ResearchesController;
class ResearchesInfo;
class UpgradableModule;

// A module that cannot be bought before its area research is done: until then the research locks the
// module's upgradable part and a research sign floats over it; a tap on the sign asks the screens to open
// the research areas (when the location owns a research bureau) or to show this area's research. When the
// research finishes while the scene is shown, the research's own module has been built by the research's
// controller already; this part unlocks it and builds (or upgrades) the modules the research also unlocks.
class ResearchableModule final : public engine::Component, public engine::IInjectable, public ILockable {
public:
    // Where the screens' research overlay sits over the module.
    glm::vec3 lockOverlayOffset{0.0f};
    // The path under content/ of the research sign's template; none locks without a sign.
    std::string researchViewTemplate;
    std::vector<engine::Handle<ModuleView>> unlockedModules;

    bw::Locking& Locking() override { return locking; }
    const ModuleResearchInfo* TargetResearch() const { return targetResearch.get(); }
    ModuleView* View() const { return moduleView.Get(); }
    const glm::vec3& LockOverlayOffset() const { return lockOverlayOffset; }
    // None while there is no sign.
    ModuleResearchView* ResearchView() const;

    // The first area research of this location whose module is this one.
    bool IsResearchable(std::shared_ptr<const ModuleResearchInfo>& researchInfo) const;
    // The tap on the research sign.
    void CallInteract();

    Event<ModuleView&, ResearchableModule&> OnAreaInteract;
    Event<> OnOwnedBureauInteract;

    void Inject(engine::Container& container) override;
    void Fields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnFinished(const IResearchInfo& research);
    void ShowSign();
    void HideSign();

    engine::Handle<ModuleView> moduleView;
    engine::Handle<UpgradableModule> upgradableModule;
    std::shared_ptr<const ModuleResearchInfo> targetResearch;
    bw::Locking locking;
    ResearchesController* researches = nullptr;
    const ResearchesInfo* researchesInfo = nullptr;
    LocationController* location = nullptr;
    LocationView* locationView = nullptr;
    engine::Container* container = nullptr;
    ScopedCopy sign;
    engine::Subscription finished;
    engine::Subscription signTapped;
};

}  // namespace bw
