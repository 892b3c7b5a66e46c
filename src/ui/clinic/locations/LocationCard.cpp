/*
 * Shows one location as a card and keeps it current as the location becomes vacant, owned or the
 * one the player is in. Start writes the fixed texts, then subscribes to the LocationsController
 * and passes the present state through the same handlers that later events use. VacantLocation
 * draws the card as not owned and OwnedLocation draws over that, so the vacancy pass has to come
 * first. For an owned location a loop also redraws the absence timer until it is cancelled,
 * restarted or fails.
 */
#include "ui/clinic/locations/LocationCard.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "core/remote/RemoteBalanceKeysInfo.h"
#include "core/time/AbsenceController.h"
#include "data/locations/LocationInfo.h"
#include "data/locations/LocationsInfo.h"
#include "data/modules/StyleInfo.h"
#include "data/params/IParam.h"
#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/render/ColorField.h"
#include "engine/tasks/Await.h"
#include "engine/text/CompositeFormat.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiImage.h"
#include "framework/extensions/TimeExtensions.h"
#include "framework/localization/Localizator.h"
#include "logic/locations/LocationController.h"
#include "logic/locations/LocationsController.h"
#include "logic/modules/RootModuleController.h"
#include "ui/clinic/locations/ReformedLocationModal.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/modals/IModalsController.h"
#include "ui/widgets/UiLocalizeText.h"

