/*
 * Drives one quest card: its texts and progress, its in-progress and complete looks, its place in
 * a stack and its taps. Inject takes the controllers, then Start subscribes to the button, the
 * progress and the language and applies the look. Of the two DesignComplete overloads, the bool
 * one chooses between an instant change and a tween sequence, and the float one writes a single
 * blended state. Running tweens are kept in look, moves and fade so that a new one can stop the
 * old. A tap archives a completed quest or opens what suits its entity.
 */
#include "ui/clinic/quests/QuestUI.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include <glm/geometric.hpp>

#include "data/quests/QuestEntityInfos.h"
#include "data/quests/QuestGoalInfos.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/reflect/VectorField.h"
#include "engine/render/ColorField.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/text/FormatArg.h"
#include "engine/text/Regex.h"
#include "engine/tween/LinkedTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCanvasGroup.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTweens.h"
#include "framework/infos/RecordKinds.h"
#include "framework/localization/Localizator.h"
#include "framework/localization/LocalizeText.h"
#include "framework/managers/CoupleFactory.h"
#include "logic/quests/QuestController.h"
#include "logic/quests/QuestsController.h"
#include "ui/clinic/ResearchAreasModal.h"
#include "ui/clinic/ResearchModal.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/effects/EffectWidgets.h"
#include "ui/modals/IEntityIndicator.h"
#include "ui/modals/IModalsController.h"
#include "ui/utilities/EaseSpline.h"
#include "ui/widgets/UiLocalizeText.h"
#include "ui/widgets/UiSlider.h"
#include "ui/widgets/WidgetParts.h"

