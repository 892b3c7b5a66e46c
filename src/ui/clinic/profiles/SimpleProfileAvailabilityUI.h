#pragma once

#include <memory>
#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/core/Subscription.h"
#include "engine/objects/Handle.h"
#include "ui/clinic/profiles/ProfileAvailabilityUI.h"
#include "ui/clinic/profiles/ProfileWidgets.h"

namespace bw {

namespace engine {
class SceneObject;
class UiElement;
class UiImage;
class UiImageEffect;
}  // namespace engine

class IProfileResearch;
class LocationController;
class ProfileInfo;
class TraitId;
class TraitInfoUI;
class UiLocalizeText;

// The plain profile card: owned (the profile owned or available), in research (the current clinic offers
// it) or locked. Once the research's module is built it names the profile and shows its traits, each dimmed
// until the discharged patients research it, with a hint while none is; before, "???" and what the profile
// waits for. Its button opens the profile's screen.
class SimpleProfileAvailabilityUI final : public ProfileAvailabilityUI {
public:
    enum class Look { None, Owned, Research, Locked };

    static constexpr const char* UnknownProfileKey = ProfileWidgets::UnknownProfileKey;

    engine::Handle<engine::UiImage> icon;
    engine::Handle<engine::UiImage> avatar;
    engine::Handle<UiLocalizeText> profileLabel;
    engine::Handle<UiLocalizeText> descriptionLabel;
    engine::Handle<engine::UiElement> traitsPlace;
    engine::TemplateRef traitTemplate;
    engine::Handle<engine::SceneObject> bodyFrame;
    engine::Handle<engine::SceneObject> lockedFrame;
    engine::Handle<engine::SceneObject> profilesResearchHint;
    std::vector<engine::Handle<engine::UiImageEffect>> iconsEffects;

    SimpleProfileAvailabilityUI();
    ~SimpleProfileAvailabilityUI() override;

    Look CurrentLook() const { return look; }
    const std::vector<TraitInfoUI*>& TraitIcons() const { return traitInfoUis; }

    void SetAvailability(const ProfileId* profileId,
                         const std::shared_ptr<const IProfileAvailability>& state) override;
    void UpdateProgress();

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool IsBuilt() const;
    void SetFrames(bool body, float dim, bool interactable);
    void UpdateTexts();
    void CreateTraits();
    void UpdateTraitsProgress();
    void ShowHint(bool shown);
    void OpenProfile();

    // The current clinic, whose row of the profile (if any) puts the card in research.
    LocationController* location = nullptr;
    const ProfileInfo* profileInfo = nullptr;
    std::vector<const TraitId*> traitIds;
    std::shared_ptr<IProfileResearch> research;
    std::shared_ptr<const IProfileAvailability> availability;
    std::vector<TraitInfoUI*> traitInfoUis;
    std::vector<std::unique_ptr<engine::Container>> traitScopes;
    Look look = Look::None;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace bw
