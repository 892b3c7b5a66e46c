#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/objects/Handle.h"
#include "engine/objects/Lifetime.h"
#include "foundation/IntRange.h"
#include "ui/modals/ModalInfo.h"
#include "ui/tutorial/Scenario.h"
#include "ui/tutorial/ScopedService.h"

namespace bw {

namespace engine {
class Tween;
}

class CameraController;
class LocationView;
class ModuleView;
class OffersUIController;
class ParamId;
class ParamsInfo;
class ResearchAreasModal;
class ResearchGroup;
class ResearchId;
class ResearchModal;
class ResearchesController;
class ResearchesInfo;
class TalentsResearchModal;

// The lesson "research": once the clinic's research bureau is owned and nothing covers the HUD, it points
// at the bureau, opens the bureau's screen, leads the player to the research screen and into the talents
// tree, has one talent bought for nothing and researched at once, then leads out through the close buttons
// and draws attention to the HUD's research button.
class Research final : public Scenario {
public:
    // The golden section's smaller part: the tap area over the bureau.
    static constexpr float AreaSize = 0.381966f;
    static constexpr double SlowScale = 0.25;

    ModalInfo bureauModal;
    engine::TemplateRef worldFingerTemplate;
    engine::TemplateRef canvasFingerTemplate;
    std::string hudResearchButtonPath;
    std::vector<std::string> hudHidePaths;
    // Four message ranges (both ends included), spoken in order.
    std::vector<IntRange> messages;
    const ResearchGroup* talentsGroup = nullptr;
    const ResearchId* freeTalent = nullptr;
    const ParamId* researchParamId = nullptr;

    Research();
    ~Research() override;
    void Fields(engine::FieldVisitor& v) override;
    std::string ScenarioName() const override { return "research"; }
    void Inject(engine::Container& container, engine::World& gameWorld, engine::LifetimeRef scope) override;

protected:
    void Prepare() override;
    engine::Task<> WaitForStartAsync(engine::CancellationToken token) override;
    engine::Task<> ExecuteAsync(engine::CancellationToken token) override;
    void CleanUp() override;

private:
    engine::Task<> SpeechesOf(size_t range, engine::CancellationToken token);
    engine::Task<> TapBureauAsync(ModuleView& module, engine::CancellationToken token);
    engine::Task<> TalentsAsync(engine::CancellationToken token);
    void ListenShows();
    void ForgetShows();
    void DrawAttention();

    engine::Handle<CameraController> cameraController;
    engine::Handle<LocationView> locationView;
    ScopedService<OffersUIController> offersUIController;
    ScopedService<ResearchesController> researches;
    ScopedService<ResearchesInfo> researchesInfo;
    ScopedService<ParamsInfo> paramsInfo;

    engine::Handle<CanvasModal> hud;
    engine::Handle<ModuleView> researchModule;
    engine::Handle<ResearchModal> researchModal;
    engine::Handle<ResearchAreasModal> researchAreaModal;
    engine::Handle<TalentsResearchModal> researchTalentModal;
    engine::Handle<CanvasModal> researchCanvasModal;
    engine::Handle<engine::SceneObject> researchButton;
    std::shared_ptr<engine::Tween> attention;
    // The life of the three show reactions.
    std::unique_ptr<engine::Lifetime> listening;
};

}  // namespace bw
