#pragma once

#include <memory>
#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "logic/profiles/ProfileController.h"

namespace bw {

namespace engine {
class UiElement;
class UiImage;
class UiImageEffect;
}  // namespace engine

class IProfileResearch;
class ProfilesAvailabilityController;
class ProfilesController;
class UiLocalizeText;
class UnitView;

// Where a patient panel puts its trait widgets, and the widget's template.
struct TraitsPlace {
    engine::Handle<engine::UiElement> place;
    engine::TemplateRef traitTemplate;
    void Fields(engine::FieldVisitor& v);
};

// The profile panel of one patient (its scope holds the patient's view): the profile's pictures, its name
// once the research's module is built ("profile_unavailable" before), dimmed until its research is
// complete, and a widget for each trait the patient has now. A patient without a profile leaves it empty.
class UnitProfileUI final : public engine::Component, public engine::IInjectable {
public:
    engine::Handle<engine::UiImage> icon;
    engine::Handle<engine::UiImage> avatar;
    engine::Handle<UiLocalizeText> profileLabel;
    engine::Handle<UiLocalizeText> profileDescLabel;
    std::vector<TraitsPlace> traitsPlaces;
    std::vector<engine::Handle<engine::UiImageEffect>> uiEffects;

    UnitProfileUI();
    ~UnitProfileUI() override;

    const ProfileController* Profile() const { return unitProfile; }

    void UpdateUI();
    void UpdateTraits(const ProfileController::Traits& traits);

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Container* container = nullptr;
    ProfilesController* profiles = nullptr;
    engine::Handle<UnitView> unitView;
    ProfilesAvailabilityController* profilesAvailability = nullptr;
    ProfileController* unitProfile = nullptr;
    std::shared_ptr<IProfileResearch> research;
    std::vector<std::unique_ptr<engine::Container>> traitScopes;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace bw
