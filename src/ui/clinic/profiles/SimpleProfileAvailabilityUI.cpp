/*
 * Shows one profile as a card in one of three looks: owned, in research or locked. Start gathers
 * the profile's row and traits, subscribes to research and availability changes, and applies the
 * current state once by hand. After that, availability changes go through SetAvailability, which
 * sets the look and frames, and research updates go through UpdateProgress. Both end in the same
 * refresh of texts, trait icons and hint.
 */
#include "ui/clinic/profiles/SimpleProfileAvailabilityUI.h"

#include <algorithm>
#include <exception>
#include <string>

#include "data/profiles/CommonProfileInfo.h"
#include "data/profiles/ProfileInfo.h"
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
#include "engine/ui/UiElement.h"
#include "engine/ui/UiImage.h"
#include "logic/locations/LocationController.h"
#include "logic/profiles/ProfilesAvailabilityController.h"
#include "ui/clinic/profiles/ProfileModal.h"
#include "ui/clinic/profiles/ProfileWidgets.h"
#include "ui/clinic/profiles/TraitInfoUI.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/modals/IModalsController.h"
#include "ui/modals/ModalArgument.h"
#include "ui/widgets/UiLocalizeText.h"

namespace bw {

using ProfileWidgets::SetSprite;
using ProfileWidgets::TextOf;

SimpleProfileAvailabilityUI::SimpleProfileAvailabilityUI() = default;
SimpleProfileAvailabilityUI::~SimpleProfileAvailabilityUI() = default;

void SimpleProfileAvailabilityUI::Fields(engine::FieldVisitor& v) {
    ProfileAvailabilityUI::Fields(v);
    v("icon", icon);
    v("avatar", avatar);
    v("profileLabel", profileLabel);
    v("descriptionLabel", descriptionLabel);
    v("traitsPlace", traitsPlace);
    v("traitTemplate", traitTemplate);
    v("bodyFrame", bodyFrame);
    v("lockedFrame", lockedFrame);
    v("profilesResearchHint", profilesResearchHint);
    v("iconsEffects", iconsEffects);
}

void SimpleProfileAvailabilityUI::Inject(engine::Container& scope) {
    ProfileAvailabilityUI::Inject(scope);
    location = scope.TryResolve<LocationController>();
}

void SimpleProfileAvailabilityUI::Start() {
    // The base starts first; the common record and the availabilities tested next are inherited
    // and not set in this class.
    ProfileAvailabilityUI::Start();
    if (!commonInfo || !availabilities) return;
    SetSprite(icon, commonInfo->Icon());
    SetSprite(avatar, commonInfo->Avatar());
    if (profilesInfo && location) {
        for (const ProfileInfo& row : profilesInfo->GetProfileInfos(location->Id())) {
            if (row.Id() == commonInfo->Id()) {
                // Stays null when the current location has no row for this profile, and
                // SetAvailability then shows the card as locked unless the profile is owned or
                // available.
                profileInfo = &row;
                break;
            }
        }
    }
    for (const TraitId* id : commonInfo->EnumerateTraitIds(false)) {
        // Keeps the first of each repeated id and the order of first appearance: t1, t2, t1
        // becomes t1, t2.
        if (std::ranges::find(traitIds, id) == traitIds.end()) traitIds.push_back(id);
    }
    research = availabilities->GetResearch(commonInfo->Id());
    // The placeholder research of a profile without one has no update event.
    if (research && !dynamic_cast<ProfileResearchUnavailable*>(research.get())) {
        subscriptions.push_back(research->OnUpdate().Subscribe(
            Listener<>(ListenerKey::Of<&SimpleProfileAvailabilityUI::UpdateProgress>(this), Life(),
                       [this] { UpdateProgress(); })));
    }
    subscriptions.push_back(availabilities->OnAvailabilityChanged.Subscribe(
        Listener<const ProfileId*, const ProfilesAvailabilityController::Availability&>(
            ListenerKey::Of<&SimpleProfileAvailabilityUI::SetAvailability>(this), Life(),
            [this](const ProfileId* profile, const ProfilesAvailabilityController::Availability& state) {
                SetAvailability(profile, state);
            })));
    // The subscription reports changes only, so the present state is applied here. A null id means
    // that the state is already known to be this card's.
    SetAvailability(nullptr, availabilities->GetAvailability(commonInfo->Id()));
    // The click is connected only when the button's control already exists.
    if (UiButtonPlus* button = ownButton.Get(); button && button->Get())
        subscriptions.push_back(button->Get()->OnClick.Connect([this] { OpenProfile(); }));
}

void SimpleProfileAvailabilityUI::OnDestroy() {
    subscriptions.clear();
    traitInfoUis.clear();
    traitScopes.clear();
}

// False without a research, so code that tests this first may use the research after it.
bool SimpleProfileAvailabilityUI::IsBuilt() const {
    return research && research->IsBuiltModule();
}

// Applies a state reported for this profile and ignores those of other profiles, since the event
// is raised for all of them. Owned and available look the same; any other state gives the research
// look if the current location has the profile, else the locked one.
void SimpleProfileAvailabilityUI::SetAvailability(const ProfileId* profileId,
                                                  const std::shared_ptr<const IProfileAvailability>& state) {
    if (!commonInfo || !state) return;
    if (profileId && profileId != commonInfo->Id()) return;
    availability = state;
    // Compared by content, because an equal state may be a different object.
    if (state->Equals(*IProfileAvailability::Owned()) || state->Equals(*IProfileAvailability::Available())) {
        look = Look::Owned;
        SetFrames(true, 0, true);
    } else if (profileInfo) {
        look = Look::Research;
        // The icons lose the dimming only when the module is built and the research complete.
        // IsBuilt has to stand first, as it also guards against a null research.
        SetFrames(true, IsBuilt() && research->IsProgressComplete() ? 0.0f : 1.0f, true);
        UpdateTexts();
    } else {
        look = Look::Locked;
        SetFrames(false, 1, false);
    }
    UpdateProgress();
}

// Exactly one of the two frames is asked to show. The interactable flag goes to the button
// component and also to its control, if there is one.
void SimpleProfileAvailabilityUI::SetFrames(bool body, float dim, bool interactable) {
    ProfileWidgets::Show(bodyFrame, body);
    ProfileWidgets::Show(lockedFrame, !body);
    for (const engine::Handle<engine::UiImageEffect>& effect : iconsEffects)
        ProfileWidgets::Dim(effect.Get(), dim);
    UiButtonPlus* button = ownButton.Get();
    if (!button) return;
    button->interactable = interactable;
    if (ButtonPlus* control = button->Get()) control->interactable = interactable;
}

// The order matters: the trait icons are made anew before their progress is written, because icons
// from the previous refresh are gone by then.
void SimpleProfileAvailabilityUI::UpdateProgress() {
    UpdateTexts();
    CreateTraits();
    UpdateTraitsProgress();
}

void SimpleProfileAvailabilityUI::UpdateTexts() {
    if (!commonInfo) return;
    ProfileWidgets::WriteProfileTexts(*commonInfo, IsBuilt(), availability.get(), TextOf(profileLabel),
                                      TextOf(descriptionLabel));
}

// Replaces all trait icons on each refresh instead of updating them.
void SimpleProfileAvailabilityUI::CreateTraits() {
    // Before the module is built the card shows no traits, and what it showed stays.
    if (!IsBuilt() || !profilesInfo || !container) return;
    for (TraitInfoUI* shown : traitInfoUis) {
        // Gone from the layout now, destroyed with the frame.
        shown->Object().SetActive(false);
        GetWorld().Destroy(shown->Object());
    }
    traitInfoUis.clear();
    traitScopes.clear();
    engine::UiElement* place = traitsPlace.Get();
    if (!place || !traitTemplate) return;
    for (const TraitId* id : traitIds) {
        const ITraitInfo* info = nullptr;
        // A trait without a record is left out, so there can be fewer icons than trait ids.
        if (!profilesInfo->TryGet(id, info) || !info) continue;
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
        auto* shown = copy->GetComponent<TraitInfoUI>();
        if (!shown) {
            engine::Log::Error("The trait icon's template carries no TraitInfoUI", Object().Name());
            // A template of the wrong kind would fail for each trait, so the stray copy is removed
            // and the loop ends.
            GetWorld().Destroy(*copy);
            return;
        }
        traitInfoUis.push_back(shown);
        // Each icon's scope is kept in step with it and released at the next rebuild.
        traitScopes.push_back(std::move(scope));
    }
}

// Greys the icons of traits whose step is not reached yet. With steps of 5 for t1 and 10 for t2,
// and 7 patients discharged, t1 is clear and t2 grey, and the hint is hidden. With 3 discharged
// both are grey and the hint shows.
void SimpleProfileAvailabilityUI::UpdateTraitsProgress() {
    if (traitInfoUis.empty() || traitIds.empty() || !research) {
        ShowHint(false);
        return;
    }
    const bool complete = research->IsProgressComplete();
    const IProfileResearch::TraitSteps& steps = research->TraitsResearchSteps();
    int reached = 0;
    for (TraitInfoUI* shown : traitInfoUis) {
        float factor = 0;
        const auto found = steps.find(shown->Id());
        // Once the research is complete no icon is grey. A trait without a step is not greyed
        // either, and it does not count as reached.
        if (!complete && found != steps.end()) {
            // Meeting the step exactly is enough: 5 discharged reaches a step of 5.
            if (research->PatientsNumbersDischarged() < found->second) {
                factor = 1;
            } else {
                ++reached;
            }
        }
        shown->SetGrayEffectFactor(factor);
    }
    // The hint is for a built module whose research has not reached any trait yet.
    ShowHint(reached == 0 && IsBuilt() && !complete);
}

void SimpleProfileAvailabilityUI::ShowHint(bool shown) {
    engine::SceneObject* hint = profilesResearchHint.Get();
    // The object is touched only when its state really changes, since this runs on each refresh.
    if (hint && hint->ActiveSelf() != shown) hint->SetActive(shown);
}

void SimpleProfileAvailabilityUI::OpenProfile() {
    // Without a research there is nothing to share with the screen, so the click does nothing.
    if (!modals || !commonInfo || !research) return;
    // The screen shares the research, so that it outlives a card closed under it.
    modals->Show<ProfileModal>({ModalArgument::Of(const_cast<CommonProfileInfo&>(*commonInfo)),
                                ModalArgument::Share<IProfileResearch>(research)});
}

}  // namespace bw