namespace bw {

namespace {

constexpr float Sqrt2 = 1.4142135f;
constexpr double PunchSeconds = 0.25;
constexpr double RippleFadeSeconds = 0.25;
// A slider this close to its maximum counts as full.
constexpr float FullSlack = 1.0f / 4096.0f;

// The press punch: out by the strength and back, one vibration, elasticity 1.
float PunchWave(float t) {
    // The sine makes one full turn while the factor shrinks to 0: t = 0.25 gives 0.75, t = 0.75
    // gives -0.25, and both ends give 0, so whatever is punched comes back to rest.
    return std::sin(2.0f * std::numbers::pi_v<float> * t) * (1.0f - t);
}

// Eases in and out with a clamped input: 0.25 gives about 0.156, 0.5 gives 0.5, and values outside
// 0 to 1 stay at the nearer end. The unclamped lerps of the look rely on this to stay between the
// two designs.
float Smooth(float t) {
    const float u = std::clamp(t, 0.0f, 1.0f);
    return u * u * (3.0f - 2.0f * u);
}

}  // namespace

void QuestUI::StateDesign::Fields(engine::FieldVisitor& v) {
    v("baseWidth", baseWidth);
    v("baseHeight", baseHeight);
    v("progressFillColor", progressFillColor);
    v("titleColor", titleColor);
    v("titleSize", titleSize);
    v("titlePlace", titlePlace);
    v("iconPlace", iconPlace);
}

QuestUI::QuestUI() = default;
QuestUI::~QuestUI() = default;

void QuestUI::Fields(engine::FieldVisitor& v) {
    v("baseGroup", baseGroup);
    v("baseUI", baseUI);
    v("baseButton", baseButton);
    v("completeBaseFill", completeBaseFill);
    v("ignorePreInteractableParamIds", ignorePreInteractableParamIds);
    v("title", title);
    v("completeTitleId", completeTitleId);
    v("progress", progress);
    v("progressLabel", progressLabel);
    v("icon", icon);
    v("completionFillShape", completionFillShape);
    v("completionGradient", completionGradient);
    v("completeMark", completeMark);
    v("stateAnimationDuration", stateAnimationDuration);
    v("designInProgress", designInProgress);
    v("designComplete", designComplete);
    v("stackIndent", stackIndent);
}

void QuestUI::Inject(engine::Container& scope) {
    container = &scope;
    quest = scope.TryResolve<QuestController>();
    quests = scope.TryResolve<QuestsController>();
    modals = scope.TryResolve<IModalsController>();
}

// A base width of 0 or more is fixed; a negative one is the cap of a width fitted to the title.
// With -300 and offsets of 40 and -20, a title of 180 gives 180 + 40 + 20 + 1 = 241, while a title
// of 280 would need 341 and gets 300.
float QuestUI::FittedWidth(float baseWidth, float titleWidth, const RectGeometry& titlePlace) {
    if (baseWidth >= 0) return baseWidth;
    return std::min(-baseWidth, titleWidth + titlePlace.offsetMin.x - titlePlace.offsetMax.x + 1);
}

// Removes each number together with the spaces around it and keeps the rest, so "1,250 gems"
// becomes "gems".
std::string QuestUI::IconText(const std::string& rewardTitle) {
    // A number's fraction goes with it: the money's format writes one.
    static const engine::Regex numbers(" *\\d+(?:[.,]\\d+)* *");
    return numbers.Replace(rewardTitle, "");
}

engine::UiNode* QuestUI::OwnNode() const {
    engine::UiElement* element = engine::UiElement::Of(Object());
    return element ? &element->Node() : nullptr;
}

engine::UiNode* QuestUI::BaseNode() const {
    UiRoundedRect* base = baseUI.Get();
    return base && base->Get() ? &base->Get()->Node() : nullptr;
}

// Goes through the slider's fill rectangle to its graphic. The result is null when any link is
// missing, and callers then leave the fill's colour and sweep out.
engine::Graphic* QuestUI::ProgressFill() const {
    UiSlider* slider = progress.Get();
    engine::UiNode* fill = slider && slider->Get() ? slider->Get()->fillRect : nullptr;
    return fill ? fill->GetComponent<engine::Graphic>() : nullptr;
}

void QuestUI::Awake() {
    if (engine::UiNode* node = OwnNode()) ownRect = node->Rect();
}

void QuestUI::Start() {
    if (UiButtonPlus* button = baseButton.Get(); button && button->Get()) {
        // The press only plays the punch and the click does the work, so a press that ends without
        // a click leaves the quest alone.
        subscriptions.push_back(button->Get()->OnPressed().Subscribe(
            Listener<>(ListenerKey::Of<&QuestUI::PreInteract>(this), Life(), [this] { PreInteract(); })));
        subscriptions.push_back(button->Get()->OnClick.Connect([this] { Interact(); }));
    }
    if (!quest) return;
    SetTitleArguments();
    if (engine::UiText* label = icon.Get(); label && label->Get())
        label->Get()->SetText(IconText(quest->Reward().Info().GetTitle()));
    // Held apart from the other subscriptions so that ForgetQuest can drop it alone.
    progressChanged = quest->Progress().OnChanged().Subscribe(
        Listener<const float&>(ListenerKey::Of<&QuestUI::UpdateProgress>(this), Life(),
                               [this](const float& p) { UpdateProgress(p); }));
    UpdateProgress(quest->Progress().Value());
    subscriptions.push_back(Localizator::OnLanguageChanged().Subscribe(
        Listener<>(ListenerKey::Of<&QuestUI::UpdateTextMesh>(this), Life(), [this] {
            SetTitleArguments();
            // Without animation this stops a running blend and jumps to its end state. It comes
            // after the arguments, because the fitted width is measured from the title's text.
            DesignComplete(designedComplete, false);
            UpdateTextMesh();
        })));
    // The press punch is on only for a ParamGoalInfo whose parameter id is not in the ignore list;
    // a goal of another type has none.
    const auto* goal = dynamic_cast<const ParamGoalInfo*>(quest->Info().GoalInfo().get());
    preInteractable =
        goal && std::find(ignorePreInteractableParamIds.begin(), ignorePreInteractableParamIds.end(),
                          goal->ParamId()) == ignorePreInteractableParamIds.end();
    // The look chosen before the title had its arguments: the fitted width follows the full title.
    if (!look || !look->IsActive()) DesignComplete(designedComplete ? 1.0f : 0.0f);
}

// The sequence's blend step captures this, so it is stopped here along with the subscriptions.
void QuestUI::OnDestroy() {
    subscriptions.clear();
    progressChanged.Reset();
    if (look) look->Kill();
    quest = nullptr;
}

// The card can stay on screen after this: Interact and SetTitleArguments return early without a
// quest, and progress changes no longer arrive.
void QuestUI::ForgetQuest() {
    progressChanged.Reset();
    quest = nullptr;
}

bool QuestUI::TryGetQuest(QuestController*& found) const {
    found = quest;
    return quest != nullptr;
}

bool QuestUI::Interactable() const {
    UiButtonPlus* button = baseButton.Get();
    return button && button->Get() && button->Get()->interactable;
}

void QuestUI::SetInteractable(bool value) {
    if (UiButtonPlus* button = baseButton.Get(); button && button->Get()) button->Get()->interactable = value;
}

// Anchors and pivot share one point, so an anchored position of zero puts that point of the card
// on the same point of its parent. GetAnchor reads back the pivot alone.
void QuestUI::SetAnchor(glm::vec2 point) {
    if (engine::UiNode* node = OwnNode()) {
        node->Rect().anchorMin = point;
        node->Rect().anchorMax = point;
        node->Rect().pivot = point;
    }
}

glm::vec2 QuestUI::GetAnchor() const {
    engine::UiNode* node = OwnNode();
    return node ? node->Rect().pivot : glm::vec2(0, 0);
}

void QuestUI::SetAlpha(float alpha) {
    if (engine::UiCanvasGroup* group = baseGroup.Get(); group && group->Get()) group->Get()->alpha = alpha;
}

// A card without a group counts as fully opaque.
float QuestUI::GetAlpha() const {
    engine::UiCanvasGroup* group = baseGroup.Get();
    return group && group->Get() ? group->Get()->alpha : 1.0f;
}

void QuestUI::SetTitleArguments() {
    UiLocalizeText* widget = title.Get();
    if (!widget || !widget->Get() || !quest) return;
    std::vector<engine::FormatArg> arguments;
    for (const std::string& argument : quest->Entity().LocalizationArguments())
        arguments.emplace_back(argument);
    widget->Get()->SetArguments(std::move(arguments));
}

void QuestUI::ApplyTitleKey(bool complete) {
    UiLocalizeText* widget = title.Get();
    if (!widget || !widget->Get()) return;
    LocalizeText& text = *widget->Get();
    // An unfinished look without a quest, as after ForgetQuest, falls back to the key "quest".
    const std::string key = complete ? completeTitleId : quest ? quest->Info().LocalizationId() : "quest";
    const CaseType letters = complete ? CaseType::UpperCase : CaseType::Capitalize;
    // The blend comes through here on every step, so the key and the letter case are set only when
    // they differ.
    if (text.ID() != key) text.SetID(key);
    if (text.Letters() != letters) text.SetLetters(letters);
}

float QuestUI::TitleWidth() {
    UiLocalizeText* widget = title.Get();
    engine::Text* text =
        widget && widget->Get() ? widget->Get()->Node().GetComponent<engine::Text>() : nullptr;
    auto* ui = GetWorld().Services().Find<engine::UiRoot>();
    if (!text || !ui) return 0;
    // Measured at the larger of the two looks' sizes, so that the width fits the title as it grows; kept
    // for as long as the title reads the same, since the look's blend asks every frame.
    const int largest =
        static_cast<int>(std::lround(std::max(designInProgress.titleSize, designComplete.titleSize)));
    // The text is part of the cache key, so a new language or new arguments lead to a fresh
    // measurement, as does a changed design size.
    if (measuredTitle && measuredTitle->text == text->GetText() && measuredTitle->size == largest)
        return measuredTitle->width;
    engine::UiNode* root = &text->Node();
    while (root->Parent()) root = root->Parent();
    engine::UiContext context = ui->ContextFor(*root);
    // The font size is swapped for the measurement only and put back right after; otherwise the
    // shown title would jump to the larger size.
    const int shown = text->fontSize;
    text->fontSize = largest;
    // The limit is infinite, so the card's present width does not shape the result. A text that
    // gives no sizes counts as 0 wide.
    const auto sizes = text->Sizes(context, std::numeric_limits<float>::infinity());
    text->fontSize = shown;
    measuredTitle = MeasuredTitle{text->GetText(), largest, sizes ? sizes->preferred.x : 0};
    return measuredTitle->width;
}

// Writes the state at t, from 0 for in progress to 1 for complete. Positions, sizes and colours
// are computed from the two designs and not from what is shown, so calls may come with any t in
// any order. Each missing widget is skipped.
void QuestUI::DesignComplete(float t) {
    const float s = Smooth(t);
    UiLocalizeText* widget = title.Get();
    engine::Text* text =
        widget && widget->Get() ? widget->Get()->Node().GetComponent<engine::Text>() : nullptr;
    if (widget && widget->Get()) {
        RectGeometry::LerpUnclamped(designInProgress.titlePlace, designComplete.titlePlace, s)
            .Apply(widget->Get()->Node());
        // The title's key changes at the halfway point. This stands before the width below because
        // TitleWidth measures the text the title has at that moment.
        ApplyTitleKey(s >= 0.5f);
    }
    if (engine::UiNode* base = BaseNode()) {
        // Only the in-progress width is fitted to the title; the complete one is used as written.
        // From a fitted 241 to a complete 400, s = 0.5 gives 320.5.
        const float w0 =
            FittedWidth(designInProgress.baseWidth, designInProgress.baseWidth < 0 ? TitleWidth() : 0,
                        designInProgress.titlePlace);
        base->Rect().sizeDelta = {
            w0 + s * (designComplete.baseWidth - w0),
            designInProgress.baseHeight + s * (designComplete.baseHeight - designInProgress.baseHeight)};
    }
    if (engine::UiText* label = icon.Get(); label && label->Get()) {
        RectGeometry::LerpUnclamped(designInProgress.iconPlace, designComplete.iconPlace, s)
            .Apply(label->Get()->Node());
    }
    if (text) {
        // Font sizes are whole numbers: from 24 to 30, s = 0.25 gives 25.5, which rounds to 26.
        text->fontSize = static_cast<int>(std::lround(
            designInProgress.titleSize + s * (designComplete.titleSize - designInProgress.titleSize)));
        text->color = engine::Color::Lerp(designInProgress.titleColor, designComplete.titleColor, s);
    }
    // Past GoldenShare of the blend the mark shows, and it goes again when a reversed blend drops
    // back below that.
    if (engine::SceneObject* mark = completeMark.Get()) mark->SetActive(s > GoldenShare);
    if (engine::UiCanvasGroup* fill = completeBaseFill.Get(); fill && fill->Get()) fill->Get()->alpha = s;
}

// Returns the length of the animation, or 0 when the change was made at once.
float QuestUI::DesignComplete(bool complete, bool animated) {
    // Stored before any animation, so that Start and the language listener reapply the look last
    // asked for, not the one a running blend has reached.
    designedComplete = complete;
    engine::Graphic* fill = ProgressFill();
    const float end = complete ? 1.0f : 0.0f;
    UiSlider* slider = progress.Get();
    engine::TweenManager* tweens = WidgetTweens(*this);
    // The old sequence goes first, or two of them would write to the same widgets.
    if (look) look->Kill();
    look.reset();
    if (!animated || !tweens) {
        if (fill) fill->color = (complete ? designComplete : designInProgress).progressFillColor;
        if (engine::UiCanvasGroup* group = completeBaseFill.Get(); group && group->Get())
            group->Get()->alpha = end;
        if (slider) slider->Object().SetActive(!complete);
        DesignComplete(end);
        return 0;
    }
    // The duration is split in three: for 1 second, a is 0.4, b is 0.35 and the closing blend gets
    // the remaining 0.25.
    const float d = stateAnimationDuration;
    const float a = 0.4f * d;
    const float b = 0.35f * d;
    look = tweens->CreateSequence();
    look->SetLink(Life());
    if (complete) {
        AddCompleteSteps(*look, *tweens, a, b);
    } else {
        // The complete look hid the bar, so the way back shows it again before its colour is
        // tweened.
        if (slider) slider->Object().SetActive(true);
        if (fill)
            look->Append(
                engine::UiTweens::GraphicColor(*tweens, *fill, designInProgress.progressFillColor, 0.1));
    }
    // One tween serves both directions: with end = 1 the argument is t itself and climbs to 1,
    // with end = 0 it is 1 - t and falls to 0.
    auto blend = engine::LinkedTween<float>(
        *tweens, Life(), [] { return 0.0f; },
        [this, end](const float& t) { DesignComplete(std::abs(1 - end - t)); }, 1.0f, d - b - a);
    look->Append(blend);
    return static_cast<float>(look->CycleDuration());
}

// Adds the steps that come before the closing blend, at set times: the bar's fill-up, the icon's
// turn and pulse and the colour sweep begin within the first a seconds, and the ripples start at
// a. The bar is hidden at that point too.
void QuestUI::AddCompleteSteps(engine::Sequence& sequence, engine::TweenManager& tweens, float a, float b) {
    UiSlider* slider = progress.Get();
    engine::Slider* bar = slider ? slider->Get() : nullptr;
    float rippleTime = b;
    // A bar short of its maximum is run up to it first, and the ripples then take three quarters
    // of b. The slack keeps a rounding difference from starting a fill-up with nothing to show.
    if (bar && bar->Value() < bar->MaxValue() - FullSlack) {
        auto fillUp = engine::LinkedTween<float>(
            tweens, bar->Node().Life(), [bar] { return bar->Value(); },
            [bar](const float& v) { bar->SetValueWithoutNotify(v); }, bar->MaxValue(),
            bar->MaxValue() * 0.25);
        fillUp->SetEase(engine::Ease::OutQuad);
        sequence.Insert(0, fillUp);
        rippleTime = 0.75f * b;
    }
    UiRoundedRect* baseWidget = baseUI.Get();
    RoundedRect* background = baseWidget ? baseWidget->Get() : nullptr;
    if (background) background->SetSmoothEdge(false);
    engine::UiText* iconText = icon.Get();
    if (iconText && iconText->Get()) {
        engine::UiNode& iconNode = iconText->Get()->Node();
        // The reset keeps a turn that was cut short from skewing this one. A full turn of -360
        // degrees ends looking as it began.
        iconNode.Rect().localRotation = 0;
        auto turn = engine::UiTweens::Rotation(tweens, iconNode, -360.0f, a);
        turn->SetEase(engine::Ease::OutQuad);
        sequence.Insert(0, turn);
        auto pulse = engine::UiTweens::Scale(tweens, iconNode, {2, 2}, a * 0.381966);
        // The start is fixed at normal size, whatever scale an interrupted pulse left behind.
        pulse->From({1, 1});
        pulse->SetEase(EaseSpline(0, 1, -0.5f, 0).Function());
        sequence.Insert(0, pulse);
    }
    // The sweep of the gradient's colours over the progress bar, ending in the background's colour.
    engine::Graphic* fill = ProgressFill();
    if (fill && fill->Node().Parent()) {
        std::vector<engine::Gradient::ColorKey> keys = completionGradient.ColorKeys();
        // The extra key at time 1 makes the last stripe end the sweep in the card's own colour, or
        // in white without a background.
        keys.push_back({1.0f, background ? background->color : engine::Color::White()});
        float previous = 0;
        for (const engine::Gradient::ColorKey& key : keys) {
            engine::UiNode& stripe = fill->Node().Parent()->AddChild("Stripe " + std::to_string(key.time));
            // Each new stripe goes right after the fill, which pushes the earlier stripes further
            // along among the siblings.
            stripe.SetSiblingIndex(fill->Node().SiblingIndex() + 1);
            // The stripe starts with no width at the left edge, and the sweep widens it by moving
            // the right anchor from 0 to 1.
            stripe.Rect().Set({0, 0}, {0, 1}, {0, 0}, {0, 0});
            stripe.AddComponent<engine::Image>().color = key.color;
            stripe.SetActive(false);
            engine::UiNode* stripeNode = &stripe;
            const engine::Color colour = key.color;
            // With a = 0.4 and keys at 0.5 and 1, the first stripe takes 0.2 seconds from the
            // start; the second also takes 0.2 and begins at 0.2 times GoldenShare. The max keeps
            // a key that is out of order from giving a negative length.
            auto sweep = engine::LinkedTween<float>(
                tweens, stripe.Life(), [stripeNode] { return stripeNode->Rect().anchorMax.x; },
                [stripeNode](const float& x) {
                    stripeNode->SetActive(true);
                    stripeNode->Rect().anchorMax = {x, 1};
                },
                1.0f, std::max(0.0f, a * key.time - previous));
            sweep->SetEase(engine::Ease::OutQuad);
            auto fillLife = fill->Node().Life();
            // The fill takes the colour before its stripe is destroyed, so the colour stays in
            // view. The captured pointers are raw, hence the test of the fill's life before either
            // is touched.
            sweep->OnComplete([fill, fillLife, stripeNode, colour] {
                if (!fillLife.IsAlive()) return;
                fill->color = colour;
                stripeNode->Destroy();
            });
            sequence.Insert(previous * GoldenShare, sweep);
            previous = a * key.time;
        }
    }
    if (slider) {
        // A handle, not a pointer, since the bar may be gone by the time the callback runs.
        engine::Handle<engine::SceneObject> bar = engine::Handle<engine::SceneObject>(&slider->Object());
        sequence.InsertCallback(a, [bar] {
            if (engine::SceneObject* shown = bar.Get()) shown->SetActive(false);
        });
    }
    // The ripples of the gradient's colours from the icon, beneath the card's content.
    engine::UiNode* base = BaseNode();
    if (!base || !iconText || !iconText->Get()) return;
    auto* ui = GetWorld().Services().Find<engine::UiRoot>();
    // The rectangles read below must be current, so the layout is brought up to date first.
    if (ui) ui->LayOutNow(*base);
    const engine::RectF bounds = base->LayoutRect();
    const engine::RectF iconRect = iconText->Get()->Node().LayoutRect();
    const glm::vec2 size{bounds.w, bounds.h};
    const glm::vec2 centre{bounds.x + bounds.w / 2, bounds.y + bounds.h / 2};
    const glm::vec2 iconCentre{iconRect.x + iconRect.w / 2, iconRect.y + iconRect.h / 2};
    const float length = std::hypot(size.x, size.y);
    // This comes to twice the sum of the icon's distance from the centre and half the card's
    // diagonal, enough to reach the farthest corner. A 300 by 400 card has a diagonal of 500; with
    // the icon 100 off centre, 500 * (0.2 + 0.5) * 2 = 700. An empty card gives 0 and avoids
    // dividing by zero.
    const float reach = length > 0 ? length * (glm::length(iconCentre - centre) / length + 0.5f) * 2 : 0;
    // The holder outlives its ripples and is found again on the next run. Its mask clips them, as
    // they grow larger than the card.
    engine::UiNode* holder = base->Find("Ripples");
    if (!holder) {
        holder = &base->AddChild("Ripples");
        holder->Rect().Stretch();
        holder->AddComponent<engine::RectMask>();
    }
    holder->SetSiblingIndex(0);
    const engine::Sprite* shape = nullptr;
    if (const auto* sprites = GetWorld().Services().Find<engine::SpriteLibrary>();
        sprites && !completionFillShape.empty())
        shape = sprites->Find(completionFillShape);
    for (const engine::Gradient::ColorKey& key : completionGradient.ColorKeys()) {
        engine::UiNode& ripple = holder->AddChild("Ripple " + std::to_string(key.time));
        ripple.Rect().anchorMin = ripple.Rect().anchorMax = {0.5f, 0.5f};
        ripple.Rect().pivot = {0.5f, 0.5f};
        ripple.Rect().anchoredPosition = iconCentre - centre;
        ripple.Rect().sizeDelta = {0, 0};
        auto& image = ripple.AddComponent<engine::Image>();
        image.color = key.color;
        // Ripples spread over the whole card and must not take its presses.
        image.raycastTarget = false;
        if (shape) image.sprite = *shape;
        // All ripples start together and end in the order of their keys: with a rippleTime of
        // 0.35, the key at 0.5 is done after 0.175 seconds.
        auto grow = engine::UiTweens::SizeDelta(tweens, ripple, {reach, reach}, rippleTime * key.time);
        grow->SetEase(engine::Ease::InQuad);
        engine::UiNode* rippleNode = &ripple;
        engine::Image* rippleImage = &image;
        const engine::Color colour = key.color;
        engine::TweenManager* player = &tweens;
        auto backgroundLife = background ? background->Node().Life() : engine::LifetimeRef();
        // The background takes the colour once the ripple is fully grown, and only then does the
        // ripple fade out and destroy itself, so the fade uncovers the same colour. The fade is
        // started on its own, outside the sequence, so killing look does not stop it.
        grow->OnComplete([background, backgroundLife, rippleNode, rippleImage, colour, player] {
            if (background && backgroundLife.IsAlive()) background->color = colour;
            auto fadeOut = engine::UiTweens::GraphicColor(
                *player, *rippleImage, engine::Color{colour.r, colour.g, colour.b, 0}, RippleFadeSeconds);
            fadeOut->OnComplete([rippleNode] { rippleNode->Destroy(); });
        });
        sequence.Insert(a, grow);
    }
}

// The size of the indent sets the offset and its sign the visibility: with a stackIndent of (0,
// 12), 2 puts the card at (0, 24) in full view, while -1 moves it to (0, 12) and fades it out.
void QuestUI::UpdateIndent(float duration, int indent) {
    engine::UiNode* node = OwnNode();
    engine::TweenManager* tweens = WidgetTweens(*this);
    const glm::vec2 target = stackIndent * static_cast<float>(std::abs(indent));
    const float alpha = indent < 0 ? 0.0f : 1.0f;
    if (!node) return;
    // These are weak references, so a tween that is gone just fails to lock. A press punch is
    // stopped here as well, because it writes the same position.
    for (const auto& move : moves) {
        if (auto running = move.lock()) running->Kill();
    }
    moves.clear();
    if (auto running = fade.lock()) running->Kill();
    if (!tweens) {
        node->Rect().anchoredPosition = target;
        SetAlpha(alpha);
        return;
    }
    auto move = engine::UiTweens::AnchoredPosition(*tweens, *node, target, duration);
    move->SetEase(engine::Ease::InOutExpo);
    moves.push_back(move);
    if (engine::UiCanvasGroup* group = baseGroup.Get(); group && group->Get())
        fade = engine::UiTweens::GroupAlpha(*tweens, *group->Get(), alpha, duration * Golden);
}

void QuestUI::UpdateProgress(float value) {
    // The slider takes the progress value, while the label below shows the formatted amounts, as
    // in "3/10". Only the label needs the quest.
    if (UiSlider* slider = progress.Get(); slider && slider->Get()) slider->Get()->SetValue(value);
    if (!quest) return;
    const IQuestGoalInfo& goal = *quest->Info().GoalInfo();
    if (engine::UiText* label = progressLabel.Get(); label && label->Get())
        label->Get()->SetText(goal.Format(quest->Value()) + "/" + goal.Format(goal.Value()));
    SetTitleArguments();
}

// Scale 1 and position zero are the rest state Punch computes from, so a punch cut short leaves no
// trace in the next one.
void QuestUI::ResetTween() {
    for (const auto& move : moves) {
        if (auto running = move.lock()) running->Kill();
    }
    moves.clear();
    if (engine::UiNode* node = OwnNode()) {
        node->Rect().localScale = {1, 1};
        node->Rect().anchoredPosition = {0, 0};
    }
}

// Both tweens write absolute values around the rest state, and both run linearly because PunchWave
// already gives the shape. A scale of 0.414 makes the card about 1.31 times its size at t = 0.25.
void QuestUI::Punch(engine::TweenManager& tweens, engine::UiNode& node, glm::vec2 scale, glm::vec2 position) {
    engine::UiNode* target = &node;
    auto swell = engine::LinkedTween<float>(
        tweens, node.Life(), [] { return 0.0f; },
        [target, scale](const float& t) {
            target->Rect().localScale = glm::vec2(1, 1) + scale * PunchWave(t);
        },
        1.0f, PunchSeconds);
    swell->SetEase(engine::Ease::Linear);
    auto shift = engine::LinkedTween<float>(
        tweens, node.Life(), [] { return 0.0f; },
        [target, position](const float& t) { target->Rect().anchoredPosition = position * PunchWave(t); },
        1.0f, PunchSeconds);
    shift->SetEase(engine::Ease::Linear);
    moves.push_back(swell);
    moves.push_back(shift);
}

void QuestUI::PreInteract() {
    if (!preInteractable) return;
    ResetTween();
    engine::UiNode* node = OwnNode();
    engine::TweenManager* tweens = WidgetTweens(*this);
    if (!node || !tweens) return;
    const float w = node->Rect().sizeDelta.x;
    const float h = node->Rect().sizeDelta.y;
    const glm::vec2 pivot = node->Rect().pivot;
    // The shift makes up for a pivot off the centre: a card 200 wide grows by about 82.8 at full
    // strength, and with its pivot at x = 0 it moves by -41.4, which keeps its middle in place. A
    // centred pivot gives no shift.
    Punch(*tweens, *node, {Sqrt2 - 1, Sqrt2 - 1},
          {(w * Sqrt2 - w) * (pivot.x - 0.5f), (h * Sqrt2 - h) * (pivot.y - 0.5f)});
}

// Completion is tested first, so a finished quest is archived whatever its entity. After that,
// units do nothing, the two research kinds open their own screens, and the rest go to an
// indicator.
void QuestUI::Interact() {
    if (!quest) return;
    if (quest->IsComplete().Value()) {
        if (quests) quests->ArchiveFirst();
        return;
    }
    const std::shared_ptr<IEntityInfo>& entity = quest->Info().EntityInfo();
    if (dynamic_cast<const UnitsEntityInfo*>(entity.get())) return;
    if (dynamic_cast<const ResearchAreaEntityInfo*>(entity.get())) {
        if (modals) modals->Show<ResearchAreasModal>();
        return;
    }
    if (dynamic_cast<const ResearchTalentEntityInfo*>(entity.get())) {
        if (modals) modals->Show<ResearchModal>();
        return;
    }
    if (!container || !entity) return;
    // The pointer lives for the tap only: it moves the camera and opens a screen, and keeps nothing.
    std::shared_ptr<QuestInfo> info = quest->SharedInfo();
    // The child scope lets the indicator resolve this quest's two records, and info keeps them
    // alive until Show has returned.
    std::unique_ptr<engine::Container> scope =
        container->CreateChild("Indicator", [&info](engine::ContainerBuilder& builder) {
            RecordKinds<IEntityInfo>::RegisterInstance(builder, info->EntityInfo());
            RecordKinds<IQuestGoalInfo>::RegisterInstance(builder, info->GoalInfo());
        });
    // The indicator is chosen by the entity's type, from the pairs registered at start-up; when
    // there is none, the tap does nothing.
    if (IEntityIndicator* indicator = CoupleFactory<IEntityInfo, IEntityIndicator>::GetResolver(*scope))
        indicator->Show();
}

// Lays out the progress label at once; the language listener calls this last, after the title and
// the look are up to date.
void QuestUI::UpdateTextMesh() {
    engine::UiText* label = progressLabel.Get();
    if (!label || !label->Get()) return;
    if (auto* ui = GetWorld().Services().Find<engine::UiRoot>()) ui->LayOutNow(label->Get()->Node());
}

}  // namespace bw
