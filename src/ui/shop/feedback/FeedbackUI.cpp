/*
 * Runs a screen of three modes, where SetMode swaps the visible objects, the icon and the text
 * keys together. Start binds the buttons and the review field, whose text decides whether the send
 * button can be tapped. Sending goes straight to the FeedbackController and rating through the
 * FeedbackBehaviour. Editing the field moves the panel with a tween, of which one at a time is
 * kept.
 */
#include "ui/shop/feedback/FeedbackUI.h"

#include "engine/objects/HandleField.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/tween/LinkedTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiInputField.h"
#include "ui/controls/ButtonPlus.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/modals/IModal.h"
#include "ui/shop/feedback/FeedbackBehaviour.h"
#include "ui/shop/feedback/FeedbackController.h"
#include "ui/widgets/UiLocalizeText.h"

namespace bw {
namespace {

// A number outside the enum also ends as "rateus", in line with SetMode, which falls back to the
// rate-us objects and icon.
const char* LowerName(FeedbackUI::Mode mode) {
    switch (mode) {
        case FeedbackUI::Mode::Review:
            return "review";
        case FeedbackUI::Mode::Finish:
            return "finish";
        case FeedbackUI::Mode::RateUs:
            break;
    }
    return "rateus";
}

void SetKey(const engine::Handle<UiLocalizeText>& handle, const std::string& key) {
    UiLocalizeText* text = handle.Get();
    if (!text) return;
    // The id is stored even when the widget is not there yet; a live widget is given the key as
    // well.
    text->id = key;
    if (text->Get()) text->Get()->SetID(key);
}

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos;
}

}  // namespace

void FeedbackUI::Fields(engine::FieldVisitor& v) {
    v("panel", panel);
    v("icon", icon);
    v("title", title);
    v("description", description);
    v("initialMode", initialMode);
    v("rateUsUI", rateUsUI);
    v("reviewUI", reviewUI);
    v("finishUI", finishUI);
    v("reteUsIcon", reteUsIcon);
    v("reviewIcon", reviewIcon);
    v("finishIcon", finishIcon);
    v("reviewField", reviewField);
    v("reviewSubmit", reviewSubmit);
    v("rateButton", rateButton);
    v("feedbackBehaviour", feedbackBehaviour);
    v("reviewButton", reviewButton);
    v("closeButtons", closeButtons);
}

void FeedbackUI::Bind(const engine::Handle<UiButtonPlus>& handle, void (FeedbackUI::*click)()) {
    UiButtonPlus* component = handle.Get();
    // An unset handle or a missing widget is skipped, so a template may leave buttons out. The
    // subscriptions live as long as this component, which the callback points to.
    if (ButtonPlus* button = component ? component->Get() : nullptr)
        subscriptions.push_back(button->OnClick.Connect([this, click] { (this->*click)(); }));
}

// The controls are other objects: they are all made once the screen starts.
void FeedbackUI::Start() {
    Bind(rateButton, &FeedbackUI::Rate);
    // Sets the description's key before its argument is filled in below. Later modes change only
    // the key.
    SetMode(static_cast<Mode>(initialMode));
    if (UiLocalizeText* text = description.Get(); text && text->Get()) text->Get()->SetArgument(0, StoreName);
    if (engine::UiInputField* component = reviewField.Get(); component && component->Get()) {
        engine::InputField& field = *component->Get();
        // Run once for the text already in the field and then on each change: "  " disables the
        // button, " ok " enables it.
        auto enableSubmit = [this](const std::string& review) {
            UiButtonPlus* submit = reviewSubmit.Get();
            if (ButtonPlus* button = submit ? submit->Get() : nullptr)
                button->interactable = !IsBlank(review);
        };
        enableSubmit(field.GetText());
        subscriptions.push_back(field.OnValueChanged.Connect(enableSubmit));
        subscriptions.push_back(field.OnBeginEdit.Connect([this] { SetScreenKeyboard(true); }));
        subscriptions.push_back(
            field.OnEndEdit.Connect([this](const std::string&) { SetScreenKeyboard(false); }));
    }
    Bind(reviewButton, &FeedbackUI::SetModeReview);
    Bind(reviewSubmit, &FeedbackUI::SendAndThank);
    for (const auto& button : closeButtons) Bind(button, &FeedbackUI::Close);
}

