/*
 * Builds a patient's profile panel and keeps it in step with the profile and its research. Inject
 * only gathers services; Start looks up the patient's profile, takes the matching research and
 * subscribes to removal, research and trait events. UpdateUI redraws pictures, texts and dimming,
 * while UpdateTraits rebuilds the trait widgets from nothing, giving each its own child scope.
 * UpdateUI reads unitProfile and both use research, so Start sets these before the first draw.
 */
#include "ui/clinic/profiles/UnitProfileUI.h"

#include <exception>

#include "data/profiles/ProfileInfo.h"
#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/log/Log.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/reflect/VectorField.h"
#include "engine/ui/ImageEffect.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiImage.h"
#include "logic/profiles/ProfileResearch.h"
#include "logic/profiles/ProfilesAvailabilityController.h"
#include "logic/profiles/ProfilesController.h"
#include "logic/profiles/TraitControllers.h"
#include "scene/units/UnitView.h"
#include "ui/clinic/profiles/ProfileWidgets.h"
#include "ui/widgets/UiLocalizeText.h"

namespace bw {

void TraitsPlace::Fields(engine::FieldVisitor& v) {
    v("place", place);
    v("template", traitTemplate);
}

UnitProfileUI::UnitProfileUI() = default;
UnitProfileUI::~UnitProfileUI() = default;

void UnitProfileUI::Fields(engine::FieldVisitor& v) {
    v("icon", icon);
    v("avatar", avatar);
    v("profileLabel", profileLabel);
    v("profileDescLabel", profileDescLabel);
    v("traitsPlaces", traitsPlaces);
    v("uiEffects", uiEffects);
}

void UnitProfileUI::Inject(engine::Container& scope) {
    container = &scope;
    profiles = scope.TryResolve<ProfilesController>();
    unitView = engine::Handle<UnitView>(scope.TryResolve<UnitView>());
    profilesAvailability = scope.TryResolve<ProfilesAvailabilityController>();
}

void UnitProfileUI::Start() {
    UnitView* view = unitView.Get();
    UnitController* unit = view ? view->Unit() : nullptr;
    // TryGet writes into unitProfile, so a failed lookup resets it; with null here UpdateUI does
    // nothing and no event is subscribed.
    if (!profiles || !unit || !profiles->TryGet(*unit, unitProfile) || !unitProfile) {
        unitProfile = nullptr;
        return;
    }
    // The patient's profile ends with the patient: the panel lets go of it then.
    subscriptions.push_back(profiles->OnRemoved.Subscribe(Listener<ProfileController&>(
        ListenerKey::Of<&UnitProfileUI::UpdateUI>(this), Life(), [this](ProfileController& removed) {
            // OnRemoved can report another patient's profile, which must leave this panel alone.
            if (&removed != unitProfile) return;
            unitProfile = nullptr;
            // Empty traits clear the widgets; the pictures and texts stay as last drawn, since
            // UpdateUI returns early from now on.
            UpdateTraits({});
        })));
    if (profilesAvailability) research = profilesAvailability->GetResearch(unitProfile->Info().Id());
    if (research && !dynamic_cast<ProfileResearchUnavailable*>(research.get())) {
        subscriptions.push_back(research->OnUpdate().Subscribe(
            Listener<>(ListenerKey::Of<&UnitProfileUI::UpdateUI>(this), Life(), [this] { UpdateUI(); })));
    }
    UpdateUI();
    // Without places there is nothing to rebuild, so trait changes are not followed.
    if (traitsPlaces.empty()) return;
    subscriptions.push_back(unitProfile->OnTraitsChanged.Subscribe(Listener<const ProfileController&>(
        ListenerKey::Of<&UnitProfileUI::UpdateTraits>(this), Life(),
        [this](const ProfileController& changed) { UpdateTraits(changed.CurrentTraits()); })));
    UpdateTraits(unitProfile->CurrentTraits());
}

void UnitProfileUI::OnDestroy() {
    subscriptions.clear();
    traitScopes.clear();
}

void UnitProfileUI::UpdateUI() {
    if (!unitProfile) return;
    const ProfileInfo& row = unitProfile->Info();
    if (engine::UiImage* image = icon.Get()) image->SetSprite(row.Icon());
    if (engine::UiImage* image = avatar.Get()) image->SetSprite(row.Avatar());
    // Texts and dimming follow separate conditions: with the module built and the progress
    // incomplete, the real name shows while the panel is still dimmed. Without a research the
    // texts stay unknown and the dimming stays on.
    const bool built = research && research->IsBuiltModule();
    if (row.Id()) {
        if (UiLocalizeText* label = profileLabel.Get(); label && label->Get())
            label->Get()->SetID(built ? row.Id()->ToLocalizationId() : std::string("profile_unavailable"));
        if (UiLocalizeText* label = profileDescLabel.Get(); label && label->Get())
            label->Get()->SetID(built ? row.Id()->ToLocalizationDescriptionId()
                                      : std::string("profile_unavailable"));
    }
    const float factor = research && research->IsProgressComplete() ? 0.0f : 1.0f;
    for (const engine::Handle<engine::UiImageEffect>& effect : uiEffects)
        ProfileWidgets::Dim(effect.Get(), factor);
}

void UnitProfileUI::UpdateTraits(const ProfileController::Traits& traits) {
    for (const TraitsPlace& entry : traitsPlaces) {
        engine::UiElement* place = entry.place.Get();
        if (!place) continue;
        for (const auto& child : place->Object().Children()) {
            // Gone from the layout now, destroyed with the frame.
            child->SetActive(false);
            GetWorld().Destroy(*child);
        }
    }
    traitScopes.clear();
    if (!container) return;
    IProfileResearch* shared = research.get();
    // Each usable place gets the whole set, so two places and three traits give six widgets and
    // six scopes.
    for (const TraitsPlace& entry : traitsPlaces) {
        engine::UiElement* place = entry.place.Get();
        if (!place || !entry.traitTemplate) continue;
        for (const std::shared_ptr<ITraitController>& trait : traits) {
            if (!trait) continue;
            auto scope = container->CreateChild("Trait", [trait, shared](engine::ContainerBuilder& builder) {
                builder.RegisterInstance(trait);
                if (shared) builder.RegisterInstance(*shared);
            });
            engine::SceneObject* copy = entry.traitTemplate->Instantiate(GetWorld(), &place->Object());
            // A template that yields no copy ends the work for this place only; the next place is
            // still tried.
            if (!copy) break;
            try {
                // A widget whose injection throws is logged and stays in place, so the remaining
                // traits are still shown.
                scope->InjectObject(*copy);
            } catch (...) {
                engine::Log::Exception(std::current_exception(), Object().Name());
            }
            // The scope is kept until the next rebuild or OnDestroy, because a widget such as
            // TraitUI holds plain pointers to what it resolved there.
            traitScopes.push_back(std::move(scope));
        }
    }
}

}  // namespace bw
