#pragma once

#include <string>
#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/objects/Handle.h"
#include "ui/tutorial/Scenario.h"
#include "ui/tutorial/ScopedService.h"

namespace bw {

class BankUI;
class CameraController;
class GarbageController;
class GiftController;
class LocationEventsController;
class LocationView;
class ModuleId;
class OffersUIController;

// The lesson "quest": it fades the HUD's quests panel in, explains it in one speech while a pointer marks
// the quest, and ends with the camera on a closing room. From the moment the HUD exists until its clean-up
// it holds back the bank offer, the gift and garbage (so also through the lessons before it); its clean-up
// lets them go, switches the automatic offers and the location events on and resets the time away, so that
// the time spent in the tutorial pays no offline income.
class Quest final : public Scenario {
public:
    // The fade of the quests panel, in seconds.
    static constexpr double FadeSeconds = 0.25;

    // Below the HUD's object: the elements hidden from the moment the HUD exists until the lesson ends.
    std::vector<std::string> hudHidePaths;
    const ModuleId* outroModule = nullptr;
    engine::TemplateRef canvasFingerTemplate;
    // Below the HUD's object: the quests panel (with an alpha group) and the quest marked in the speech.
    std::string hudQuestsPath;
    std::string hudQuestPath;

    void Fields(engine::FieldVisitor& v) override;
    std::string ScenarioName() const override { return "quest"; }
    void Inject(engine::Container& container, engine::World& gameWorld, engine::LifetimeRef scope) override;

protected:
    void Prepare() override;
    engine::Task<> WaitForStartAsync(engine::CancellationToken token) override;
    engine::Task<> ExecuteAsync(engine::CancellationToken token) override;
    void CleanUp() override;

private:
    void FadeInPanel();

    engine::Handle<CameraController> camera;
    engine::Handle<LocationView> locationView;
    engine::Handle<BankUI> bankUI;
    // The gift, garbage and the events belong to the location's scope, which the UI's own outlives only
    // briefly: they are let go only while it lives.
    ScopedService<GiftController> gift;
    ScopedService<GarbageController> garbage;
    ScopedService<OffersUIController> offersUIController;
    ScopedService<LocationEventsController> locationEvents;
    engine::Handle<CanvasModal> hudModal;
};

}  // namespace bw