namespace bw {

namespace {

// The pause between two redraws of the absence timer.
constexpr double AbsencePeriod = 1;
// Joined to the location's id with an underscore when teasers are shown: "ward" gives
// "ward_desc_short".
constexpr const char* ShortDescriptionSuffix = "desc_short";

// Whole seconds, rounded up in ticks (a duration in seconds as a double would lose the ticks of a long one).
engine::TimeSpan RoundUpToSeconds(engine::TimeSpan time) {
    constexpr int64_t second = engine::TimeSpan::TicksPerSecond;
    // 2.3 seconds leave a part of 0.3 and become 3 seconds; exactly 2 seconds leave none and stay
    // as they are.
    const int64_t part = time.Ticks() % second;
    // A negative time has a remainder of zero or less in C++ and is returned unchanged. The second
    // test compares with the room left below MaxValue, so the addition that follows cannot
    // overflow.
    if (part <= 0 || time.Ticks() > engine::TimeSpan::MaxValue().Ticks() - (second - part)) return time;
    return engine::TimeSpan::FromTicks(time.Ticks() + second - part);
}

LocalizeText* Label(const engine::Handle<UiLocalizeText>& handle) {
    UiLocalizeText* widget = handle.Get();
    return widget ? widget->Get() : nullptr;
}

void SetShown(const engine::Handle<engine::SceneObject>& handle, bool shown) {
    if (engine::SceneObject* object = handle.Get()) object->SetActive(shown);
}

void SetShown(const engine::Handle<UiButtonPlus>& handle, bool shown) {
    if (UiButtonPlus* button = handle.Get()) button->Object().SetActive(shown);
}

void SetInteractable(const engine::Handle<UiButtonPlus>& handle, bool interactable) {
    UiButtonPlus* button = handle.Get();
    if (!button) return;
    button->interactable = interactable;
    if (button->Get()) button->Get()->interactable = interactable;
}

// The colour goes to the Graphic on the element's node. HasNode is asked first because Node()
// gives no null to test for.
void Paint(engine::UiElement* element, engine::Color color) {
    if (!element || !element->HasNode()) return;
    if (auto* graphic = element->Node().GetComponent<engine::Graphic>()) graphic->color = color;
}

void Tint(const engine::Handle<engine::UiImage>& handle, engine::Color color) {
    engine::UiImage* image = handle.Get();
    if (!image) return;
    image->color = color;
    if (engine::Image* widget = image->Get()) widget->color = color;
}

// "#RRGGBB" in upper-case hexadecimal digits, the channels rounded from 0..1.
std::string HexColor(const engine::Color& color) {
    // Clamping before scaling keeps each channel to two digits: 0.5 gives 127.5, rounded to 128 or
    // "80", and 1.7 is cut to 1 and gives "FF".
    const auto channel = [](float value) {
        return static_cast<unsigned>(std::lround(std::fmin(std::fmax(value, 0.0f), 1.0f) * 255.0f));
    };
    // Exactly the room for "#", six digits and the terminator, which holds only because the
    // channels are clamped.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", channel(color.r), channel(color.g), channel(color.b));
    return text;
}

}  // namespace

LocationCard::LocationCard() = default;
LocationCard::~LocationCard() = default;

void LocationCard::Fields(engine::FieldVisitor& v) {
    v("titleLabel", titleLabel);
    v("descriptionLabel", descriptionLabel);
    v("requirementsLabel", requirementsLabel);
    v("exitsCountLabel", exitsCountLabel);
    v("lockLabel", lockLabel);
    v("teaserUI", teaserUI);
    v("teaserPlace", teaserPlace);
    v("teaserTemplate", teaserTemplate);
    v("previewImage", previewImage);
    v("attention", attention);
    v("completeMark", completeMark);
    v("completeColor", completeColor);
    v("youAreHere", youAreHere);
    v("comingSoonTooltip", comingSoonTooltip);
    v("lockTooltip", lockTooltip);
    v("lockUnavailableFormat", lockUnavailableFormat);
    v("lockVacantFormat", lockVacantFormat);
    v("lockTimerFormat", lockTimerFormat);
    v("lockTimeOutFormat", lockTimeOutFormat);
    v("requirementUIPositive", requirementUIPositive);
    v("requirementUINegative", requirementUINegative);
    v("requirementColored", requirementColored);
    v("requirementColorPositive", requirementColorPositive);
    v("requirementColorNegative", requirementColorNegative);
    v("requirementUnitKey", requirementUnitKey);
    v("requirementProfilesKey", requirementProfilesKey);
    v("statisticsButton", statisticsButton);
    v("travelButton", travelButton);
}

void LocationCard::Inject(engine::Container& scope) {
    // Kept because ShowTexts injects the teaser lines from this scope later, after Inject has
    // returned.
    container = &scope;
    info = scope.TryResolve<LocationInfo>();
    locations = scope.TryResolve<LocationsController>();
    styleInfo = scope.TryResolve<StyleInfo>();
    modals = scope.TryResolve<IModalsController>();
    keys = scope.TryResolve<RemoteBalanceKeysInfo>();
}

void LocationCard::Start() {
    // The one test of info and its id for the handlers subscribed below: VacantLocation,
    // OwnedLocation and ListenToRequirement use them without asking again.
    if (!info || !info->Id()) return;
    Object().SetName(info->Id()->ToLocalizationId());
    // Set before its readers run: it picks the requirement's key here, the arguments for that key
    // in UpdateRequirementPrevious and the look of an owned location in OwnedLocation. Without
    // remote keys it is false.
    isAltenativeCondition = keys && keys->LocationOpenType() > 0;
    if (LocalizeText* requirement = Label(requirementsLabel))
        requirement->SetID(isAltenativeCondition ? requirementProfilesKey : requirementUnitKey);
    if (UiButtonPlus* button = travelButton.Get(); button && button->Get()) {
        subscriptions.push_back(button->Get()->OnClick.Connect([this] {
            if (!locations) return;
            // Owning comes before the attempt to enter; if the attempt is refused, TrySetLocation
            // shows the tooltip.
            locations->Own(info->Id());
            TrySetLocation();
        }));
    }
    ShowTexts();
    if (UiButtonPlus* button = statisticsButton.Get(); button && button->Get())
        subscriptions.push_back(button->Get()->OnClick.Connect([this] { ShowStatistics(); }));
    // The texts above need only info, so a card without a LocationsController still shows them;
    // what follows cannot work without one.
    if (!locations) return;
    // OwnedLocation may already ask for a redraw of the requirement during the first call, before
    // the previous location has been looked up. The second call looks it up and draws the
    // requirement itself, so it completes the card.
    ListenToLocations();
    ListenToRequirement();
}

void LocationCard::OnDestroy() {
    // The loop and the listeners are stopped here because they work on this card's widgets. The
    // exits subscription and the param it belongs to are cleared together, since OwnedLocation
    // subscribes only when that param changes.
    absenceLoop.Cancel();
    subscriptions.clear();
    exitsSubscription = {};
    locationExits = nullptr;
    teasers.clear();
}

void LocationCard::ShowTexts() {
    const std::string id = info->Id()->ToLocalizationId();
    if (LocalizeText* title = Label(titleLabel)) title->SetID(id);
    // Decides two things at once: whether the teaser block is visible, and whether the short or
    // the full description is used below.
    const bool showTeasers = teaserTemplate && !info->Teasers().empty();
    SetShown(teaserUI, showTeasers);
    if (engine::UiElement* place = teaserPlace.Get(); place && teaserTemplate) {
        for (const std::string& key : info->Teasers()) {
            engine::SceneObject* line = teaserTemplate->Instantiate(GetWorld(), &place->Object());
            // One failed copy ends the loop; the lines made before it stay.
            if (!line) break;
            if (container) container->InjectObject(*line);
            if (auto* text = line->GetComponent<UiLocalizeText>()) {
                text->id = key;
                if (text->Get()) text->Get()->SetID(key);
            }
            teasers.push_back(line);
        }
    }
    if (LocalizeText* description = Label(descriptionLabel))
        description->SetID(showTeasers ? id + "_" + ShortDescriptionSuffix
                                       : info->Id()->ToLocalizationDescriptionId());
    // A location without a preview keeps the sprite the image already has.
    if (engine::UiImage* image = previewImage.Get(); image && !info->Preview().empty())
        image->SetSprite(info->Preview());
}

void LocationCard::ListenToLocations() {
    subscriptions.push_back(locations->OnLocationVacanted().Subscribe(Listener<const LocationId*, bool>(
        ListenerKey::Of<&LocationCard::VacantLocation>(this), Life(),
        [this](const LocationId* id, bool isVacant) { VacantLocation(id, isVacant); })));
    // The whole list is passed through, but VacantLocation reacts only to this card's own id.
    for (const std::shared_ptr<LocationInfo>& record : locations->Info().All()) {
        if (record && record->Id()) VacantLocation(record->Id(), locations->IsVacant(record->Id()));
    }
    subscriptions.push_back(locations->OnLocationOwned().Subscribe(
        Listener<LocationController&>(ListenerKey::Of<&LocationCard::OwnedLocation>(this), Life(),
                                      [this](LocationController& location) { OwnedLocation(&location); })));
    // Must follow the vacancy pass, which hides the statistics button and the marks that
    // OwnedLocation shows.
    for (LocationController* owned : locations->OwnedLocations()) OwnedLocation(owned);
    // Entering a location uses the handler for owned ones, where being current is just another
    // branch. The value may be null, which OwnedLocation ignores.
    subscriptions.push_back(
        locations->CurrentLocation().OnChanged().Subscribe(Listener<LocationController* const&>(
            ListenerKey::Of<&LocationCard::OwnedLocation>(this), Life(),
            [this](LocationController* const& location) { OwnedLocation(location); })));
}

void LocationCard::ListenToRequirement() {
    // A location with none before it has no requirement to show. The null kept in previous makes
    // later calls of UpdateRequirementPrevious return at once.
    if (!locations->Info().TryGetPrevious(info->Id(), previous) || !previous) {
        previous = nullptr;
        if (UiLocalizeText* requirement = requirementsLabel.Get()) requirement->Object().SetActive(false);
        if (engine::UiElement* colored = requirementColored.Get()) colored->Object().SetActive(false);
        return;
    }
    LocationController* owned = nullptr;
    IParam* counter = nullptr;
    const ParamId* counterId = locations->Info().RequirePreviousParamId();
    // The counter belongs to the previous location's root module, so it can be followed only when
    // that location is owned at this moment. Otherwise the requirement is drawn once here, and
    // again when OwnedLocation runs for this card.
    if (counterId && locations->TryGetOwned(previous, owned) && owned &&
        owned->RootModule().TryGetParam(counterId, counter) && counter) {
        subscriptions.push_back(counter->OnChanged().Subscribe(
            Listener<const double&>(ListenerKey::Of<&LocationCard::UpdateRequirementPrevious>(this), Life(),
                                    [this](const double& value) { UpdateRequirementPrevious(value); })));
        UpdateRequirementPrevious(counter->Value());
        return;
    }
    UpdateRequirementPrevious(0);
}

// The number is ignored and is there to fit the counter's listener. The outcome is asked of the
// LocationsController each time, so a call with 0 draws the same as one with the counter's value.
void LocationCard::UpdateRequirementPrevious(double) {
    if (!previous || !locations) return;
    const bool satisfied =
        locations->IsPreviousRequirementSatisfied(info->Id()) || locations->IsOwned(info->Id());
    SetShown(requirementUIPositive, satisfied);
    SetShown(requirementUINegative, !satisfied);
    Paint(requirementColored.Get(), satisfied ? requirementColorPositive : requirementColorNegative);
    LocalizeText* label = Label(requirementsLabel);
    if (!label) return;
    const std::string previousName = Localizator::Get(previous->ToLocalizationId());
    // The arguments have to fit the key chosen in Start: the profiles text takes the name alone,
    // the unit text takes colour, amount and name as 0, 1 and 2.
    if (isAltenativeCondition) {
        label->SetArguments({engine::FormatArg(previousName)});
        return;
    }
    // Without a StyleInfo the text is black for both outcomes.
    const engine::Color color =
        styleInfo ? (satisfied ? styleInfo->positiveTextColor : styleInfo->negativeTextColor)
                  : engine::Color::Black();
    label->SetArguments({engine::FormatArg(HexColor(color)),
                         engine::FormatArg(info->RequirePreviousParamAmount()),
                         engine::FormatArg(previousName)});
}

void LocationCard::VacantLocation(const LocationId* locationId, bool isVacant) {
    // Ids are compared by pointer, so an equal copy of a LocationId would not match.
    if (locationId != info->Id()) return;
    SetShown(attention, false);
    if (LocalizeText* label = Label(lockLabel))
        label->SetID(isVacant ? lockVacantFormat : lockUnavailableFormat);
    SetShown(statisticsButton, false);
    UpdateExitsCount(0);
    SetShown(youAreHere, false);
    Tint(previewImage, engine::Color::White());
    SetShown(completeMark, false);
    // The button is visible for a locked location too, but takes presses only while the location
    // is vacant.
    SetShown(travelButton, true);
    SetInteractable(travelButton, isVacant);
}

// Can run several times for one location: from the first pass, when it becomes owned and when it
// becomes current. It therefore resets the card to a plain owned state and then picks one of
// three: the player is here, completed, or open to travel.
void LocationCard::OwnedLocation(LocationController* location) {
    if (!location || location->Info().Id() != info->Id()) return;
    // Has to be set before UpdateAbsenceAsync, which starts no loop without it.
    locationController = location;
    SetShown(attention, false);
    UpdateAbsenceAsync();
    SetShown(statisticsButton, true);
    SetShown(travelButton, false);
    SetShown(youAreHere, false);
    Tint(previewImage, engine::Color::White());
    SetShown(completeMark, false);
    if (locations->CurrentLocation().Value() == location) {
        SetShown(youAreHere, true);
    } else if (isAltenativeCondition) {
        // In this mode an owned location the player is not in counts as completed: it is tinted
        // and marked, and the travel button hidden above stays hidden.
        Tint(previewImage, completeColor);
        SetShown(completeMark, true);
        SetShown(attention, false);
    } else {
        SetShown(travelButton, true);
        SetInteractable(travelButton, true);
    }
    // Owning the location meets its requirement, whatever the count before says.
    UpdateRequirementPrevious(0);
    IParam* exits = nullptr;
    // The same param that a requirement reads from the previous location is read here from this
    // card's own, and shown as its exits count.
    const ParamId* exitsId = locations->Info().RequirePreviousParamId();
    if (!exitsId || !location->RootModule().TryGetParam(exitsId, exits) || !exits) return;
    // Repeated runs for the same param keep the listener they have; a different param replaces it
    // through the assignment.
    if (exits != locationExits) {
        locationExits = exits;
        exitsSubscription = exits->OnChanged().Subscribe(
            Listener<const double&>(ListenerKey::Of<&LocationCard::UpdateExitsCount>(this), Life(),
                                    [this](const double& count) { UpdateExitsCount(count); }));
    }
    // Outside the test above, so a repeated run also restores the number after VacantLocation has
    // set it to 0.
    UpdateExitsCount(exits->Value());
}

void LocationCard::UpdateExitsCount(double count) {
    // F0 writes the count without decimals, so 12.0 shows as "12".
    if (LocalizeText* label = Label(exitsCountLabel))
        label->SetArgument(0, engine::FormatArg(engine::CompositeFormat::Format("{0:F0}", count)));
}

void LocationCard::TrySetLocation() {
    if (!locations || !info) return;
    if (locations->TrySetLocation(info->Id())) return;
    // Only a refusal gets this far. The lock tooltip is hidden so that it does not show together
    // with the other one.
    SetShown(lockTooltip, false);
    // Showing the tooltip anew starts its animation from the beginning.
    if (engine::SceneObject* tooltip = comingSoonTooltip.Get()) {
        tooltip->SetActive(false);
        tooltip->SetActive(true);
    }
}

void LocationCard::ShowStatistics() {
    if (!modals || !info) return;
    modals->Show<ReformedLocationModal>({ModalArgument::Of(const_cast<LocationInfo&>(*info))});
}

// Cancelling the former loop first leaves one loop per card, however often OwnedLocation runs. The
// new source is linked to Life(), so the end of the component stops it as well. Nobody awaits the
// task, which is why AbsenceLoop catches what ShowAbsence throws.
void LocationCard::UpdateAbsenceAsync() {
    absenceLoop.Cancel();
    absenceLoop = engine::CancellationSource::LinkedTo(Life());
    if (!locationController || !lockLabel.Get()) return;
    AbsenceLoop(absenceLoop.Token()).Forget();
}

// The token is taken by value: the coroutine outlives the call that started it, and absenceLoop
// may hold a newer source by then.
engine::Task<> LocationCard::AbsenceLoop(engine::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        try {
            ShowAbsence();
        } catch (...) {
            // Leaving after the first exception gives one log entry instead of one for each
            // period.
            engine::Log::Exception(std::current_exception(), "LocationCard");
            co_return;
        }
        // A cancelled wait comes back as false instead of an exception, and the loop ends without
        // touching the card again.
        const bool waited = co_await engine::Delay(AbsencePeriod, engine::TimeKind::Scaled, token).NoThrow();
        if (!waited) co_return;
    }
}

