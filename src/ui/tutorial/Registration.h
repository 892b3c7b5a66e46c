#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/objects/Handle.h"
#include "ui/tutorial/Scenario.h"

namespace bw {

class CameraController;
class CutsceneModal;
class IParam;
class LocationEventsController;
class LocationView;
class ModuleId;
class ModuleView;
class OffersUIController;
class UnitView;
class UnitsController;
class UnitsDeliveryView;
class UnitsGroup;
class UnitsView;

// A service a lesson step needs lacks the value it reads: the message names the service and the value.
class ScenarioMissingField final : public std::runtime_error {
public:
    ScenarioMissingField(const std::string& owner, const std::string& field)
        : std::runtime_error("Missing field '" + field + "' of '" + owner + "'") {}
};

// The lesson "registration", the first of a new game: with the HUD out of sight the first guest is
// delivered, the camera follows it to the registration desk, a member of staff takes the desk, the guest
// is registered and walks on. Three speech blocks explain what happens between three cutscenes, which a
// double tap fast-forwards (a skip also puts the guest and the member of staff where they were going).
class Registration final : public Scenario {
public:
    // Units of this group or one below it are guests; every other unit is staff.
    const UnitsGroup* guestsGroup = nullptr;
    const ModuleId* registrationModule = nullptr;
    // Frames the desk; the first view of registrationModule when the location has none.
    const ModuleId* registrationCameraFocusModule = nullptr;

    void Fields(engine::FieldVisitor& v) override;
    std::string ScenarioName() const override { return "registration"; }
    void Inject(engine::Container& container, engine::World& gameWorld, engine::LifetimeRef scope) override;

    // The first view of the focus module, else the first of the desk's module; nullptr without either.
    ModuleView* FocusView() const;
    // A guest (a member of staff) whose current action is a use of the desk's module.
    bool RegisteringGuestCheck(UnitView& unit) const;
    bool RegisteringStaffCheck(UnitView& unit) const;
    // The guest and the member of staff found at the desk in this run.
    UnitView* GuestView() const { return guestView.Get(); }
    UnitView* StaffView() const { return staffView.Get(); }

protected:
    void Skip() override;
    void Prepare() override;
    engine::Task<> WaitForStartAsync(engine::CancellationToken token) override;
    engine::Task<> ExecuteAsync(engine::CancellationToken token) override;
    void CleanUp() override;

private:
    bool IsRegistering(UnitView& unit, bool guest) const;
    UnitView* FindRegistering(bool guest) const;
    // The guest jumps to the end of its path; the member of staff onto the guest (isGuest) or to the end
    // of its own path. A skip does it once.
    void ForcedMove(bool isGuest);
    void PauseOnRegistered(double count);
    IParam& GuestsCount() const;
    // A cutscene over the phase: its skip is the lesson's.
    CutsceneModal& ShowCutscene();
    engine::Task<> ArrivalAsync(ModuleView& focus, engine::CancellationToken token);
    engine::Task<> StaffAsync(ModuleView& focus, engine::CancellationToken token);
    engine::Task<> RegisteredSpeechAsync(engine::CancellationToken token);
    engine::Task<> WalkOnAsync(ModuleView& focus, engine::CancellationToken token);

    engine::Handle<CameraController> camera;
    engine::Handle<UnitsDeliveryView> unitsDeliveryView;
    engine::Handle<LocationView> locationView;
    engine::Handle<UnitsView> unitsView;
    UnitsController* unitsController = nullptr;
    OffersUIController* offersUIController = nullptr;
    LocationEventsController* locationEvents = nullptr;

    engine::Handle<UnitView> guestView;
    engine::Handle<UnitView> staffView;
    std::function<void(bool)> onSkipedAction;
    bool skipped = false;
};

}  // namespace bw
