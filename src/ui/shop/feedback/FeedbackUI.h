#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/objects/SceneObject.h"

namespace bw {

namespace engine {
class FieldVisitor;
class Tween;
class UiElement;
class UiImage;
class UiInputField;
}  // namespace engine
class FeedbackBehaviour;
class UiButtonPlus;
class UiLocalizeText;

// The feedback screen: first whether the player likes the game (a yes leads to the store page), then a
// review to write and send, then thanks. Its title, description and icon follow the mode; the send
// button can be tapped only while the review is not blank; the dialog moves to the top edge while the
// on-screen keyboard is up.
class FeedbackUI final : public engine::Component {
public:
    enum class Mode : int32_t { RateUs = 0, Review = 1, Finish = 2 };
    // The store the rate button leads to, as the description names it.
    static constexpr const char* StoreName = "Google Play";
    static constexpr double KeyboardMoveSeconds = 0.381966;

    engine::Handle<engine::UiElement> panel;
    engine::Handle<engine::UiImage> icon;
    engine::Handle<UiLocalizeText> title;
    engine::Handle<UiLocalizeText> description;
    int32_t initialMode = 0;
    std::vector<engine::Handle<engine::SceneObject>> rateUsUI;
    std::vector<engine::Handle<engine::SceneObject>> reviewUI;
    std::vector<engine::Handle<engine::SceneObject>> finishUI;
    std::string reteUsIcon;
    std::string reviewIcon;
    std::string finishIcon;
    engine::Handle<engine::UiInputField> reviewField;
    engine::Handle<UiButtonPlus> reviewSubmit;
    engine::Handle<UiButtonPlus> rateButton;
    engine::Handle<FeedbackBehaviour> feedbackBehaviour;
    // What the template binds: the answer that leads to the review, and the buttons that close the screen.
    engine::Handle<UiButtonPlus> reviewButton;
    std::vector<engine::Handle<UiButtonPlus>> closeButtons;

    void Fields(engine::FieldVisitor& v) override;

    Mode CurrentMode() const { return mode; }
    void SetMode(Mode value);
    void SetModeReview() { SetMode(Mode::Review); }
    void SetModeFinish() { SetMode(Mode::Finish); }
    void SendReview();
    // The rate button then opens the store page itself.
    void SetStoreRate();
    bool IsStoreRate() const { return storeRate; }
    void SetScreenKeyboard(bool visible);

protected:
    void Start() override;

private:
    void Rate();
    // The send button's: the review goes, the thanks show.
    void SendAndThank();
    void Close();
    void Bind(const engine::Handle<UiButtonPlus>& handle, void (FeedbackUI::*click)());

    Mode mode = Mode::RateUs;
    bool storeRate = false;
    std::shared_ptr<engine::Tween> panelTween;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace bw
