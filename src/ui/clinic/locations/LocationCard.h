#pragma once

#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace bw {

namespace engine {
class UiImage;
}  // namespace engine

class IModalsController;
class LocationController;
class LocationInfo;
class LocationsController;
class RemoteBalanceKeysInfo;
class UiButtonPlus;
class UiLocalizeText;

// One card of the locations map, made in a scope that holds its location's record: the location's name
// and picture, and one of its states (owned, with the current one marked; vacant, waiting to be opened;
// locked, with what opens it). Its travel button owns a vacant location and goes there, or goes to
// another owned one; its statistics button opens the location's totals. An owned card shows, once a
// second of game time, how long the location's absence window still runs. Every display part may be
// missing.
class LocationCard final : public engine::Component, public engine::IInjectable {
public:
    LocationCard();
    ~LocationCard() override;

    engine::Handle<UiLocalizeText> titleLabel;
    engine::Handle<engine::UiImage> preview;
    engine::Handle<engine::SceneObject> ownedState;
    engine::Handle<engine::SceneObject> currentState;
    engine::Handle<engine::SceneObject> vacantState;
    engine::Handle<engine::SceneObject> lockedState;
    // Its argument 0 is the amount of the requirement param the location before must reach.
    engine::Handle<UiLocalizeText> requirementLabel;
    engine::Handle<UiButtonPlus> travelButton;
    engine::Handle<UiButtonPlus> statisticsButton;
    engine::Handle<UiLocalizeText> lockLabel;
    engine::Handle<engine::SceneObject> attention;
    // A composite format whose {0} is the time left; shown unchanged when it is no localization key.
    std::string lockTimerFormat;
    std::string lockTimeOutFormat;

    const LocationInfo* Info() const { return info; }
    // The owned location's controller; none until the card shows an owned location.
    LocationController* OwnedController() const { return locationController; }
    bool IsAltenativeCondition() const { return isAltenativeCondition; }

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    // Starts the absence display of the owned location and returns at once; a loop already running ends.
    void UpdateAbsenceAsync();
    // Draws the card's state again.
    void UpdateState();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Travel();
    void ShowStatistics();
    engine::Task<> AbsenceLoop(engine::CancellationToken token);
    void ShowAbsence();

    const LocationInfo* info = nullptr;
    LocationsController* locations = nullptr;
    IModalsController* modals = nullptr;
    const RemoteBalanceKeysInfo* keys = nullptr;
    LocationController* locationController = nullptr;
    bool isAltenativeCondition = false;
    engine::CancellationSource absenceLoop;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace bw
