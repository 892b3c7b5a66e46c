#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/render/Color.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Gradient.h"
#include "ui/layout/RectGeometry.h"

namespace bw {

namespace engine {
class Graphic;
class Text;
class TweenManager;
class UiCanvasGroup;
class UiNode;
class UiText;
}  // namespace engine

class IModalsController;
class ParamId;
class QuestController;
class QuestsController;
class RoundedRect;
class UiButtonPlus;
class UiLocalizeText;
class UiRoundedRect;
class UiSlider;

// One card of the HUD's quest stack: the quest's title with its arguments, the reward's currency sprite, a
// progress bar with the value and the goal, and two looks (in progress and complete) with an animated
// change between them. A tap on a complete card claims the oldest complete quest; a tap on one in progress
// leads to where the quest is done. Made by the stack in a scope that holds its quest.
class QuestUI final : public engine::Component, public engine::IInjectable {
public:
    // One look of the card.
    struct StateDesign {
        // A negative width is the most a width fitted to the title may take.
        float baseWidth = 0;
        float baseHeight = 0;
        engine::Color progressFillColor = engine::Color::White();
        engine::Color titleColor = engine::Color::White();
        float titleSize = 24;
        RectGeometry titlePlace;
        RectGeometry iconPlace;

        void Fields(engine::FieldVisitor& v);
    };

    static constexpr float Golden = 1.618034f;
    static constexpr float GoldenShare = 0.618034f;

    engine::Handle<engine::UiCanvasGroup> baseGroup;
    engine::Handle<UiRoundedRect> baseUI;
    engine::Handle<UiButtonPlus> baseButton;
    engine::Handle<engine::UiCanvasGroup> completeBaseFill;
    // Goals on these params get no press effect.
    std::vector<const ParamId*> ignorePreInteractableParamIds;
    engine::Handle<UiLocalizeText> title;
    std::string completeTitleId;
    engine::Handle<UiSlider> progress;
    engine::Handle<engine::UiText> progressLabel;
    engine::Handle<engine::UiText> icon;
    // The sprite of the completion ripples; a plain square without one.
    std::string completionFillShape;
    engine::Gradient completionGradient;
    engine::Handle<engine::SceneObject> completeMark;
    float stateAnimationDuration = 1;
    StateDesign designInProgress;
    StateDesign designComplete;
    glm::vec2 stackIndent{0, 0};

    QuestUI();
    ~QuestUI() override;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    // The card's own placement, as it was made.
    const engine::RectTransform& OwnRect() const { return ownRect; }
    bool IsDesignedComplete() const { return designedComplete; }
    bool Interactable() const;
    void SetInteractable(bool value);
    // Anchors and pivot all at the point.
    void SetAnchor(glm::vec2 point);
    glm::vec2 GetAnchor() const;
    void SetAlpha(float alpha);
    float GetAlpha() const;

    // Chooses a look; returns the animation's length in seconds (0 without animation).
    float DesignComplete(bool complete, bool animated);
    // The look blended between in progress (0) and complete (1).
    void DesignComplete(float t);
    // Moves the card to its place in the pile (a negative indent fades it out there).
    void UpdateIndent(float duration, int indent);
    void UpdateProgress(float value);
    void PreInteract();
    void Interact();
    // Stops every move of the card: scale 1, anchored position zero.
    void ResetTween();
    void UpdateTextMesh();
    bool TryGetQuest(QuestController*& found) const;
    // The quest has been archived: its controller ends now, the card keeps only its looks.
    void ForgetQuest();

    // The width of the in-progress background: the authored one, or with a negative one the title's
    // width with the title's insets, at most the authored maximum.
    static float FittedWidth(float baseWidth, float titleWidth, const RectGeometry& titlePlace);
    // The reward's title without its numbers (with their fractions) and the spaces around them, which leaves
    // the currency's sprite.
    static std::string IconText(const std::string& rewardTitle);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetTitleArguments();
    void ApplyTitleKey(bool complete);
    float TitleWidth();
    engine::Graphic* ProgressFill() const;
    engine::UiNode* BaseNode() const;
    engine::UiNode* OwnNode() const;
    void AddCompleteSteps(engine::Sequence& sequence, engine::TweenManager& tweens, float a, float b);
    void Punch(engine::TweenManager& tweens, engine::UiNode& node, glm::vec2 scale, glm::vec2 position);

    struct MeasuredTitle {
        std::string text;
        int size = 0;
        float width = 0;
    };

    QuestController* quest = nullptr;
    QuestsController* quests = nullptr;
    IModalsController* modals = nullptr;
    engine::Container* container = nullptr;
    engine::RectTransform ownRect;
    bool preInteractable = false;
    bool designedComplete = false;
    std::vector<engine::Subscription> subscriptions;
    engine::Subscription progressChanged;
    std::shared_ptr<engine::Sequence> look;
    std::vector<std::weak_ptr<engine::Tween>> moves;
    std::weak_ptr<engine::Tween> fade;
    std::optional<MeasuredTitle> measuredTitle;
};

}  // namespace bw
