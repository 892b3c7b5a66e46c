#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/assets/TemplateRef.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

class IAnimationResolver;
class ITraitInfo;
class ProfileController;
class ProfileId;
class ProfilesController;
class ProfilesInfo;
class TraitId;
class UnitOverlay;
class UnitOverlayElement;
class UnitView;

// The trait side of a patient's overlay: a bubble of the trait while the patient acts out an animation one
// of its traits caused, and a one-shot change animation (for the profiles that have one) each time the
// patient's traits change.
class TraitOverlay final : public engine::Component, public engine::IInjectable {
public:
    struct TraitedTemplateInfo {
        const TraitId* trait = nullptr;
        engine::TemplateRef overlayTemplate;

        const ITraitInfo* TraitInfo = nullptr;
        std::unique_ptr<engine::Container> Scope;

        void Fields(engine::FieldVisitor& v);
    };
    struct ProfiledChangeTraitsTemplateInfo {
        const ProfileId* profileId = nullptr;
        engine::TemplateRef overlayTemplate;

        ProfileController* Profile = nullptr;
        engine::Subscription TraitsChangeCallback;
        std::unique_ptr<engine::Container> Scope;
        engine::Handle<engine::SceneObject> Instance;
        engine::Subscription InstanceHidden;

        void Fields(engine::FieldVisitor& v);
    };

    std::vector<TraitedTemplateInfo> templates;
    std::vector<ProfiledChangeTraitsTemplateInfo> changeTraitsTemplates;

    TraitOverlay();
    ~TraitOverlay() override;

    void Init(UnitView& unitView, ProfilesController* profiles);
    // The body's action animation changed to `clip`, chosen by `resolver`.
    void UpdateAnimation(const std::shared_ptr<engine::AnimationClip>& clip,
                         const IAnimationResolver* resolver);

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnTraitsChanged(ProfiledChangeTraitsTemplateInfo& entry);
    // A copy of `overlayTemplate` under the overlay in `scope`, shown: its element becomes the last made.
    engine::SceneObject* Show(const engine::TemplateRef& overlayTemplate, engine::Container& scope);
    void DestroyInstance(ProfiledChangeTraitsTemplateInfo& entry);

    engine::Container* container = nullptr;
    const ProfilesInfo* profilesInfo = nullptr;
    ProfilesController* profilesController = nullptr;
    engine::Handle<UnitView> view;
    UnitOverlay* unitOverlay = nullptr;
    std::map<const TraitId*, TraitedTemplateInfo*> namedTemplates;
    engine::Handle<UnitOverlayElement> overlayElement;
    engine::Subscription animationChanged;
};

}  // namespace bw
