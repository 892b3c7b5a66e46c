/*
 * Swaps a unit's overlay bubble to match the resolver behind each action animation. Injection
 * finds the unit view and the intents, and Init maps the usable templates by intent and subscribes
 * to the unit's animator. UpdateAnimation then removes the old bubble and makes a new one if the
 * resolver names a mapped intent.
 */
#include "ui/clinic/patients/IntentOverlay.h"

#include "data/profiles/IntentInfo.h"
#include "data/profiles/IntentsInfo.h"
#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/reflect/VectorField.h"
#include "scene/units/UnitAnimatorController.h"
#include "scene/units/UnitResolvers.h"
#include "scene/units/UnitView.h"
#include "ui/clinic/UnitOverlay.h"
#include "ui/clinic/UnitOverlayElement.h"

namespace bw {

void IntentOverlay::TemplateInfo::Fields(engine::FieldVisitor& v) {
    v("intent", intent);
    v("template", overlayTemplate);
}

IntentOverlay::IntentOverlay() = default;
IntentOverlay::~IntentOverlay() = default;

void IntentOverlay::Fields(engine::FieldVisitor& v) {
    v("templates", templates);
}

void IntentOverlay::Inject(engine::Container& scope) {
    container = &scope;
    auto* view = scope.TryResolve<UnitView>();
    auto* intents = scope.TryResolve<IntentsInfo>();
    if (view && intents) Init(*view, *intents);
}

void IntentOverlay::Init(UnitView& unitView, const IntentsInfo& intentsInfo) {
    unitOverlay = Object().GetComponent<UnitOverlay>();
    auto* animator = unitView.Object().GetComponentInChildren<UnitAnimatorController>();
    // Without an overlay to hold the bubble or an animator to listen to, the component removes
    // itself and never subscribes.
    if (!unitOverlay || !animator) {
        GetWorld().Destroy(*this);
        return;
    }
    namedTemplates.clear();
    // Entries whose intent has no record are left out, and of two entries for the same intent the
    // later one wins.
    for (TemplateInfo& entry : templates) {
        entry.IntentInfo = nullptr;
        if (intentsInfo.TryGet(entry.intent, entry.IntentInfo) && entry.IntentInfo)
            namedTemplates[entry.intent] = &entry;
    }
    animationChanged = animator->OnActionAnimationChanged.Subscribe(
        Listener<const std::shared_ptr<engine::AnimationClip>&, const IAnimationResolver*>(
            ListenerKey::Of<&IntentOverlay::UpdateAnimation>(this), Life(),
            [this](const std::shared_ptr<engine::AnimationClip>& clip, const IAnimationResolver* resolver) {
                UpdateAnimation(clip, resolver);
            }));
}

void IntentOverlay::UpdateAnimation(const std::shared_ptr<engine::AnimationClip>&,
                                    const IAnimationResolver* resolver) {
    bool destroyed = false;
    // An element already being destroyed is not destroyed again and does not count as a removal
    // here.
    if (UnitOverlayElement* element = overlayElement.Get(); element && !element->Object().IsDestroying()) {
        GetWorld().Destroy(element->Object());
        destroyed = true;
    }
    overlayElement.Reset();
    // A null resolver, or one that is no intent resolver, casts to null, so the lookup ends
    // without a bubble.
    const auto* byIntent = dynamic_cast<const IIntentResolver*>(resolver);
    const auto found = byIntent ? namedTemplates.find(byIntent->IntentId()) : namedTemplates.end();
    if (found != namedTemplates.end() && container && found->second->overlayTemplate) {
        TemplateInfo& entry = *found->second;
        // The child container is built on first use and kept for later copies of this entry. Only
        // entries with a record get into the map, so info is not null here.
        if (!entry.IntentScope) {
            const bw::IntentInfo* info = entry.IntentInfo;
            entry.IntentScope = container->CreateChild("Intent", [info](engine::ContainerBuilder& builder) {
                builder.RegisterInstance(const_cast<bw::IntentInfo&>(*info));
            });
        }
        if (engine::SceneObject* copy = entry.overlayTemplate->Instantiate(GetWorld(), &Object())) {
            entry.IntentScope->InjectObject(*copy);
            auto* element = copy->GetComponent<UnitOverlayElement>();
            overlayElement = engine::Handle<UnitOverlayElement>(element);
            if (element) element->IsVisible().SetValue(true);
            // Runs after both the removal and the creation, so a swap updates the count once.
            unitOverlay->UpdateElementsCount();
            return;
        }
    }
    // Reached when no new bubble was made, so the count needs an update only if an old one went.
    if (destroyed) unitOverlay->UpdateElementsCount();
}

void IntentOverlay::OnDestroy() {
    animationChanged.Reset();
}

}  // namespace bw
