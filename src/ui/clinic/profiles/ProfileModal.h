#pragma once

#include <memory>
#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "ui/clinic/profiles/ProfileWidgets.h"

namespace bw {

namespace engine {
class Container;
class UiElement;
class UiImage;
class UiImageEffect;
class UiNode;
}  // namespace engine

class CommonProfileInfo;
class IProfileAvailability;
class IProfileResearch;
class ITraitInfo;
class ProfileId;
class ProfilesAvailabilityController;
class ProfilesInfo;
class TraitId;
class TraitTooltip;
class TraitUIProgress;
class UiButtonPlus;
class UiLocalizeText;
class UiSlider;

// The detail screen of one profile (its record and research are the screen's arguments): the name and
// description once the research's module is built ("???" and the condition before), the research bar with
// a mark per trait at the discharged count that researches it, and the trait's tooltip on a tap of its mark.
// It follows the profile's availability and research while it is shown.
class ProfileModal final : public engine::Component, public engine::IInjectable {
public:
    static constexpr const char* UnknownProfileKey = ProfileWidgets::UnknownProfileKey;
    // The bar's width the marks are spread over: a mark's own width short of the bar.
    static constexpr float MarkInset = 6;

    engine::Handle<engine::UiImage> icon;
    engine::Handle<engine::UiImage> avatar;
    engine::Handle<UiLocalizeText> profileLabel;
    engine::Handle<UiLocalizeText> descriptionLabel;
    engine::Handle<engine::UiElement> traitsPlace;
    engine::TemplateRef traitTemplate;
    std::vector<engine::Handle<engine::UiImageEffect>> iconsEffects;
    engine::Handle<UiButtonPlus> closeButton;
    engine::Handle<UiSlider> progressSlider;
    engine::Handle<TraitTooltip> traitTooltip;

    UiButtonPlus* CloseButton() const { return closeButton.Get(); }
    const std::vector<TraitUIProgress*>& TraitMarks() const { return traitInfoUis; }

    void SetAvailability(const ProfileId* profileId,
                         const std::shared_ptr<const IProfileAvailability>& state);
    void ShowTooltip(const ITraitInfo& info, engine::UiNode& traitRect);
    void UpdateProgress();

    ProfileModal();
    ~ProfileModal() override;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool IsBuilt() const;
    void UpdateTextProgress();
    void CreateTraits();
    void UpdateTraitsProgress();

    const CommonProfileInfo* commonInfo = nullptr;
    const ProfilesInfo* profilesInfo = nullptr;
    IProfileResearch* research = nullptr;
    ProfilesAvailabilityController* availabilities = nullptr;
    engine::Container* container = nullptr;
    std::vector<const TraitId*> traitIds;
    std::shared_ptr<const IProfileAvailability> availability;
    std::vector<TraitUIProgress*> traitInfoUis;
    std::vector<std::unique_ptr<engine::Container>> traitScopes;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace bw
