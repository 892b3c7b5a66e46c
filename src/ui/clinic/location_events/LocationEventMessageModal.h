#pragma once

#include <string>
#include <vector>

#include "logic/location_events/LocationEventResults.h"

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

namespace engine {
class UiElement;
class UiImage;
}  // namespace engine

class CameraController;
class IModal;
class LocationEventModalInfo;
class LocationEventModalUIInfo;
class LocationEventsModalUIInfo;
class LocationView;
class UiButtonPlus;
class UiGradient;
class UiLocalizeText;
class UiRoundedRect;

// The message of one struck location event: its title, what it did and what it asks of the player, in the
// event's look (the template's look for an event without one). Its button flies the camera to the struck
// module, where the camera stays, and hides the screen; however the screen hides, the actions the event
// deferred until the player had read it (a fine written off, say) run then, once.
class LocationEventMessageModal final : public engine::Component, public engine::IInjectable {
public:
    engine::Handle<UiLocalizeText> titleText;
    engine::Handle<UiLocalizeText> descriptionText;
    engine::Handle<UiLocalizeText> remainderText;
    engine::Handle<UiGradient> gradient;
    engine::Handle<UiRoundedRect> background;
    engine::Handle<engine::UiImage> icon;
    engine::Handle<engine::UiElement> content;
    // Runs ButtonClick.
    engine::Handle<UiButtonPlus> button;
    // Hides the screen where the camera is.
    engine::Handle<UiButtonPlus> closeButton;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    // Focuses the camera on the event's module, when the scene has it, then hides the screen.
    void ButtonClick();
    const LocationEventModalInfo* Info() const { return modalInfo; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Draw();
    void ApplyLook(const LocationEventModalUIInfo& look);
    void RunDeferred();

    LocationView* locationView = nullptr;
    CameraController* cameraController = nullptr;
    const LocationEventModalInfo* modalInfo = nullptr;
    IModal* modal = nullptr;
    const LocationEventsModalUIInfo* uiInfos = nullptr;
    // A copy: the screen raises its hidden listeners as it is destroyed, when its argument may be gone.
    std::vector<ConsequenceResult::Action> deferred;
    engine::Subscription clicked;
    engine::Subscription closed;
};

}  // namespace bw
