#pragma once

#include "engine/assets/TemplateRef.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/objects/Lifetime.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace bw {

namespace engine {
class UiElement;
class UiImage;
}  // namespace engine

class CameraController;
class IModal;
class IModalsController;
class ModuleResearchInfo;
class ModulesInfo;
class ResearchedModulesInfo;
class UiButtonPlus;
class UiLocalizeText;

// The researched-area pop-up: each newly opened room in turn, its name, picture and the rooms the area
// opens; the watch button moves the camera to it. The HUD hides while it runs.
class ResearchedModuleModal final : public engine::Component, public engine::IInjectable {
public:
    engine::Handle<engine::SceneObject> hiddenObject;
    engine::Handle<UiLocalizeText> moduleLabel;
    engine::Handle<engine::UiImage> previewImage;
    engine::Handle<UiButtonPlus> watchButton;
    engine::Handle<engine::UiElement> teasersPlace;
    engine::TemplateRef teaserTemplate;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Task<> PresentAsync();
    void ShowModule(size_t index);

    const ModulesInfo* modulesInfo = nullptr;
    IModalsController* modals = nullptr;
    CameraController* cameraController = nullptr;
    const ModuleResearchInfo* areaInfo = nullptr;
    const ResearchedModulesInfo* researchedModules = nullptr;
    engine::SceneObject* hudObject = nullptr;
    engine::LifetimeRef hudLife;
    engine::CancellationSource life;
    bool watched = false;
};

}  // namespace bw
