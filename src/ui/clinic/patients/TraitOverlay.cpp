/*
 * Puts trait bubbles into a patient's overlay and takes them away again. Inject stores the scope
 * and Init indexes the templates and follows the body's action animation; Start, which runs later,
 * subscribes to trait changes of the patient's profile. Both events build their bubble through
 * Show, which remembers the newest element in overlayElement. Entries of the two template lists
 * are pointed to by the index and the listeners, so neither list may grow, shrink or be reordered
 * after that.
 */
#include "ui/clinic/patients/TraitOverlay.h"

#include <exception>

#include "data/profiles/ProfileId.h"
#include "data/profiles/ProfilesInfo.h"
#include "data/profiles/TraitInfo.h"
#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/reflect/VectorField.h"
#include "logic/profiles/ProfileController.h"
#include "logic/profiles/ProfilesController.h"
#include "logic/units/UnitController.h"
#include "scene/units/UnitAnimatorController.h"
#include "scene/units/UnitResolvers.h"
#include "scene/units/UnitView.h"
#include "ui/clinic/UnitOverlay.h"
#include "ui/clinic/UnitOverlayElement.h"

namespace bw {

// Only the authored part of an entry is visited; TraitInfo and Scope are filled in while running.
void TraitOverlay::TraitedTemplateInfo::Fields(engine::FieldVisitor& v) {
    v("trait", trait);
    v("template", overlayTemplate);
}

void TraitOverlay::ProfiledChangeTraitsTemplateInfo::Fields(engine::FieldVisitor& v) {
    v("profileId", profileId);
    v("template", overlayTemplate);
}

// Defined here, where engine::Container is a complete type, since the entries own their scopes
// through unique_ptr and must be able to delete them.
TraitOverlay::TraitOverlay() = default;
TraitOverlay::~TraitOverlay() = default;

void TraitOverlay::Fields(engine::FieldVisitor& v) {
    v("templates", templates);
    v("changeTraitsTemplates", changeTraitsTemplates);
}

void TraitOverlay::Inject(engine::Container& scope) {
    // The scope and profilesInfo are set before Init, which looks the traits up in profilesInfo.
    container = &scope;
    profilesInfo = scope.TryResolve<ProfilesInfo>();
    if (auto* view = scope.TryResolve<UnitView>()) Init(*view, scope.TryResolve<ProfilesController>());
}

void TraitOverlay::Init(UnitView& unitView, ProfilesController* profiles) {
    unitOverlay = Object().GetComponent<UnitOverlay>();
    // Without a UnitOverlay beside it the component removes itself before it subscribes to
    // anything. The later handlers can therefore use unitOverlay without a test, and Start, which
    // can still see null, tests it.
    if (!unitOverlay) {
        GetWorld().Destroy(*this);
        return;
    }
    namedTemplates.clear();
    for (TraitedTemplateInfo& entry : templates) {
        entry.TraitInfo = nullptr;
        // An entry whose trait is unknown to the profiles is left out of the index, so its
        // animation shows no bubble. Of two entries for the same trait the later one wins.
        if (!profilesInfo || !profilesInfo->TryGet(entry.trait, entry.TraitInfo) || !entry.TraitInfo)
            continue;
        namedTemplates[entry.trait] = &entry;
    }
    if (auto* animator = unitView.Object().GetComponentInChildren<UnitAnimatorController>()) {
        animationChanged = animator->OnActionAnimationChanged.Subscribe(
            Listener<const std::shared_ptr<engine::AnimationClip>&, const IAnimationResolver*>(
                ListenerKey::Of<&TraitOverlay::UpdateAnimation>(this), Life(),
                [this](const std::shared_ptr<engine::AnimationClip>& clip,
                       const IAnimationResolver* resolver) { UpdateAnimation(clip, resolver); }));
    }
    profilesController = profiles;
    view = engine::Handle<UnitView>(&unitView);
}

void TraitOverlay::Start() {
    // By now the patient's profile is drawn, whichever heard of the patient first.
    ProfileController* profile = nullptr;
    UnitView* unitView = view.Get();
    UnitController* unit = unitView ? unitView->Unit() : nullptr;
    ProfilesController* profiles = profilesController;
    if (!unitOverlay || !profiles || !unit || !profiles->TryGet(*unit, profile) || !profile) return;
    for (ProfiledChangeTraitsTemplateInfo& entry : changeTraitsTemplates) {
        // Several entries may name the same profile; the loop does not stop at the first match.
        if (entry.profileId != profile->Info().Id()) continue;
        // Caught per entry, so that a failure in one is logged and the remaining entries still get
        // their turn.
        try {
            entry.Profile = profile;
            ProfiledChangeTraitsTemplateInfo* listened = &entry;
            entry.TraitsChangeCallback =
                profile->OnTraitsChanged.Subscribe(Listener<const ProfileController&>(
                    ListenerKey::Of<&TraitOverlay::OnTraitsChanged>(this), Life(),
                    [this, listened](const ProfileController&) { OnTraitsChanged(*listened); }));
        } catch (...) {
            engine::Log::Error("Что то пошло не так при обновление симптомов " +
                                   (entry.profileId ? entry.profileId->Name() : std::string()),
                               Object().Name());
            engine::Log::Exception(std::current_exception(), Object().Name());
        }
    }
}

// Returns null, with overlayElement and the count untouched, when there is no template or no copy
// could be made. A copy without a UnitOverlayElement is still returned, but overlayElement is then
// empty.
engine::SceneObject* TraitOverlay::Show(const engine::TemplateRef& overlayTemplate,
                                        engine::Container& scope) {
    if (!overlayTemplate) return nullptr;
    engine::SceneObject* copy = overlayTemplate->Instantiate(GetWorld(), &Object());
    if (!copy) return nullptr;
    // The copy is injected with the entry's scope, not the overlay's, so its components can
    // resolve the trait or the profile registered there.
    scope.InjectObject(*copy);
    auto* element = copy->GetComponent<UnitOverlayElement>();
    overlayElement = engine::Handle<UnitOverlayElement>(element);
    if (element) element->IsVisible().SetValue(true);
    unitOverlay->UpdateElementsCount();
    return copy;
}

void TraitOverlay::UpdateAnimation(const std::shared_ptr<engine::AnimationClip>&,
                                   const IAnimationResolver* resolver) {
    bool destroyed = false;
    // The element shown last goes whichever event made it, so a new action animation also ends a
    // traits-change bubble if that was the newest.
    if (UnitOverlayElement* element = overlayElement.Get(); element && !element->Object().IsDestroying()) {
        GetWorld().Destroy(element->Object());
        destroyed = true;
    }
    overlayElement.Reset();
    // Only the resolver that chose the clip names the trait: a trait gate further up is a condition.
    const auto* traitResolver = dynamic_cast<const ITraitResolver*>(resolver);
    const auto found = traitResolver ? namedTemplates.find(traitResolver->TraitId()) : namedTemplates.end();
    if (found != namedTemplates.end() && container) {
        TraitedTemplateInfo& entry = *found->second;
        // The child scope is built at the entry's first showing and kept for the later ones.
        if (!entry.Scope) {
            const ITraitInfo* info = entry.TraitInfo;
            entry.Scope = container->CreateChild("Trait", [info](engine::ContainerBuilder& builder) {
                builder.RegisterInstance(const_cast<ITraitInfo&>(*info));
            });
        }
        if (Show(entry.overlayTemplate, *entry.Scope)) return;
    }
    // Show has already refreshed the count when it made a bubble. This covers the case where the
    // old one went and nothing took its place.
    if (destroyed) unitOverlay->UpdateElementsCount();
}

void TraitOverlay::OnTraitsChanged(ProfiledChangeTraitsTemplateInfo& entry) {
    if (!container || !entry.Profile) return;
    if (!entry.Scope) {
        ProfileController* profile = entry.Profile;
        entry.Scope = container->CreateChild("TraitsChange", [profile](engine::ContainerBuilder& builder) {
            builder.RegisterInstance(*profile);
        });
    }
    // A second change during a running animation replaces it: the old instance goes first, and its
    // listener with it, so its hiding cannot end the new one.
    DestroyInstance(entry);
    engine::SceneObject* instance = Show(entry.overlayTemplate, *entry.Scope);
    if (!instance) return;
    entry.Instance = engine::Handle<engine::SceneObject>(instance);
    UnitOverlayElement* element = overlayElement.Get();
    if (!element) return;
    ProfiledChangeTraitsTemplateInfo* hidden = &entry;
    // The animation hides its element at its end, which ends the instance.
    entry.InstanceHidden = element->IsVisible().OnChanged().Subscribe(Listener<const bool&>(
        ListenerKey::Of<&TraitOverlay::DestroyInstance>(this), Life(), [this, hidden](const bool&) {
            hidden->InstanceHidden.Reset();
            DestroyInstance(*hidden);
            unitOverlay->UpdateElementsCount();
        }));
}

// Can be called with no instance alive, since an empty handle is skipped. The listener is dropped
// before the object, so that destroying it does not call back into this entry.
void TraitOverlay::DestroyInstance(ProfiledChangeTraitsTemplateInfo& entry) {
    entry.InstanceHidden.Reset();
    if (engine::SceneObject* instance = entry.Instance.Get(); instance && !instance->IsDestroying())
        GetWorld().Destroy(*instance);
    entry.Instance.Reset();
}

void TraitOverlay::OnDestroy() {
    animationChanged.Reset();
    for (ProfiledChangeTraitsTemplateInfo& entry : changeTraitsTemplates) {
        entry.TraitsChangeCallback.Reset();
        entry.InstanceHidden.Reset();
    }
}

}  // namespace bw
