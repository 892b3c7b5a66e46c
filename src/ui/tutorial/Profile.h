#pragma once

#include <string>
#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/objects/Handle.h"
#include "ui/tutorial/Scenario.h"
#include "ui/tutorial/ScopedService.h"

namespace bw {

class CameraController;
class LocationView;
class ProfileAvailabilityUI;
class ProfileModal;
class ProfilesController;
class ProfilesModal;
class RemoteBalanceKeysInfo;
class UnitSummaryModal;
class UnitView;
class UnitsGroup;
class UnitsView;

// The lesson "profile": the camera follows a patient, the player taps it and hears its diagnosis, closes
// its summary, opens the profiles screen from the HUD and is led to a profile card; where the clinics open
// one by one ("location_open_type" above 0) also through that profile's screen, with two more speeches.
class Profile final : public Scenario {
public:
    static constexpr float FollowScaleRatio = 3.1415927f;

    // Below the HUD's object: elements hidden from the preparation to the end, and controls made
    // non-interactive while the steps run.
    std::vector<std::string> hudHidePaths;
    std::vector<std::string> hudDisablePaths;
    // The button that opens the profiles screen: hidden until the player is led to it.
    std::string hudProfilesButtonPath;
    // The patient followed is the first of this group or one of its subgroups.
    const UnitsGroup* group = nullptr;
    engine::TemplateRef worldFingerTemplate;
    engine::TemplateRef canvasFingerTemplate;

    void Fields(engine::FieldVisitor& v) override;
    std::string ScenarioName() const override { return "profile"; }
    void Inject(engine::Container& container, engine::World& gameWorld, engine::LifetimeRef scope) override;

    // A card the player can open: its own button exists, is enabled and interactable.
    static bool IsClickable(const ProfileAvailabilityUI* card);

protected:
    void Prepare() override;
    engine::Task<> WaitForStartAsync(engine::CancellationToken token) override;
    engine::Task<> ExecuteAsync(engine::CancellationToken token) override;
    void CleanUp() override;

private:
    bool IsProfileScreenMode() const;
    // The first view of a unit of `group` or one of its subgroups.
    UnitView* FindPatient() const;
    engine::Task<> DiagnosisAsync(engine::CancellationToken token);
    engine::Task<> SummaryAsync(engine::CancellationToken token);
    engine::Task<> ProfilesButtonAsync(engine::CancellationToken token);
    engine::Task<> CardAsync(engine::CancellationToken token);
    engine::Task<> SpeakAsync(double timeScale, int index, bool worldView, engine::CancellationToken token);

    engine::Handle<UnitsView> unitsView;
    engine::Handle<CameraController> camera;
    engine::Handle<LocationView> locationView;
    ScopedService<ProfilesController> profiles;
    ScopedService<RemoteBalanceKeysInfo> keys;

    engine::Handle<CanvasModal> hudModal;
    engine::Handle<UnitView> unitViewToTap;
    engine::Handle<UnitSummaryModal> summaryBehaviour;
    engine::Handle<CanvasModal> profilesModal;
    engine::Handle<ProfilesModal> profilesBehaviour;
    engine::Handle<ProfileAvailabilityUI> profileUI;
    engine::Handle<CanvasModal> profileModal;
    engine::Handle<ProfileModal> profileBehaviour;
};

}  // namespace bw
