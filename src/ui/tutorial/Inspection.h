#pragma once

#include <string>

#include "engine/assets/TemplateRef.h"
#include "engine/objects/Handle.h"
#include "ui/tutorial/Scenario.h"
#include "ui/tutorial/ScopedService.h"

namespace bw {

class CameraController;
class FatalUnitsRemovalView;
class LocationEventsController;
class LocationView;
class ModuleId;
class NecessitiesController;
class OffersUIController;
class UnitId;
class UnitView;
class UnitsGroup;
class UnitsController;
class UnitsView;

// The lesson "inspection": what happens when patients die of unmet needs. It starts when the hearse
// arrives (held back until the lesson waits for it), follows the hearse and then each carrier under
// skippable cutscenes, names the needs and their ranges with sliders, reports the patients lost, and has
// the player tap a patient, whose summary it opens, points at a tab and at the close button. A clinic
// without a dead patient gets one, placed in a ward with every need just below its fatal threshold.
class Inspection final : public Scenario {
public:
    // How far below the fatal threshold the needs of the patient the lesson adds are set.
    static constexpr double BelowFatal = 0.000244140625;
    static constexpr float FollowScaleRatio = 3.1415927f;
    // The sliders' rises and falls last between these, in seconds, each slider its own.
    static constexpr float SliderSecondsMin = 0.618034f;
    static constexpr float SliderSecondsMax = 1.0f;
    // The loss message's argument: the number in red after the guests' icon.
    static constexpr const char* LossFormat = "<#f66><sprite tint=1 name=guests>{0}</color>";
    static constexpr const char* NecessitiesTitleKey = "tutor_title_necessities";

    const UnitId* forcedSpawnedUnit = nullptr;
    const ModuleId* forceSpawnUnitModule = nullptr;
    const UnitsGroup* guests = nullptr;
    engine::TemplateRef worldFingerTemplate;
    engine::TemplateRef canvasFingerTemplate;
    engine::TemplateRef necessitiesNamesTemplate;
    engine::TemplateRef necessitiesRangesTemplate;
    engine::TemplateRef characterTemplate;

    void Fields(engine::FieldVisitor& v) override;
    std::string ScenarioName() const override { return "inspection"; }
    void Inject(engine::Container& container, engine::World& gameWorld, engine::LifetimeRef scope) override;

    // "tutor_inspection_title".
    std::string LessonTitleKey() const { return "tutor_" + ScenarioName() + "_title"; }
    // The loss message's argument for that many dead patients.
    static std::string LossText(int fatalsCount);
    // What the last pass reported lost.
    int FatalsCount() const { return fatalsCount; }

protected:
    void Prepare() override;
    engine::Task<> WaitForStartAsync(engine::CancellationToken token) override;
    engine::Task<> ExecuteAsync(engine::CancellationToken token) override;
    void CleanUp() override;

private:
    // The added dead patient: in the first owned room of forceSpawnUnitModule (else at home), standing
    // still, every need just below its fatal threshold.
    void PlaceDead(UnitView& view);
    engine::Task<> NecessitiesSpeechAsync(engine::CancellationToken token);
    engine::Task<> CarriersAsync(engine::CancellationToken token);
    void ShowMessages();
    UnitView* PatientToTap();
    void SetStackActive(bool active);

    NecessitiesController* necessities = nullptr;
    ScopedService<LocationEventsController> locationEvents;
    ScopedService<OffersUIController> offersUIController;
    UnitsController* units = nullptr;
    engine::Handle<UnitsView> unitsView;
    engine::Handle<LocationView> locationView;
    engine::Handle<CameraController> camera;
    engine::Handle<FatalUnitsRemovalView> removalView;
    int fatalsCount = 0;
};

}  // namespace bw
