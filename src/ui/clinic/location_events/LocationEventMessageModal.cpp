/*
 * Fills the message screen from injected data and ties its closing to the actions held back until
 * then. Inject has to run before Start: it stores the services and copies the actions out of the
 * argument. Start draws, connects the buttons and registers the hidden listener, which ends in
 * RunDeferred. An injected pointer may be null and is tested before use, so a missing service
 * leaves out only the step that needs it.
 */
#include "ui/clinic/location_events/LocationEventMessageModal.h"

#include <cstdio>
#include <utility>

#include "data/location_events/LocationEventsModalUIInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiText.h"
#include "framework/localization/Localizator.h"
#include "scene/CameraController.h"
#include "scene/LocationView.h"
#include "scene/ModuleView.h"
#include "ui/clinic/location_events/LocationEventModalInfo.h"
#include "ui/clinic/locations/ScreenClose.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/effects/EffectWidgets.h"
#include "ui/layout/ElementNode.h"
#include "ui/modals/IModal.h"
#include "ui/shop/OfferLook.h"
#include "ui/widgets/UiLocalizeText.h"

namespace bw {
namespace {

// Null stands both for an empty handle and for a widget without its localized text, so a caller
// has one pointer to test.
LocalizeText* Localized(const engine::Handle<UiLocalizeText>& handle) {
    UiLocalizeText* text = handle.Get();
    return text ? text->Get() : nullptr;
}

// The key is stored in the widget's id even when there is no localized text to pass it on to.
void SetKey(const engine::Handle<UiLocalizeText>& handle, const std::string& key) {
    UiLocalizeText* text = handle.Get();
    if (!text) return;
    text->id = key;
    if (LocalizeText* localized = text->Get()) localized->SetID(key);
}

// The colour goes on the scene text beside the localized one, which writes only the words.
void SetColor(const engine::Handle<UiLocalizeText>& handle, const engine::Color& color) {
    UiLocalizeText* owner = handle.Get();
    engine::UiText* text = owner ? owner->Object().GetComponent<engine::UiText>() : nullptr;
    if (!text) return;
    text->color = color;
    if (text->Get()) text->Get()->color = color;
}

// Six upper-case digits without the leading "#", which the caller adds: channels 255, 128 and 0
// give "FF8000". The buffer holds them and the terminator.
std::string HexRgb(const engine::Color& color) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02X%02X%02X", color.R8(), color.G8(), color.B8());
    return digits;
}

}  // namespace

void LocationEventMessageModal::Fields(engine::FieldVisitor& v) {
    v("titleText", titleText);
    v("descriptionText", descriptionText);
    v("remainderText", remainderText);
    v("gradient", gradient);
    v("background", background);
    v("icon", icon);
    v("content", content);
    v("button", button);
    v("closeButton", closeButton);
}

void LocationEventMessageModal::Inject(engine::Container& container) {
    locationView = container.TryResolve<LocationView>();
    cameraController = container.TryResolve<CameraController>();
    modalInfo = container.TryResolve<LocationEventModalInfo>();
    if (modalInfo) deferred = modalInfo->ConsequenceResult().AfterMessageClose();
    modal = container.TryResolve<IModal>();
    uiInfos = container.TryResolve<LocationEventsModalUIInfo>();
}

void LocationEventMessageModal::Start() {
    Draw();
    if (ButtonPlus* pressed = button.Get() ? button.Get()->Get() : nullptr)
        clicked = pressed->OnClick.Connect([this] { ButtonClick(); });
    closed = HideOnClick(*this, closeButton);
    // The screen raises its hidden listeners as it is destroyed: the listener ends with this component's
    // life and runs the copies this component holds.
    if (modal) {
        modal->ListenHidden(Listener<>(ListenerKey::Of<&LocationEventMessageModal::RunDeferred>(this), Life(),
                                       [this] { RunDeferred(); }));
    }
}

