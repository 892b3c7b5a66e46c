#pragma once

#include <memory>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/objects/Handle.h"
#include "engine/render/Color.h"
#include "engine/ui/ImageEffect.h"
#include "ui/clinic/profiles/ProfileAvailabilityUI.h"
#include "ui/widgets/WidgetParts.h"

namespace bw {

namespace engine {
class SceneObject;
class UiImage;
}  // namespace engine

class IProfileAvailability;
class ProfileCardUI;
class ProfileId;
class UiLocalizeText;

// The profile card that turns over: the back face shows whether the profile can be owned (a pulsing,
// wobbling icon and the own button) or what it waits for (a dimmed icon and the condition); owning it turns
// the card to its front. A card drawn owned shows its front at once; one owned while shown turns over.
class ProfileAvailabilityUIWithAnimation final : public ProfileAvailabilityUI {
public:
    static constexpr float PulseScale = 1.125f;
    static constexpr float WobbleDegrees = 10;
    static constexpr double LoopSeconds = 2;

    engine::Handle<ProfileCardUI> card;
    engine::Handle<engine::SceneObject> availableUI;
    engine::Handle<engine::SceneObject> unavailableUI;
    engine::Handle<engine::UiImage> availabilityIcon;
    // The look of the icon while the profile waits; the engine draws it with the icon's image effect.
    engine::ImageEffect::Mode unavailableIconMaterial = engine::ImageEffect::Mode::Grayscale;
    engine::Color unavailableIconColor = engine::Color::White();
    engine::Color availableIconColor = engine::Color::White();
    engine::Handle<UiLocalizeText> availabilityHint;

    bool IsIconAnimated() const { return iconTweens.AnyActive(); }

    // An event (an id given) turns the card over with the animation.
    void SetAvailability(const ProfileId* profileId,
                         const std::shared_ptr<const IProfileAvailability>& state) override;

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowAvailable();
    void ShowWaiting(const IProfileAvailability& state);
    void SetIcon(engine::Color color, engine::ImageEffect::Mode mode);
    void SetOwnButton(bool enabled, bool interactable);

    TweenSet iconTweens;
    bool ownAsked = false;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace bw
