#pragma once

#include <memory>
#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "ui/clinic/profiles/ProfilesGroupUI.h"
#include "ui/clinic/profiles/ViewVariantElements.h"

namespace bw {

namespace engine {
class Container;
class SceneObject;
class Tween;
class UiElement;
class UiScrollRect;
}  // namespace engine

class CommonProfileInfo;
class IModalsController;
class IProfileResearch;
class LocationController;
class LocationsInfo;
class ProfileInfo;
class ProfileId;
class ProfileModal;
class ProfilesInfo;
class RemoteBalanceKeysInfo;
class UiButtonPlus;

// The profiles screen: one card per profile, in one flat list while "location_open_type" is 0, else
// grouped by the listed locations, each profile in the first location that has it, and scrolled to the
// current location's group. A value the screen has no layout for is logged and shown in a layout of its
// kind.
class ProfilesModal final : public engine::Component, public engine::IInjectable {
public:
    engine::TemplateRef groupUI;
    engine::Handle<UiButtonPlus> closeButton;
    std::vector<ViewVariantElements> viewVariants;
    engine::Handle<engine::UiScrollRect> scrollGroupsRect;
    float scrollDuration = 0.3f;
    std::vector<ProfilesGroupUIInfo> profilesGroupUIInfos;

    ProfilesModal();
    ~ProfilesModal() override;

    UiButtonPlus* CloseButton() const { return closeButton.Get(); }
    const std::vector<ProfilesGroupUI*>& Groups() const { return views; }
    const std::vector<engine::SceneObject*>& Cards() const { return cards; }
    bool IsBuilt() const { return built; }

    ProfileModal* ShowProfileModal(const ProfileInfo& profile, IProfileResearch& research);
    void ScrollToCurrentHospitalGroup();

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Task<> CreateListAsync(engine::CancellationToken token);
    engine::Task<> CreateGroupsAsync(engine::CancellationToken token);
    bool CreateCard(const CommonProfileInfo& profile, engine::UiElement& parent);
    void SetScrolling(bool vertical);
    void LayOut();

    engine::Container* container = nullptr;
    const ProfilesInfo* profilesInfo = nullptr;
    const LocationsInfo* locationsInfo = nullptr;
    const RemoteBalanceKeysInfo* keys = nullptr;
    LocationController* location = nullptr;
    IModalsController* modals = nullptr;
    std::vector<ProfilesGroupUI*> views;
    std::vector<const ProfileId*> createdProfiles;
    std::vector<const CommonProfileInfo*> availableProfiles;
    engine::TemplateRef profileCardTemplate;
    engine::UiElement* place = nullptr;
    std::vector<engine::SceneObject*> cards;
    std::vector<std::unique_ptr<engine::Container>> cardScopes;
    std::shared_ptr<engine::Tween> scroll;
    engine::CancellationSource life;
    std::vector<engine::Subscription> subscriptions;
    bool built = false;
};

}  // namespace bw
