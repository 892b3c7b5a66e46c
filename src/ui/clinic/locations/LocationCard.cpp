#include "ui/clinic/locations/LocationCard.h"

#include <cstdint>

#include "core/remote/RemoteBalanceKeysInfo.h"
#include "core/time/AbsenceController.h"
#include "data/locations/LocationInfo.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/tasks/Await.h"
#include "engine/text/CompositeFormat.h"
#include "engine/ui/UiImage.h"
#include "framework/extensions/TimeExtensions.h"
#include "logic/locations/LocationController.h"
#include "logic/locations/LocationsController.h"
#include "ui/clinic/locations/ReformedLocationModal.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/modals/IModalsController.h"
#include "ui/widgets/UiLocalizeText.h"

namespace bw {

namespace {

constexpr double AbsencePeriod = 1;

// Whole seconds, rounded up in ticks (a duration in seconds as a double would lose the ticks of a long one).
engine::TimeSpan RoundUpToSeconds(engine::TimeSpan time) {
    constexpr int64_t second = engine::TimeSpan::TicksPerSecond;
    const int64_t part = time.Ticks() % second;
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

}  // namespace

LocationCard::LocationCard() = default;
LocationCard::~LocationCard() = default;

void LocationCard::Fields(engine::FieldVisitor& v) {
    v("titleLabel", titleLabel);
    v("preview", preview);
    v("ownedState", ownedState);
    v("currentState", currentState);
    v("vacantState", vacantState);
    v("lockedState", lockedState);
    v("requirementLabel", requirementLabel);
    v("travelButton", travelButton);
    v("statisticsButton", statisticsButton);
    v("lockLabel", lockLabel);
    v("attention", attention);
    v("lockTimerFormat", lockTimerFormat);
    v("lockTimeOutFormat", lockTimeOutFormat);
}

void LocationCard::Inject(engine::Container& container) {
    info = container.TryResolve<LocationInfo>();
    locations = container.TryResolve<LocationsController>();
    modals = container.TryResolve<IModalsController>();
    keys = container.TryResolve<RemoteBalanceKeysInfo>();
}

void LocationCard::Start() {
    isAltenativeCondition = keys && keys->LocationOpenType() > 0;
    if (!info || !info->Id() || !locations) return;
    if (LocalizeText* title = Label(titleLabel)) title->SetID(info->Id()->ToLocalizationId());
    if (engine::UiImage* image = preview.Get(); image && !info->Preview().empty())
        image->SetSprite(info->Preview());
    if (UiButtonPlus* button = travelButton.Get(); button && button->Get())
        subscriptions.push_back(button->Get()->OnClick.Connect([this] { Travel(); }));
    if (UiButtonPlus* button = statisticsButton.Get(); button && button->Get())
        subscriptions.push_back(button->Get()->OnClick.Connect([this] { ShowStatistics(); }));
    subscriptions.push_back(locations->OnLocationOwned().Subscribe(
        Listener<LocationController&>(ListenerKey::Of<&LocationCard::UpdateState>(this), Life(),
                                      [this](LocationController&) { UpdateState(); })));
    subscriptions.push_back(locations->OnLocationVacanted().Subscribe(
        Listener<const LocationId*, bool>(ListenerKey::Of<&LocationCard::UpdateState>(this), Life(),
                                          [this](const LocationId*, bool) { UpdateState(); })));
    subscriptions.push_back(locations->CurrentLocation().OnChanged().Subscribe(
        Listener<LocationController* const&>(ListenerKey::Of<&LocationCard::UpdateState>(this), Life(),
                                             [this](LocationController* const&) { UpdateState(); })));
    UpdateState();
}

void LocationCard::OnDestroy() {
    absenceLoop.Cancel();
    subscriptions.clear();
}

void LocationCard::UpdateState() {
    if (!info || !locations) return;
    LocationController* owned = nullptr;
    const bool isOwned = locations->TryGetOwned(info->Id(), owned) && owned;
    const bool isVacant = !isOwned && locations->IsVacant(info->Id());
    const bool isCurrent = isOwned && locations->CurrentLocation().Value() == owned;
    SetShown(ownedState, isOwned);
    SetShown(currentState, isCurrent);
    SetShown(vacantState, isVacant);
    SetShown(lockedState, !isOwned && !isVacant);
    // The requirement text may lie on a state object that awakes only when first shown.
    if (LocalizeText* requirement = Label(requirementLabel))
        requirement->SetArgument(0, engine::FormatArg(info->RequirePreviousParamAmount()));
    SetShown(travelButton, isVacant || (isOwned && !isCurrent));
    SetShown(statisticsButton, isOwned);
    if (isOwned && owned != locationController) {
        locationController = owned;
        UpdateAbsenceAsync();
    }
}

void LocationCard::Travel() {
    if (!info || !locations) return;
    // Opening costs nothing here: a vacant location becomes owned, then the scene layer goes there when
    // the build holds its scene.
    if (!locations->IsOwned(info->Id())) {
        if (!locations->IsVacant(info->Id())) return;
        locations->Own(info->Id());
    }
    locations->TrySetLocation(info->Id());
}

void LocationCard::ShowStatistics() {
    if (!modals || !info) return;
    modals->Show<ReformedLocationModal>({ModalArgument::Of(const_cast<LocationInfo&>(*info))});
}

void LocationCard::UpdateAbsenceAsync() {
    absenceLoop.Cancel();
    absenceLoop = engine::CancellationSource::LinkedTo(Life());
    if (!locationController || !lockLabel.Get()) return;
    AbsenceLoop(absenceLoop.Token()).Forget();
}

engine::Task<> LocationCard::AbsenceLoop(engine::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        try {
            ShowAbsence();
        } catch (...) {
            engine::Log::Exception(std::current_exception(), "LocationCard");
            co_return;
        }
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
    SetShown(attention, full && !isAltenativeCondition);
    if (full) {
        label->SetID(lockTimeOutFormat);
        return;
    }
    // A location whose bank sets no maximum has no window to count down: the label stays hidden.
    lockLabel.Get()->Object().SetActive(maximum != engine::TimeSpan::MaxValue());
    if (maximum == engine::TimeSpan::MaxValue()) return;
    const engine::TimeSpan remaining = locationController->IsActive() ? maximum : maximum - duration;
    const std::string text = TimeExtensions::ToLocalized(RoundUpToSeconds(remaining));
    label->SetID(engine::CompositeFormat::Format(lockTimerFormat, text));
}

}  // namespace bw