void FeedbackUI::SetMode(Mode value) {
    mode = value;
    // Everything is hidden before the mode's own list is shown, so an object listed for several
    // modes ends up visible if the current one has it.
    for (auto* list : {&rateUsUI, &reviewUI, &finishUI}) {
        for (const auto& object : *list) {
            if (engine::SceneObject* shown = object.Get()) shown->SetActive(false);
        }
    }
    const auto& shown = mode == Mode::Review ? reviewUI : mode == Mode::Finish ? finishUI : rateUsUI;
    for (const auto& object : shown) {
        if (engine::SceneObject* visible = object.Get()) visible->SetActive(true);
    }
    if (engine::UiImage* image = icon.Get())
        image->SetSprite(mode == Mode::Review ? reviewIcon : mode == Mode::Finish ? finishIcon : reteUsIcon);
    // The mode's name is the middle of both keys: Review gives "feedback_review_title" and
    // "feedback_review_desc".
    const std::string name = LowerName(mode);
    SetKey(title, "feedback_" + name + "_title");
    SetKey(description, "feedback_" + name + "_desc");
}

void FeedbackUI::SendReview() {
    engine::UiInputField* component = reviewField.Get();
    const engine::InputField* field = component ? component->Get() : nullptr;
    // Without a field the review is still sent, with an empty message.
    if (FeedbackController* controller = FeedbackController::Instance())
        controller->SendReview(field ? field->GetText() : std::string());
}

void FeedbackUI::SendAndThank() {
    // The text is read before the mode changes, while the review's objects are still shown. The
    // thanks follow without waiting for a result.
    SendReview();
    SetModeFinish();
}

void FeedbackUI::SetStoreRate() {
    storeRate = true;
}

void FeedbackUI::Rate() {
    FeedbackBehaviour* behaviour = feedbackBehaviour.Get();
    if (!behaviour) return;
    if (storeRate) {
        behaviour->ShowReviewStorePage();
    } else {
        behaviour->ShowReviewNativeOrStorePage();
    }
}

// A screen hides through its frame; the controller's own review view, which has none, ends itself.
void FeedbackUI::Close() {
    if (auto* modal = Object().GetComponent<IModal>()) {
        modal->Hide();
    } else if (FeedbackBehaviour* behaviour = feedbackBehaviour.Get()) {
        behaviour->DestroySelf();
    }
}

void FeedbackUI::SetScreenKeyboard(bool visible) {
    // A running move is stopped first, or two tweens would write the same anchors. The new one
    // starts from wherever the panel has got to.
    if (panelTween) panelTween->Kill();
    panelTween.reset();
    engine::UiElement* element = panel.Get();
    auto* tweens = GetWorld().Services().Find<engine::TweenManager>();
    if (!element || !tweens) return;
    engine::UiNode& node = element->Node();
    // The lambdas hold the node by reference, so the tween is tied to the node's life.
    auto tween = engine::LinkedTween<float>(
        *tweens, node.Life(), [&node] { return node.Rect().pivot.y; },
        [&node](const float& y) {
            // Anchors and pivot move as one: 0.5 centres the panel in its parent, 1 sets its top
            // edge on the parent's, and halfway all three are 0.75.
            node.Rect().anchorMin.y = y;
            node.Rect().anchorMax.y = y;
            node.Rect().pivot.y = y;
        },
        visible ? 1.0f : 0.5f, KeyboardMoveSeconds);
    tween->SetEase(engine::Ease::InOutSine);
    panelTween = tween;
}

}  // namespace bw
