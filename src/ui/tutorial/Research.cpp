/*
 * Walks the player through buying one talent: tap the bureau in the world, open its screen, then
 * the research screen, then the talents screen, buy, and close each screen on the way back.
 * ExecuteAsync is a single coroutine that runs these steps in order, with TapBureauAsync and
 * TalentsAsync as its longer stages. ListenShows must run before the first screen opens, because
 * its reactions fill the handles that the waiting steps poll. A filled handle means the screen has
 * been shown, and an empty one afterwards means it has gone. Since objects can die during a wait,
 * pointers are mostly kept as handles and tested again after it, and a missing one ends the lesson
 * with ScenarioNotFound. CleanUp gives back the camera, the HUD and the offers subscription.
 */
#include "ui/tutorial/Research.h"

#include <cmath>
#include <numbers>
#include <optional>

#include <glm/glm.hpp>

#include "core/trade/MoneyFree.h"
#include "core/trade/TradeButton.h"
#include "data/modules/ModuleIds.h"
#include "data/modules/StyleInfo.h"
#include "data/params/ParamInfo.h"
#include "data/params/ParamsInfo.h"
#include "data/research/ResearchGroup.h"
#include "data/research/ResearchesInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/reflect/VectorField.h"
#include "engine/tasks/Await.h"
#include "engine/tween/LinkedTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiCanvasGroup.h"
#include "engine/ui/UiElement.h"
#include "logic/research/ResearchesController.h"
#include "scene/CameraController.h"
#include "scene/LocationView.h"
#include "scene/ModuleView.h"
#include "ui/clinic/EngineeringBureau.h"
#include "ui/clinic/ModuleToggle.h"
#include "ui/clinic/ResearchAreasModal.h"
#include "ui/clinic/ResearchGroupCard.h"
#include "ui/clinic/ResearchModal.h"
#include "ui/clinic/TalentNodeUI.h"
#include "ui/clinic/TalentWidgets.h"
#include "ui/clinic/TalentsResearchModal.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/controls/TogglePlus.h"
#include "ui/modals/CanvasModal.h"
#include "ui/modals/ModalArgument.h"
#include "ui/modals/ModalsController.h"
#include "ui/shop/OffersUIController.h"
#include "ui/tutorial/AreaModal.h"
#include "ui/tutorial/Finger.h"
#include "ui/tutorial/GameSpeed.h"
#include "ui/widgets/ButtonFX.h"
#include "ui/widgets/UiTradeButton.h"
#include "ui/widgets/WidgetParts.h"

