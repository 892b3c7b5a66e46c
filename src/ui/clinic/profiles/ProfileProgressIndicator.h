#pragma once

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

namespace engine {
class SceneObject;
class UiImage;
class UiImageEffect;
}  // namespace engine

class IModalsController;
class IProfileResearch;
class ProfileInfo;
class UiButtonPlus;

// One profile's research at a glance (its scope holds the profile's row and research): the icon, dimmed
// until the research's module is built, then the research's fill, and a mark once complete. Its button
// opens the profiles screen with the profile's screen on top.
class ProfileProgressIndicator final : public engine::Component, public engine::IInjectable {
public:
    engine::Handle<engine::UiImage> icon;
    engine::Handle<engine::UiImage> progressFill;
    engine::Handle<engine::SceneObject> completeMark;
    engine::Handle<engine::UiImageEffect> iconEffect;
    engine::Handle<UiButtonPlus> openButton;

    ProfileProgressIndicator();
    ~ProfileProgressIndicator() override;

    const ProfileInfo* Profile() const { return profile; }
    float GrayFactor() const { return grayFactor; }

    void UpdateProgress();
    void OpenProfileModal();

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SetGrayFactor(float factor);

    const ProfileInfo* profile = nullptr;
    // Held by the availability controller, which outlives the screens.
    IProfileResearch* research = nullptr;
    IModalsController* modals = nullptr;
    float grayFactor = -1;
    engine::Subscription update;
    engine::Subscription open;
};

}  // namespace bw