// The button's handler captures this, so its connection is given up here. The hidden listener
// needs no reset, being tied to Life().
void LocationEventMessageModal::OnDestroy() {
    clicked = {};
    closed = {};
}

void LocationEventMessageModal::Draw() {
    const LocationEventModalUIInfo* look = nullptr;
    if (modalInfo && uiInfos && uiInfos->TryGetInfo(modalInfo->Id(), look) && look) ApplyLook(*look);
    // The layout comes last, after the look has set its texts, so that it works with the new words
    // and not the template's. It runs as well when no look was found.
    engine::UiElement* place = content.Get();
    if (auto* ui = place ? GetWorld().Services().Find<engine::UiRoot>() : nullptr)
        ui->LayOutNow(place->Node());
}

void LocationEventMessageModal::ApplyLook(const LocationEventModalUIInfo& look) {
    SetKey(titleText, look.TitleKey());
    SetKey(descriptionText, look.DescriptionKey());
    // An argument made up only of spaces, tabs and line breaks counts as none: argument 0 of the
    // remainder is then left untouched, while its key and colour are still set below.
    const std::string argument = look.GetRemainderArgument();
    if (LocalizeText* remainder = Localized(remainderText);
        remainder && argument.find_first_not_of(" \t\r\n") != std::string::npos) {
        // A param shows as its own inline sprite tinted in the look's colour, a group by its name.
        if (look.ParamId()) {
            // The colour is opened before the sprite because tint=1 makes the sprite take the
            // current text colour. The argument is the sprite's name here and is not localized.
            remainder->SetArgument(
                0, "<color=#" + HexRgb(look.ParamColor()) + "><sprite tint=1 name=" + argument + ">");
        } else {
            // In this case the argument is a localization key, so it is resolved to words before
            // it is inserted.
            remainder->SetArgument(0, Localizator::Get(argument));
        }
    }
    SetKey(remainderText, look.RemainderKey());
    SetColor(titleText, look.TitleColor());
    SetColor(descriptionText, look.DescriptionColor());
    SetColor(remainderText, look.RemainderColor());
    ApplyGradientLook(gradient, look.GradientStyle(), look.IconBackgroundGradient());
    if (UiRoundedRect* rect = background.Get()) {
        rect->color = look.BackGroundColor();
        if (rect->Get()) rect->Get()->color = look.BackGroundColor();
    }
    if (engine::UiImage* image = icon.Get()) {
        image->SetSprite(look.Icon());
        // The offset is added to the position the template gives the icon: (10, 0) with an offset
        // of (5, -3) becomes (15, -3). A second call would shift it again to (20, -6), so the look
        // must be applied once; Draw is called only from Start.
        if (engine::UiNode* node = ElementNode(*image)) node->Rect().anchoredPosition += look.IconOffset();
    }
}

void LocationEventMessageModal::ButtonClick() {
    ModuleView* view = nullptr;
    if (modalInfo && locationView && cameraController &&
        locationView->TryGet(modalInfo->ModuleDescriptor(), view) && view) {
        // The camera outlives this screen: the end of its move releases it where it arrived.
        CameraController* camera = cameraController;
        camera->SetTarget(view->Object(), view->Object(), glm::vec2(0.5f, 0.5f), 1.0f,
                          [camera] { camera->SetFree(false); });
    }
    // Hiding comes last because it can set off the hidden listeners and with them the end of this
    // screen; no member is touched after it.
    if (modal) modal->Hide();
}

// The list is swapped out before the first action runs, so a second call, even one made from
// inside an action, finds nothing left to do.
void LocationEventMessageModal::RunDeferred() {
    // Once: what ran is gone.
    const std::vector<ConsequenceResult::Action> actions = std::exchange(deferred, {});
    // The loop walks the local list, so an action that closes or destroys the screen does not
    // disturb it. Empty actions are skipped.
    for (const ConsequenceResult::Action& action : actions) {
        if (action) action();
    }
}

}  // namespace bw
