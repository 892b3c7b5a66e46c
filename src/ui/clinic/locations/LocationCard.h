#pragma once

#include <string>
#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/render/Color.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace bw {

namespace engine {
class UiElement;
class UiImage;
}  // namespace engine

class IModalsController;
class IParam;
class LocationController;
class LocationId;
class LocationInfo;
class LocationsController;
class RemoteBalanceKeysInfo;
class StyleInfo;
class UiButtonPlus;
class UiLocalizeText;

// One card of the locations map, made in a scope that holds its location's record: the location's name,
// teasers and picture, what the location before it must reach to open it, and one of its looks (locked,
// vacant, owned and current, owned elsewhere). Its travel button owns a vacant location and goes there,
// or goes to another owned one (a location whose scene the build lacks shows the coming-soon tooltip);
// its statistics button opens the location's totals. An owned card shows, once a second of game time,
// how long the location's absence window still runs, and the come-back mark once it is full outside the
// location-open mode, where other owned locations show as complete instead. Every display part may be
// missing.
class LocationCard final : public engine::Component, public engine::IInjectable {
public:
    LocationCard();
    ~LocationCard() override;

    engine::Handle<UiLocalizeText> titleLabel;
    engine::Handle<UiLocalizeText> descriptionLabel;
    engine::Handle<UiLocalizeText> requirementsLabel;
    engine::Handle<UiLocalizeText> exitsCountLabel;
    engine::Handle<UiLocalizeText> lockLabel;
    engine::Handle<engine::SceneObject> teaserUI;
    engine::Handle<engine::UiElement> teaserPlace;
    engine::TemplateRef teaserTemplate;
    engine::Handle<engine::UiImage> previewImage;
    engine::Handle<engine::SceneObject> attention;
    engine::Handle<engine::SceneObject> completeMark;
    engine::Color completeColor = engine::Color::White();
    engine::Handle<engine::SceneObject> youAreHere;
    // Shown again from the start of its animation each time travel finds no scene.
    engine::Handle<engine::SceneObject> comingSoonTooltip;
    engine::Handle<engine::SceneObject> lockTooltip;
    std::string lockUnavailableFormat;
    std::string lockVacantFormat;
    // A composite format whose {0} is the time left; shown unchanged when it is no localization key.
    std::string lockTimerFormat;
    std::string lockTimeOutFormat;
    engine::Handle<engine::SceneObject> requirementUIPositive;
    engine::Handle<engine::SceneObject> requirementUINegative;
    engine::Handle<engine::UiElement> requirementColored;
    engine::Color requirementColorPositive = engine::Color::White();
    engine::Color requirementColorNegative = engine::Color::White();
    // {0} the colour as "#RRGGBB", {1} the amount, {2} the previous location's name.
    std::string requirementUnitKey;
    // {0} the previous location's name.
    std::string requirementProfilesKey;
    engine::Handle<UiButtonPlus> statisticsButton;
    engine::Handle<UiButtonPlus> travelButton;

    const LocationInfo* Info() const { return info; }
    // The owned location's controller; none until the card shows an owned location.
    LocationController* OwnedController() const { return locationController; }
    bool IsAltenativeCondition() const { return isAltenativeCondition; }

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    void VacantLocation(const LocationId* locationId, bool isVacant);
    void OwnedLocation(LocationController* location);
    void UpdateRequirementPrevious(double value);
    void UpdateExitsCount(double count);
    // Goes to the location, or shows the coming-soon tooltip when it cannot be entered.
    void TrySetLocation();
    // Starts the absence display of the owned location and returns at once; a loop already running ends.
    void UpdateAbsenceAsync();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowTexts();
    void ListenToLocations();
    void ListenToRequirement();
    void ShowStatistics();
    engine::Task<> AbsenceLoop(engine::CancellationToken token);
    void ShowAbsence();

    const LocationInfo* info = nullptr;
    LocationsController* locations = nullptr;
    const StyleInfo* styleInfo = nullptr;
    IModalsController* modals = nullptr;
    const RemoteBalanceKeysInfo* keys = nullptr;
    engine::Container* container = nullptr;
    LocationController* locationController = nullptr;
    IParam* locationExits = nullptr;
    const LocationId* previous = nullptr;
    bool isAltenativeCondition = false;
    engine::CancellationSource absenceLoop;
    std::vector<engine::SceneObject*> teasers;
    std::vector<engine::Subscription> subscriptions;
    engine::Subscription exitsSubscription;
};

}  // namespace bw
