/*
 * Draws a profile's availability on a two-faced card and lets its button own the profile. Start
 * subscribes to availability changes, draws the current state and then wires the button. A click
 * only asks the controller to own the profile; the card itself is redrawn when a change event
 * reaches SetAvailability. That method picks the face and the look of the back, and ends the
 * icon's running loops before new ones start.
 */
#include "ui/clinic/profiles/ProfileAvailabilityUIWithAnimation.h"

#include <string>

#include "data/profiles/CommonProfileInfo.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/render/ColorField.h"
#include "engine/text/FormatArg.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTweens.h"
#include "logic/profiles/ProfilesAvailabilityController.h"
#include "ui/clinic/profiles/ProfileCardUI.h"
#include "ui/clinic/profiles/ProfileWidgets.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/utilities/EaseSpline.h"
#include "ui/widgets/UiLocalizeText.h"

namespace bw {

void ProfileAvailabilityUIWithAnimation::Fields(engine::FieldVisitor& v) {
    ProfileAvailabilityUI::Fields(v);
    v("card", card);
    v("availableUI", availableUI);
    v("unavailableUI", unavailableUI);
    v("availabilityIcon", availabilityIcon);
    v("unavailableIconMaterial", unavailableIconMaterial);
    v("unavailableIconColor", unavailableIconColor);
    v("availableIconColor", availableIconColor);
    v("availabilityHint", availabilityHint);
}

void ProfileAvailabilityUIWithAnimation::Start() {
    ProfileAvailabilityUI::Start();
    if (!availabilities || !commonInfo) return;
    subscriptions.push_back(availabilities->OnAvailabilityChanged.Subscribe(
        Listener<const ProfileId*, const ProfilesAvailabilityController::Availability&>(
            ListenerKey::Of<&ProfileAvailabilityUIWithAnimation::SetAvailability>(this), Life(),
            [this](const ProfileId* profile, const ProfilesAvailabilityController::Availability& state) {
                SetAvailability(profile, state);
            })));
    // The null id marks this as the first drawing and not an event, so a profile already owned
    // shows its front without a turn.
    SetAvailability(nullptr, availabilities->GetAvailability(commonInfo->Id()));
    UiButtonPlus* button = ownButton.Get();
    ButtonPlus* control = button ? button->Get() : nullptr;
    if (!control) return;
    // Owning is asked once: the owned state then disables the button.
    subscriptions.push_back(control->OnClick.Connect([this] {
        if (ownAsked || !availabilities || !commonInfo || !commonInfo->Id()) return;
        // Raised before the call, so a second click is ignored even if it arrives while SetOwned
        // runs; nothing here lowers it again.
        ownAsked = true;
        availabilities->SetOwned(*commonInfo->Id());
    }));
}

void ProfileAvailabilityUIWithAnimation::OnDestroy() {
    subscriptions.clear();
    // The icon's loops are infinite, so they have to be stopped here.
    iconTweens.Kill();
}

void ProfileAvailabilityUIWithAnimation::SetAvailability(
    const ProfileId* profileId, const std::shared_ptr<const IProfileAvailability>& state) {
    if (!commonInfo || !state) return;
    // Ids are compared by address. An event of another profile ends here, before the icon's loops
    // are touched.
    if (profileId && profileId != commonInfo->Id()) return;
    const bool animated = profileId != nullptr;
    iconTweens.Kill();
    if (state->Equals(*IProfileAvailability::Owned())) {
        // The panels of the back face are left as they were, so an animated turn starts from what
        // the card last showed.
        SetOwnButton(false, false);
        if (ProfileCardUI* face = card.Get()) face->SetPresented(true, animated);
        return;
    }
    if (state->Equals(*IProfileAvailability::Available())) {
        ShowAvailable();
    } else {
        ShowWaiting(*state);
    }
    // Any state but owned puts the back up at once, even when an event brought it.
    if (ProfileCardUI* face = card.Get()) face->SetPresented(false, false);
}

void ProfileAvailabilityUIWithAnimation::ShowAvailable() {
    ProfileWidgets::Show(availableUI, true);
    ProfileWidgets::Show(unavailableUI, false);
    SetIcon(availableIconColor, engine::ImageEffect::Mode::None);
    SetOwnButton(true, true);
    engine::UiImage* icon = availabilityIcon.Get();
    engine::TweenManager* tweens = WidgetTweens(*this);
    if (!icon || !icon->Get() || !tweens) return;
    engine::UiNode& node = icon->Get()->Node();
    auto pulse = engine::UiTweens::Scale(*tweens, node, glm::vec2(PulseScale), LoopSeconds);
    // Yoyo runs every second loop backwards: the icon goes to a scale of 1.125 in 2 seconds and
    // returns in the next 2, with no jump between loops.
    pulse->SetEase(engine::Ease::InOutExpo).SetLoops(engine::Tween::InfiniteLoops, engine::LoopType::Yoyo);
    iconTweens.Add(pulse);
    auto wobble = engine::UiTweens::Rotation(*tweens, node, WobbleDegrees, LoopSeconds);
    wobble->SetEase(EaseSpline(0, -1, 1, 0).Function())
        .SetLoops(engine::Tween::InfiniteLoops, engine::LoopType::Restart);
    iconTweens.Add(wobble);
}

void ProfileAvailabilityUIWithAnimation::ShowWaiting(const IProfileAvailability& state) {
    ProfileWidgets::Show(availableUI, false);
    ProfileWidgets::Show(unavailableUI, true);
    SetIcon(unavailableIconColor, unavailableIconMaterial);
    SetOwnButton(true, false);
    UiLocalizeText* widget = availabilityHint.Get();
    LocalizeText* hint = widget ? widget->Get() : nullptr;
    if (!hint) return;
    std::vector<engine::FormatArg> arguments;
    for (const std::string& subject : state.ConditionSubjectLocalizationIds())
        arguments.emplace_back(std::string(subject));
    // Set before the id, so that the new text does not meet the arguments of the previous state.
    hint->SetArguments(std::move(arguments));
    hint->SetID(state.ConditionLocalizationId());
}

void ProfileAvailabilityUIWithAnimation::SetIcon(engine::Color color, engine::ImageEffect::Mode mode) {
    engine::UiImage* icon = availabilityIcon.Get();
    if (!icon) return;
    // The colour is written to the component and, where there is one, to its live image, so that
    // the two agree.
    icon->color = color;
    if (engine::Image* image = icon->Get()) image->color = color;
    if (auto* effect = icon->Object().GetComponent<engine::UiImageEffect>()) effect->SetMode(mode);
}

// An owned card passes false for both; a waiting one keeps the button enabled but not
// interactable. The flag is stored on the widget even when it has no control yet.
void ProfileAvailabilityUIWithAnimation::SetOwnButton(bool enabled, bool interactable) {
    UiButtonPlus* button = ownButton.Get();
    if (!button) return;
    button->interactable = interactable;
    ButtonPlus* control = button->Get();
    if (!control) return;
    control->SetEnabled(enabled);
    control->interactable = interactable;
}

}  // namespace bw