namespace bw {

namespace {

// The two poses differ in the last angle alone. They are picked by how the finger should lie, not
// by the kind of button: CloseAngles also serves the bureau's research button, and ButtonAngles
// the bureau's close button.
constexpr glm::vec3 CloseAngles{0, 180, -30};
constexpr glm::vec3 ButtonAngles{0, 180, -75};
// The HUD research button's punch: out by half its size and back, eight swings over a second and a half.
constexpr glm::vec2 PunchScale{0.5f, 0.5f};
// ExecuteAsync waits one second once the punch has started, which is less than this length, so
// CleanUp has to be ready to end a punch that is still running.
constexpr double PunchSeconds = 1.5;
constexpr float PunchVibrato = 8;

// Waits, checking at every fixed step, until `done` holds.
engine::Task<> FixedStepsUntil(std::function<bool()> done, engine::CancellationToken token) {
    while (!done()) co_await engine::NextFixedStep(token);
}

// Passes null through, so a caller needs one test for both a missing element and an element
// without a control.
ButtonPlus* ControlOf(UiButtonPlus* button) {
    return button ? button->Get() : nullptr;
}

// Writes the flag on the element and on the control it wraps, so the two agree. The control's
// enabled state is separate: whoever turned it off with SetEnabled must turn it on again as well.
void SetInteractable(UiButtonPlus* button, bool on) {
    if (!button) return;
    button->interactable = on;
    if (ButtonPlus* control = button->Get()) control->interactable = on;
}

ButtonFX* EffectOf(UiButtonPlus* button) {
    return button ? button->Object().GetComponent<ButtonFX>() : nullptr;
}

// Waits for the next click of the control; fails when it goes first.
engine::Task<> NextClickAsync(engine::Button& control, engine::LifetimeRef life,
                              engine::CancellationToken token) {
    // Declared before the subscription, so it is destroyed after it and the callback's reference
    // stays valid for the whole wait.
    bool clicked = false;
    engine::Subscription click = control.OnClick.Connect([&clicked] { clicked = true; });
    // Watching the life as well keeps the lesson from waiting forever on a button that was
    // destroyed with its screen.
    co_await engine::WaitUntil([&clicked, &life] { return clicked || !life.IsAlive(); }, token);
    // Tests the click, not the life: a click that also destroys the button still counts as a
    // success.
    if (!clicked) throw ScenarioNotFound("Button");
}

}  // namespace

Research::Research() = default;
Research::~Research() = default;

// The base's fields are visited first, then the lesson's own, each under a string key. A key is
// separate from the member's name, so renaming a member does not require changing its key.
void Research::Fields(engine::FieldVisitor& v) {
    Scenario::Fields(v);
    v("bureauModal", bureauModal);
    v("worldFingerTemplate", worldFingerTemplate);
    v("canvasFingerTemplate", canvasFingerTemplate);
    v("hudResearchButtonPath", hudResearchButtonPath);
    v("hudHidePaths", hudHidePaths);
    v("messages", messages);
    v("talentsGroup", talentsGroup);
    v("freeTalent", freeTalent);
    v("researchParamId", researchParamId);
}

void Research::Inject(engine::Container& container, engine::World& gameWorld, engine::LifetimeRef scope) {
    // The scope is moved into the base here and must not be used further down.
    Scenario::Inject(container, gameWorld, std::move(scope));
    // Any of these services may turn out to be absent, so each use below tests its pointer first.
    cameraController = container.TryResolve<CameraController>();
    locationView = container.TryResolve<LocationView>();
    offersUIController = ScopedService<OffersUIController>::Resolve(container);
    researches = ScopedService<ResearchesController>::Resolve(container);
    researchesInfo = ScopedService<ResearchesInfo>::Resolve(container);
    paramsInfo = ScopedService<ParamsInfo>::Resolve(container);
}

// Drops the module of an earlier run before looking for a new one, so a failed lookup leaves the
// handle empty and leads to the cancel below.
void Research::Prepare() {
    hud = Hud();
    researchModule.Reset();
    const std::vector<ModuleView*>* views = nullptr;
    LocationView* location = locationView.Get();
    const ResearchesInfo* info = researchesInfo.Get();
    if (location && info && location->TryGet(info->ModuleId(), views) && !views->empty())
        researchModule = views->front();
    // A clinic without a research bureau has nothing to teach here: the lesson waits for the next one.
    if (!researchModule) ScenarioCancel();
}

engine::Task<> Research::WaitForStartAsync(engine::CancellationToken token) {
    // Both handles are read again at each step, because the module or the HUD can go while the
    // lesson waits. There is no time limit: the wait ends when the condition holds or the token is
    // cancelled.
    co_await FixedStepsUntil(
        [this] {
            ModuleView* module = researchModule.Get();
            CanvasModal* bottom = hud.Get();
            return module && module->IsOwned() && bottom && !bottom->WasObscured();
        },
        token);
}

// Replacing the lifetime ends the one of an earlier call, and with it the reactions tied to it, so
// a second run does not react twice.
void Research::ListenShows() {
    listening = std::make_unique<engine::Lifetime>();
    const ListenerKey key{this, nullptr};
    Modals->ListenShow<ResearchModal>(
        ShowReaction<ResearchModal>(key, listening->Ref(), [this](IModal& modal, ResearchModal& shown) {
            researchModal = &shown;
            // The three reactions share this handle, so it holds the frame of whichever screen was
            // shown last. It is empty when the modal is not a CanvasModal.
            researchCanvasModal = dynamic_cast<CanvasModal*>(&modal);
        }));
    Modals->ListenShow<ResearchAreasModal>(ShowReaction<ResearchAreasModal>(
        key, listening->Ref(), [this](IModal& modal, ResearchAreasModal& shown) {
            researchAreaModal = &shown;
            researchCanvasModal = dynamic_cast<CanvasModal*>(&modal);
        }));
    Modals->ListenShow<TalentsResearchModal>(ShowReaction<TalentsResearchModal>(
        key, listening->Ref(), [this](IModal& modal, TalentsResearchModal& shown) {
            researchTalentModal = &shown;
            researchCanvasModal = dynamic_cast<CanvasModal*>(&modal);
        }));
}

void Research::ForgetShows() {
    // Ending their life drops the reactions, also when the modal controller has gone.
    listening.reset();
}

engine::Task<> Research::SpeechesOf(size_t range, engine::CancellationToken token) {
    // The lesson asks for ranges 0 to 3, so messages needs at least four entries; at() throws
    // std::out_of_range on a shorter list.
    const IntRange& messagesRange = messages.at(range);
    co_await Speeches(messagesRange.Min(), messagesRange.Max(), token);
}

engine::Task<> Research::ExecuteAsync(engine::CancellationToken token) {
    // Cleared before listening starts: a screen left in a handle by an earlier run would satisfy
    // the waits below at once and the steps would run ahead of the player.
    researchModal.Reset();
    researchAreaModal.Reset();
    researchTalentModal.Reset();
    researchCanvasModal.Reset();
    researchButton.Reset();
    // Paired with Subscribe(true) in CleanUp.
    if (OffersUIController* offers = offersUIController.Get()) offers->Subscribe(false);
    ListenShows();
    co_await engine::Frames(2, token);

    ModuleView* module = researchModule.Get();
    if (!module) throw ScenarioNotFound("ModuleView");
    if (CameraController* camera = cameraController.Get())
        camera->SetTarget(module->Object(), std::nullopt, 1.0f);
    if (CanvasModal* bottom = hud.Get())
        for (const std::string& path : hudHidePaths) Hide(bottom->SceneObject().Find(path));

    co_await SpeechesOf(0, token);
    // Tested again after the speeches, since the module may have been destroyed while they ran;
    // the same goes for the test after the next block.
    if (!researchModule) throw ScenarioNotFound("ModuleView");
    co_await TapBureauAsync(*researchModule, token);
    co_await SpeechesOf(1, token);

    if (!researchModule) throw ScenarioNotFound("ModuleView");
    engine::Handle<EngineeringBureau> bureau;
    engine::Handle<CanvasModal> bureauFrame;
    {
        GameSpeed speed(*time, SlowScale, true);
        IModal* shown = Modals->Show(bureauModal, {ModalArgument::Of<ModuleView>(*researchModule)});
        bureau = shown ? shown->SceneObject().GetComponent<EngineeringBureau>() : nullptr;
        bureauFrame = dynamic_cast<CanvasModal*>(shown);
        if (!bureau || !bureauFrame) throw ScenarioNotFound("EngineeringBureau");
        // Keeps the player from closing the bureau in the middle of the lesson. Each path that
        // ends normally with the bureau still open sets it back to true.
        bureauFrame->SetHideable(false);
        co_await engine::NextFrame(token);
        if (!bureau) throw ScenarioNotFound("EngineeringBureau");
        // Only the way into research stays open on the bureau's screen.
        ButtonPlus* research = ControlOf(bureau->ResearchButton());
        for (engine::UiElement* element :
             bureau->Object().GetComponentsInChildren<engine::UiElement>(false)) {
            // HasNode is asked first because an element may have no node to take the component
            // from.
            auto* control = element->HasNode() ? element->Node().GetComponent<engine::Button>() : nullptr;
            if (!control || control == research) continue;
            control->interactable = false;
            control->SetEnabled(false);
        }
        for (ModuleToggle* toggle : bureau->Object().GetComponentsInChildren<ModuleToggle>(false)) {
            if (TogglePlus* control = toggle->Toggle()) {
                control->interactable = false;
                control->SetEnabled(false);
            }
        }
    }
    {
        GameSpeed speed(*time, SlowScale, true);
        // Nothing is awaited between the last test of the bureau and this line, so the handle can
        // be used without another one.
        UiButtonPlus* button = bureau->ResearchButton();
        if (!button) throw ScenarioNotFound("EngineeringBureau.ResearchButton");
        ScopedFinger pointer(MakeFinger(canvasFingerTemplate, button->Object()));
        if (Finger* finger = pointer.Get()) finger->Rotate(CloseAngles);
        // The step is finished by the research screen being shown, reported through ListenShows,
        // and not by the click itself.
        co_await FixedStepsUntil([this] { return static_cast<bool>(researchModal); }, token);
    }
    // The research screen's own frame: the talents screen's becomes the last shown later.
    engine::Handle<CanvasModal> researchFrame(researchCanvasModal.Get());
    // Undone before the player is asked to close this screen, and also on the early way out below.
    if (CanvasModal* frame = researchFrame.Get()) frame->SetHideable(false);

    ResearchModal* screen = researchModal.Get();
    if (!screen) throw ScenarioNotFound("ResearchModal");
    const auto card = screen->GroupCards().find(talentsGroup);
    if (card == screen->GroupCards().end() || !card->second) {
        // Nothing left to lead to: the player closes the two screens as usual.
        if (CanvasModal* frame = researchFrame.Get()) frame->SetHideable(true);
        if (CanvasModal* frame = bureauFrame.Get()) frame->SetHideable(true);
        if (EngineeringBureau* open = bureau.Get()) {
            // The loop over the bureau's controls cleared both the enabled state and the
            // interactable flag, so both are restored; one alone would leave the button dead.
            if (ButtonPlus* control = ControlOf(open->CloseButton())) control->SetEnabled(true);
            SetInteractable(open->CloseButton(), true);
        }
        co_return;
    }
    // The map's raw pointer is turned into a handle because speeches and waits follow, during
    // which the card may be destroyed.
    engine::Handle<ResearchGroupCard> talentsCard(card->second);

    // Without style info the delay is zero and the speech starts straight away.
    const double show = styleInfo ? styleInfo->durationShow : 0.0;
    co_await engine::Delay(2 * show, engine::TimeKind::Scaled, token);
    co_await SpeechesOf(2, token);

    {
        GameSpeed speed(*time, SlowScale, true);
        {
            UiButtonPlus* open = talentsCard ? talentsCard->ResearchButton() : nullptr;
            if (!open) throw ScenarioNotFound("ResearchGroupCard");
            ScopedFinger pointer(MakeFinger(canvasFingerTemplate, open->Object()));
            if (Finger* finger = pointer.Get()) finger->Rotate(ButtonAngles);
            co_await FixedStepsUntil([this] { return static_cast<bool>(researchTalentModal); }, token);
        }
        co_await SpeechesOf(3, token);
        co_await engine::Frames(3, token);
        co_await TalentsAsync(token);

        // With the talents card locked, the finger's close button is the step that leads on, and
        // the player cannot go back into the talents screen.
        if (ResearchGroupCard* open = talentsCard.Get()) SetInteractable(open->ResearchButton(), false);
        if (ResearchModal* research = researchModal.Get()) {
            UiButtonPlus* close = research->CloseButton();
            if (CanvasModal* frame = researchFrame.Get()) frame->SetHideable(true);
            ScopedFinger pointer(close ? MakeFinger(canvasFingerTemplate, close->Object()) : nullptr);
            if (Finger* finger = pointer.Get()) finger->Rotate(CloseAngles);
            // The handle empties when the screen is destroyed, so this wait needs no subscription
            // to a close event.
            co_await engine::WaitUntil([this] { return !researchModal; }, token);
        }
    }
    {
        // The block covers closing the bureau and starting the punch; the final delay comes after
        // it, outside this speed change.
        GameSpeed speed(*time, SlowScale, true);
        if (EngineeringBureau* open = bureau.Get()) {
            UiButtonPlus* close = open->CloseButton();
            if (ButtonPlus* control = ControlOf(close)) {
                control->SetEnabled(true);
                SetInteractable(close, true);
            }
            if (CanvasModal* frame = bureauFrame.Get()) frame->SetHideable(true);
            ScopedFinger pointer(close ? MakeFinger(canvasFingerTemplate, close->Object()) : nullptr);
            if (Finger* finger = pointer.Get()) finger->Rotate(ButtonAngles);
            // The lambda refers to a local of this coroutine, which stays alive in its frame while
            // the inner wait runs.
            co_await FixedStepsUntil([&bureau] { return !bureau; }, token);
        }
        DrawAttention();
    }
    // DrawAttention leaves attention empty when it finds no button to punch, and then there is
    // nothing to wait for.
    if (attention) co_await engine::Delay(1.0, engine::TimeKind::Scaled, token);
}

engine::Task<> Research::TapBureauAsync(ModuleView& module, engine::CancellationToken token) {
    GameSpeed speed(*time, SlowScale, true);
    ScopedFinger pointer(MakeFinger(worldFingerTemplate, module.Object()));
    if (Finger* finger = pointer.Get()) {
        // The centre is in the module's own space and gets w = 1 so that the matrix also applies
        // its translation. For an unrotated, unscaled module at (10, 0, 5), a centre of (0, 2, 0)
        // puts the finger at (10, 2, 5).
        const glm::vec3 centre = module.LocalBounds().center;
        const glm::vec4 world = module.Object().GetTransform().LocalToWorld() * glm::vec4(centre, 1);
        finger->Object().GetTransform().SetPosition(glm::vec3(world));
    }
    auto* area = Modals->Show<AreaModal>();
    if (!area) throw ScenarioNotFound("AreaModal");
    engine::Handle<AreaModal> shownArea(area);
    area->SetArea(glm::vec2(AreaSize, AreaSize));
    bool tapped = false;
    engine::Subscription tap = area->OnTap().Subscribe(Listener<>([&tapped] { tapped = true; }));
    // Ends on a tap or when the area modal goes. The modal is disposed of before the outcome is
    // tested, so the failing path leaves none open either.
    co_await engine::WaitUntil([&tapped, &shownArea] { return tapped || !shownArea; }, token);
    if (AreaModal* open = shownArea.Get()) open->Dispose();
    if (!tapped) throw ScenarioNotFound("AreaModal");
}

engine::Task<> Research::TalentsAsync(engine::CancellationToken token) {
    TalentsResearchModal* talents = researchTalentModal.Get();
    if (!talents) throw ScenarioNotFound("TalentsResearchModal");
    UiButtonPlus* close = talents->CloseButton();
    // The way out is shut until the talent has been bought; the effect and the flag are switched
    // separately and both come back after Force.
    if (ButtonFX* effect = EffectOf(close)) effect->SetEnabled(false);
    SetInteractable(close, false);
    if (engine::UiElement* top = talents->topPanel.Get()) top->Object().SetActive(false);
    // at() throws std::out_of_range when the screen has no trade buttons, while an empty first
    // entry ends in the ScenarioNotFound below.
    UiTradeButton* buyElement = talents->tradeButtons.at(0).Get();
    TradeButton* buy = buyElement ? buyElement->Get() : nullptr;
    if (!buy) throw ScenarioNotFound("TalentsResearchModal.TradeButtons");
    buy->SetMoney(std::make_unique<MoneyFree>());
    const ParamInfo* param = nullptr;
    const ParamsInfo* params = paramsInfo.Get();
    if (TalentTimeUI* shownTime = talents->TalentTime();
        shownTime && params && params->TryGet(researchParamId, param))
        shownTime->SetInfo(param->FormatValue(0, false));
    // The nodes stop taking taps and following research, timers and money: the tree shows the one talent.
    for (TalentNodeUI* node : talents->TalentNodes()) {
        if (!node) continue;
        SetInteractable(node->nodeButton.Get(), false);
        node->Unsubscribe();
    }

    int32_t level = 0;
    ResearchesController* controller = researches.Get();
    if (!controller) throw ScenarioNotFound("ResearchesController");
    // A talent that is unknown to the controller or still at level 0 has to be bought. From level
    // 1 on the purchase is skipped and the lesson goes straight to closing the screen.
    if (!controller->TryGetLevel(freeTalent, level) || level == 0) {
        engine::Button* control = buy->Button();
        if (!control) throw ScenarioNotFound("TalentsResearchModal.TradeButtons");
        {
            ScopedFinger pointer(MakeFinger(canvasFingerTemplate, buyElement->Object()));
            if (Finger* finger = pointer.Get()) finger->Rotate(ButtonAngles);
            co_await NextClickAsync(*control, buyElement->Life(), token);
        }
        // The subscription is made before Force, so a finish reported from inside that call is not
        // missed and the wait below then ends at once.
        bool finished = false;
        engine::Subscription done = controller->OnResearchFinished().Subscribe(
            Listener<const IResearchInfo&>([&finished](const IResearchInfo&) { finished = true; }));
        controller->Force(freeTalent);
        if (TalentsResearchModal* open = researchTalentModal.Get()) {
            UiButtonPlus* button = open->CloseButton();
            if (ButtonFX* effect = EffectOf(button)) effect->SetEnabled(true);
            SetInteractable(button, true);
        }
        co_await engine::WaitUntil([&finished] { return finished; }, token);
    }

    // Read again because the screen may have been closed during the wait; the pointer taken at the
    // start could be dangling by now.
    talents = researchTalentModal.Get();
    if (!talents) throw ScenarioNotFound("TalentsResearchModal");
    if (!talents->TalentNodes().empty() && talents->TalentNodes().front())
        talents->TalentNodes().front()->UpdatePressed(freeTalent);
    buy = buyElement ? buyElement->Get() : nullptr;
    // The purchase is over, so the buy button is locked and closing is the step that remains.
    if (buy) buy->SetIsInteractable(false);
    close = talents->CloseButton();
    // Needed when the talent was already owned: the purchase branch, which also unlocks this
    // button, did not run then.
    SetInteractable(close, true);
    {
        ButtonPlus* control = ControlOf(close);
        if (!control) throw ScenarioNotFound("TalentsResearchModal.CloseButton");
        ScopedFinger pointer(MakeFinger(canvasFingerTemplate, close->Object()));
        if (Finger* finger = pointer.Get()) finger->Rotate(CloseAngles);
        co_await NextClickAsync(*control, close->Life(), token);
    }
    co_await engine::Frames(5, token);
}

// Each early return leaves attention empty. The row is made opaque before the node is looked up,
// so the button is shown even when it cannot be punched.
void Research::DrawAttention() {
    CanvasModal* bottom = hud.Get();
    engine::SceneObject* button = bottom ? bottom->SceneObject().Find(hudResearchButtonPath) : nullptr;
    researchButton = button;
    engine::SceneObject* parent = button ? button->Parent() : nullptr;
    auto* group = parent ? parent->GetComponent<engine::UiCanvasGroup>() : nullptr;
    if (!group || !group->Get()) return;
    engine::TweenManager* tweens = WidgetTweens(*group);
    // A fade of the row still running would take the button out of sight again.
    if (tweens) tweens->Kill(group->Get(), false);
    group->Get()->alpha = 1;
    Show(button);
    engine::UiElement* element = engine::UiElement::Of(*button);
    if (!element || !element->HasNode() || !tweens) return;
    engine::UiNode* node = &element->Node();
    // The tween is tied to the node's life because its setter holds a raw pointer to that node.
    auto punch = engine::LinkedTween<float>(
        *tweens, node->Life(), [] { return 0.0f; },
        [node](const float& t) {
            // The swing fades as t grows and is zero at both ends, so the button starts and
            // finishes at scale 1. At t = 1/16 the sine is 1 and the fade 0.9375, which gives a
            // scale of about 1.47; at t = 3/16 the sine is -1 and the fade 0.8125, which gives
            // about 0.59.
            const float wave = std::sin(std::numbers::pi_v<float> * PunchVibrato * t) * (1.0f - t);
            node->Rect().localScale = glm::vec2(1, 1) + PunchScale * wave;
            node->SetLayoutDirty();
        },
        1.0f, PunchSeconds);
    // The formula above shapes the motion by itself, so t has to advance evenly; another ease
    // would stretch some swings and squeeze others.
    punch->SetEase(engine::Ease::Linear);
    attention = punch;
}

// Works from any point of the lesson: the punch, the camera and the offers are each tested first,
// and resetting an empty listening does nothing.
void Research::CleanUp() {
    if (attention) {
        attention->Kill(true);
        attention.reset();
    }
    if (CameraController* camera = cameraController.Get()) camera->SetFree(false);
    ForgetShows();
    EnableAll();
    ShowAll();
    // Comes last, so the offers are subscribed again once the show reactions are dropped and the
    // controls and the HUD have been given back.
    if (OffersUIController* offers = offersUIController.Get()) offers->Subscribe(true);
}

}  // namespace bw