void LocationCard::ShowAbsence() {
    LocalizeText* label = Label(lockLabel);
    if (!label || !locationController) return;
    AbsenceController& absence = locationController->Absence();
    const engine::TimeSpan duration = absence.DurationClamped();
    const engine::TimeSpan maximum = absence.DurationMax();
    const bool full = duration >= maximum;
    // A location whose bank sets no maximum has no window to count down: the label stays hidden.
    lockLabel.Get()->Object().SetActive(maximum != engine::TimeSpan::MaxValue());
    // Attention marks an absence that has reached its maximum, except in the mode where owned
    // locations show as completed.
    SetShown(attention, full && !isAltenativeCondition);
    if (full) {
        label->SetID(lockTimeOutFormat);
        return;
    }
    if (maximum == engine::TimeSpan::MaxValue()) return;
    // An active location shows the whole window, any other what is left of it: a maximum of 8
    // hours and an absence of 2.5 leave 5.5. The full case has returned above, so the difference
    // is greater than zero.
    const engine::TimeSpan remaining = locationController->IsActive() ? maximum : maximum - duration;
    // Rounding up keeps the last fraction from reading as zero: 0.4 seconds show as 1.
    const std::string text = TimeExtensions::ToLocalized(RoundUpToSeconds(remaining));
    // The time becomes part of the string given to SetID and is not an argument, so the id is set
    // anew at each redraw.
    label->SetID(engine::CompositeFormat::Format(lockTimerFormat, text));
}

}  // namespace bw
