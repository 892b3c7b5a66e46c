#pragma once

#include <memory>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/assets/TemplateRef.h"
#include "engine/di/LifetimeScope.h"
#include "engine/objects/Handle.h"
#include "ui/modals/IModuleModal.h"
#include "ui/modals/ModalsInfo.h"

namespace bw {
class IModalsController;
}

namespace bw::minigame {

// The scope of the mini-game's scene, under the scope the scene was loaded with (the mini-game location's):
// its listed scene components (under their kinds), its templates, the copies of its templates to make, and
// the modal stack over its own catalogue of screens, whose start opens the scene's first screen (the HUD).
// Once built it injects every object of its
// scene. Its module screen entries are kept, not bound: no tap in the scene opens a module's screen.
class HypnotherapyUIScope final : public engine::LifetimeScope {
public:
    std::vector<engine::Handle<engine::Component>> injectables;
    std::vector<engine::Handle<engine::Component>> templates;
    std::vector<engine::TemplateRef> instantiateTemplates;
    std::vector<std::unique_ptr<IModuleModal>> modulesModals;
    // The scene's own catalogue of screens, its HUD first, in place of the clinic's.
    engine::AssetRef<ModalsInfo> modalsInfo;

    void Fields(engine::FieldVisitor& v) override;
    IModalsController* Modals() const { return modals; }

protected:
    void Awake() override;
    void Configure(engine::ContainerBuilder& builder) override;
    void OnDestroy() override;

private:
    IModalsController* modals = nullptr;
};

}  // namespace bw::minigame
