/*
 * Shows one profile: its pictures, its texts, the progress of its research and marks for its
 * traits along the progress bar. Start sets the pictures, then subscribes to the research and to
 * the availability controller. Both kinds of event lead to UpdateProgress, which writes the texts,
 * makes the marks once the research's module is built, moves the slider and updates the marks. The
 * marks' scopes and the subscriptions are held until OnDestroy.
 */
#include "ui/clinic/profiles/ProfileModal.h"

#include <algorithm>
#include <exception>
#include <string>

#include "data/profiles/CommonProfileInfo.h"
#include "data/profiles/ProfilesInfo.h"
#include "data/profiles/TraitInfo.h"
#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/log/Log.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/text/FormatArg.h"
#include "engine/ui/ImageEffect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRoot.h"
#include "logic/profiles/ProfilesAvailabilityController.h"
#include "ui/clinic/locations/ScreenClose.h"
#include "ui/clinic/profiles/ProfileWidgets.h"
#include "ui/clinic/profiles/TraitTooltip.h"
#include "ui/clinic/profiles/TraitUIProgress.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/widgets/UiLocalizeText.h"
#include "ui/widgets/UiSlider.h"

namespace bw {

using ProfileWidgets::SetSprite;
using ProfileWidgets::TextOf;

ProfileModal::ProfileModal() = default;
ProfileModal::~ProfileModal() = default;

void ProfileModal::Fields(engine::FieldVisitor& v) {
    v("icon", icon);
    v("avatar", avatar);
    v("profileLabel", profileLabel);
    v("descriptionLabel", descriptionLabel);
    v("traitsPlace", traitsPlace);
    v("traitTemplate", traitTemplate);
    v("iconsEffects", iconsEffects);
    v("closeButton", closeButton);
    v("progressSlider", progressSlider);
    v("traitTooltip", traitTooltip);
}

void ProfileModal::Inject(engine::Container& scope) {
    container = &scope;
    commonInfo = scope.TryResolve<CommonProfileInfo>();
    profilesInfo = scope.TryResolve<ProfilesInfo>();
    research = scope.TryResolve<IProfileResearch>();
    availabilities = scope.TryResolve<ProfilesAvailabilityController>();
}

void ProfileModal::Start() {
    // Wired before the record is checked, so a screen opened without a profile can still be
    // closed.
    subscriptions.push_back(HideOnClick(*this, closeButton));
    if (!commonInfo) {
        engine::Log::Error("The profile screen was opened without a profile", Object().Name());
        return;
    }
    SetSprite(icon, commonInfo->Icon());
    SetSprite(avatar, commonInfo->Avatar());
    for (const TraitId* id : commonInfo->EnumerateTraitIds(false)) {
        // A trait listed twice is kept once, at its first place, and so gets one mark.
        if (std::ranges::find(traitIds, id) == traitIds.end()) traitIds.push_back(id);
    }
    // The placeholder research of a profile without one has no update event.
    if (research && !dynamic_cast<ProfileResearchUnavailable*>(research)) {
        subscriptions.push_back(research->OnUpdate().Subscribe(Listener<>(
            ListenerKey::Of<&ProfileModal::UpdateProgress>(this), Life(), [this] { UpdateProgress(); })));
    }
    if (!availabilities) return;
    subscriptions.push_back(availabilities->OnAvailabilityChanged.Subscribe(
        Listener<const ProfileId*, const ProfilesAvailabilityController::Availability&>(
            ListenerKey::Of<&ProfileModal::SetAvailability>(this), Life(),
            [this](const ProfileId* profile, const ProfilesAvailabilityController::Availability& state) {
                SetAvailability(profile, state);
            })));
    // The null id passes the profile check. This call makes the first drawing, so without an
    // availability controller the texts and marks wait for a research update.
    SetAvailability(nullptr, availabilities->GetAvailability(commonInfo->Id()));
}

void ProfileModal::OnDestroy() {
    // The handlers go first, so that none runs once the marks they use are dropped.
    subscriptions.clear();
    traitInfoUis.clear();
    traitScopes.clear();
}

// Also false when there is no research, so a caller that has tested it may use the research
// pointer.
bool ProfileModal::IsBuilt() const {
    return research && research->IsBuiltModule();
}

void ProfileModal::SetAvailability(const ProfileId* profileId,
                                   const std::shared_ptr<const IProfileAvailability>& state) {
    if (!commonInfo || !state) return;
    if (profileId && profileId != commonInfo->Id()) return;
    availability = state;
    // The pictures stay undimmed for an owned or available profile, and for a waiting one whose
    // research is built and complete; otherwise the factor is 1.
    float factor = 0;
    if (!state->Equals(*IProfileAvailability::Owned()) &&
        !state->Equals(*IProfileAvailability::Available())) {
        factor = IsBuilt() && research->IsProgressComplete() ? 0.0f : 1.0f;
        UpdateTextProgress();
    }
    for (const engine::Handle<engine::UiImageEffect>& effect : iconsEffects)
        ProfileWidgets::Dim(effect.Get(), factor);
    UpdateProgress();
}

// The order matters: CreateTraits switches the slider on before its value is set, and the marks
// must exist before UpdateTraitsProgress goes through them.
void ProfileModal::UpdateProgress() {
    UpdateTextProgress();
    CreateTraits();
    if (UiSlider* slider = progressSlider.Get(); slider && slider->Get() && research)
        slider->Get()->SetValue(static_cast<float>(research->Progress()));
    UpdateTraitsProgress();
}

void ProfileModal::UpdateTextProgress() {
    if (!commonInfo) return;
    ProfileWidgets::WriteProfileTexts(*commonInfo, IsBuilt(), availability.get(), TextOf(profileLabel),
                                      TextOf(descriptionLabel));
}

void ProfileModal::CreateTraits() {
    // Called on every update, but it waits for the module to be built, and once the list holds
    // marks it returns here, so none is made twice.
    if (!IsBuilt() || !traitInfoUis.empty() || !profilesInfo || !container) return;
    engine::UiElement* place = traitsPlace.Get();
    UiSlider* slider = progressSlider.Get();
    if (!place || !traitTemplate || !slider) return;
    slider->Object().SetActive(true);
    engine::UiNode& bar = engine::UiElement::Of(slider->Object())->Node();
    // The bar may only just have been switched on, so it is laid out now; otherwise the width read
    // below could be out of date.
    if (auto* ui = GetWorld().Services().Find<engine::UiRoot>()) ui->LayOutNow(bar);
    const float width = bar.LayoutRect().w;
    const int range = research->MaxPatientsLimit() - research->MinPatientsLimit();
    const IProfileResearch::TraitSteps& steps = research->TraitsResearchSteps();
    for (const TraitId* id : traitIds) {
        const ITraitInfo* info = nullptr;
        if (!profilesInfo->TryGet(id, info) || !info) continue;
        const auto found = steps.find(id);
        // A trait without a step is placed as step 0, and UpdateTraitsProgress counts it as
        // complete.
        const int step = found != steps.end() ? found->second : 0;
        // Each mark gets a child scope that adds its own trait's record, so copies of one template
        // are injected with different traits.
        auto scope = container->CreateChild(id->Name(), [info](engine::ContainerBuilder& builder) {
            builder.RegisterInstance(const_cast<ITraitInfo&>(*info));
        });
        engine::SceneObject* copy = traitTemplate->Instantiate(GetWorld(), &place->Object());
        if (!copy) return;
        try {
            scope->InjectObject(*copy);
        } catch (...) {
            engine::Log::Exception(std::current_exception(), Object().Name());
        }
        auto* mark = copy->GetComponent<TraitUIProgress>();
        if (!mark) {
            engine::Log::Error("The trait mark's template carries no TraitUIProgress", Object().Name());
            GetWorld().Destroy(*copy);
            return;
        }
        mark->SetNeedPatients(step, step == range);
        // A research whose range is empty researches everything at its start: the marks stand at the end.
        const float share = range > 0 ? static_cast<float>(step) / static_cast<float>(range) : 1.0f;
        engine::UiNode& markRect = engine::UiElement::Of(*copy)->Node();
        // MarkInset comes off the width first, so a mark with share 1 is offset by that much less
        // than the full width. With limits of 10 and 30 the range is 20, and step 5 gives a share
        // of 0.25.
        markRect.Rect().anchoredPosition = {share * (width - MarkInset), 0};
        if (UiButtonPlus* button = mark->TraitButton(); button && button->Get()) {
            subscriptions.push_back(
                button->Get()->OnClick.Connect([this, info, &markRect] { ShowTooltip(*info, markRect); }));
        }
        traitInfoUis.push_back(mark);
        // Kept beside the mark, since the scope would otherwise end with this pass of the loop.
        traitScopes.push_back(std::move(scope));
    }
}

void ProfileModal::UpdateTraitsProgress() {
    if (traitInfoUis.empty() || traitIds.empty() || !research) return;
    const bool complete = research->IsProgressComplete();
    const IProfileResearch::TraitSteps& steps = research->TraitsResearchSteps();
    for (TraitUIProgress* mark : traitInfoUis) {
        const auto found = steps.find(mark->Id());
        // With 12 patients discharged, a trait at step 10 is complete and one at step 15 is not,
        // unless the whole research is complete.
        mark->SetComplete(complete || found == steps.end() ||
                          research->PatientsNumbersDischarged() >= found->second);
    }
}

void ProfileModal::ShowTooltip(const ITraitInfo& info, engine::UiNode& traitRect) {
    if (TraitTooltip* tooltip = traitTooltip.Get()) tooltip->SetTrait(info, traitRect);
}

}  // namespace bw
