/*
 * Shows one module research and lets the player start it or pay to skip the rest. UpdateView
 * derives the visible blocks from the ResearchesController, so the card holds no copy of the
 * research's state. Follow attaches the card to the timer named after the research; its ticks feed
 * ShowProgress and its end calls Finished, which detaches and redraws. Start has to find the
 * research, its record and the controller, or the card stays as its template made it.
 */
#include "ui/clinic/ResearchAreaCard.h"

#include "core/time/TimeController.h"
#include "core/trade/MoneyHard.h"
#include "core/trade/TradeButton.h"
#include "data/modules/ModuleId.h"
#include "data/modules/ModuleIds.h"
#include "data/modules/ModuleInfo.h"
#include "data/modules/ModulesInfo.h"
#include "data/params/IParam.h"
#include "data/research/ModuleResearchInfo.h"
#include "data/research/ResearchId.h"
#include "data/research/ResearchIds.h"
#include "data/research/ResearchesInfo.h"
#include "data/units/UnitsGroup.h"
#include "data/units/UnitsGroups.h"
#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/World.h"
#include "engine/ui/ImageEffect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "logic/research/ResearchesController.h"
#include "logic/units/UnitsController.h"
#include "ui/clinic/ClinicTexts.h"
#include "ui/clinic/ResearchFormat.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/widgets/UiLocalizeText.h"
#include "ui/widgets/UiSlider.h"
#include "ui/widgets/UiTradeButton.h"

namespace bw {

namespace {

void SetActive(const engine::Handle<engine::SceneObject>& handle, bool value) {
    if (engine::SceneObject* object = handle.Get()) object->SetActive(value);
}

// Null stands for an empty handle as well as for a widget without its trade button.
TradeButton* TradeOf(const engine::Handle<UiTradeButton>& handle) {
    UiTradeButton* widget = handle.Get();
    return widget ? widget->Get() : nullptr;
}

}  // namespace

ResearchAreaCard::ResearchAreaCard() = default;
ResearchAreaCard::~ResearchAreaCard() = default;

void ResearchAreaCard::Fields(engine::FieldVisitor& v) {
    v("titleLabel", titleLabel);
    v("descriptionLabel", descriptionLabel);
    v("researchTimeBlock", researchTimeBlock);
    v("researchTimeLabel", researchTimeLabel);
    v("teasersPlace", teasersPlace);
    v("teaserTemplate", teaserTemplate);
    v("lockLabel", lockLabel);
    v("preview", preview);
    v("previewEffect", previewEffect);
    v("progressBlock", progressBlock);
    v("progressLabel", progressLabel);
    v("progressBar", progressBar);
    v("researchButton", researchButton);
    v("forceButton", forceButton);
    v("completedLabel", completedLabel);
}

void ResearchAreaCard::Inject(engine::Container& container) {
    time = container.TryResolve<TimeController>();
    units = container.TryResolve<UnitsController>();
    researches = container.TryResolve<ResearchesController>();
    researchesInfo = container.TryResolve<ResearchesInfo>();
    modulesInfo = container.TryResolve<ModulesInfo>();
    researchInfo = container.TryResolve<ModuleResearchInfo>();
    // The scope's life tells Follow and Forget whether the time controller may still be used, as
    // the card can be destroyed after that scope.
    timeLife = container.Life();
    // Start checks the record filled here; if the lookup leaves it empty, the card is not set up.
    if (researchInfo && researchesInfo) researchesInfo->TryGet(researchInfo->Id(), record);
}

void ResearchAreaCard::Start() {
    if (!researchInfo || !record || !researches) return;
    if (UiLocalizeText* widget = titleLabel.Get(); widget && widget->Get())
        widget->Get()->SetID(researchInfo->LocalizationId());
    // An empty preview name keeps the sprite set in the template.
    if (engine::UiImage* image = preview.Get(); image && !researchInfo->Preview().empty())
        image->SetSprite(researchInfo->Preview());
    if (UiLocalizeText* widget = researchTimeLabel.Get(); widget && widget->Get())
        widget->Get()->SetArgument(0, engine::FormatArg(researchInfo->Duration()));
    if (UiButtonPlus* button = researchButton.Get(); button && button->Get()) {
        subscriptions.push_back(button->Get()->OnClick.Connect([this] { StartResearch(); }));
        // The count is optional. Without it there is nothing to subscribe to, and
        // UpdateInteractable keeps the button disabled.
        if (units && researchesInfo &&
            units->TryGetCountPersistent(researchesInfo->UnitsGroup(), researchersCount) &&
            researchersCount) {
            subscriptions.push_back(researchersCount->OnChanged().Subscribe(
                Listener<const double&>(ListenerKey::Of<&ResearchAreaCard::UpdateInteractable>(this), Life(),
                                        [this](const double&) { UpdateInteractable(); })));
        }
        // Any research starting or finishing matters, not just this one, because a single active
        // research blocks the start button on this card too.
        for (Event<const IResearchInfo&>* event :
             {&researches->OnResearchStarted(), &researches->OnResearchFinished()}) {
            subscriptions.push_back(event->Subscribe(Listener<const IResearchInfo&>(
                ListenerKey::Of<&ResearchAreaCard::UpdateInteractable>(this), Life(),
                [this](const IResearchInfo&) { UpdateInteractable(); })));
        }
        UpdateInteractable();
    }
    if (TradeButton* force = TradeOf(forceButton)) {
        // The full price must be read before Follow: ShowProgress replaces the button's money with
        // the reduced price, and reading it afterwards would take the reduction as the base. A
        // button without money counts as 0.
        priceHard =
            ResearchFormat::FullSkipPrice(force->Money() ? force->Money()->Amount() : 0, Object().Name());
        subscriptions.push_back(force->OnTraded().Subscribe(
            Listener<const IMoney*, bool>(ListenerKey::Of<&ResearchAreaCard::Skipped>(this), Life(),
                                          [this](const IMoney*, bool success) { Skipped(success); })));
    }
    CreateTeasers();
    // A research begun before this card appeared is picked up at its running timer.
    if (researches->IsResearching(researchInfo->Id())) Follow();
    UpdateView();
}

void ResearchAreaCard::OnDestroy() {
    // The timer listeners are not among the subscriptions, so they have to be removed separately.
    Forget();
    subscriptions.clear();
}

// Relies on Start having checked researchInfo. Null modules are skipped, and so are copies without
// a text widget.
void ResearchAreaCard::CreateTeasers() {
    engine::UiElement* place = teasersPlace.Get();
    if (!place || !teaserTemplate) return;
    for (const ModuleId* module : researchInfo->TeaserModules()) {
        if (!module) continue;
        engine::SceneObject* copy = teaserTemplate->Instantiate(GetWorld(), &place->Object());
        UiLocalizeText* widget = copy ? copy->GetComponent<UiLocalizeText>() : nullptr;
        if (!widget || !widget->Get()) continue;
        std::shared_ptr<ModuleInfo> info;
        if (modulesInfo && modulesInfo->TryGet(researchInfo->LocationId(), module, 0, info) && info) {
            // The text joins a sprite tag for the module's icon with the name's localization id in
            // braces. A module without a record falls back to the localization id made from its
            // own id.
            widget->Get()->SetID("<sprite name=" + info->Icon() + "> {" + info->LocalizationNameId() + "}");
        } else {
            widget->Get()->SetID(module->ToLocalizationId());
        }
    }
}

void ResearchAreaCard::UpdateInteractable() {
    UiButtonPlus* button = researchButton.Get();
    if (!button || !button->Get()) return;
    // Without a count of researchers there is nobody to start with.
    const bool staffed = researchersCount && researchersCount->Value() > 0;
    // Two researchers and no active research enable the button; two researchers with one research
    // running, whichever it is, do not.
    button->Get()->interactable = staffed && researches->ActiveResearches().empty();
}

// Three states come out of the two flags. Idle shows the start button, duration, lock and
// description; running shows the skip button, progress and lock; researched shows the completed
// label and description, with the preview in colour. Needs the researches and researchInfo that
// Start has checked.
void ResearchAreaCard::UpdateView() {
    const bool researched = researches->IsResearched(researchInfo->Id());
    const bool running = researches->IsResearching(researchInfo->Id());
    if (engine::UiImageEffect* effect = previewEffect.Get())
        effect->SetMode(researched ? engine::ImageEffect::Mode::None : engine::ImageEffect::Mode::Grayscale);
    SetActive(completedLabel, researched);
    if (UiButtonPlus* button = researchButton.Get()) button->Object().SetActive(!researched && !running);
    SetActive(researchTimeBlock, !researched && !running);
    if (UiTradeButton* force = forceButton.Get()) force->Object().SetActive(running);
    SetActive(progressBlock, running && !researched);
    SetActive(lockLabel, !researched);
    SetActive(descriptionLabel, !running);
}

void ResearchAreaCard::StartResearch() {
    // The controller goes first, because UpdateView asks it whether the research is running.
    researches->Start(record);
    UpdateView();
    Follow();
}

void ResearchAreaCard::Follow() {
    // The flag keeps a second call from adding another pair of listeners, for instance when the
    // card is already following the timer.
    if (following || !time || !timeLife.IsAlive()) return;
    following = true;
    // Forget builds the same name and uses the same two keys; if one side changes, the listeners
    // are no longer found.
    const std::string timer = researchInfo->Id()->Name();
    time->ListenTimerRemain(
        timer,
        TimeController::RemainReaction(ListenerKey::Of<&ResearchAreaCard::ShowProgress>(this), Life(),
                                       [this](engine::TimeSpan left) { ShowProgress(left); }),
        true);
    time->ListenTimerExpire(timer,
                            TimeController::Reaction(ListenerKey::Of<&ResearchAreaCard::Finished>(this),
                                                     Life(), [this] { Finished(); }),
                            true);
}

// Undoes Follow and may be called at any time, since it does nothing unless the card is following.
// Finished and OnDestroy both use it.
void ResearchAreaCard::Forget() {
    if (!following) return;
    // Cleared even when the time controller is gone, as there is then nothing left to detach from.
    following = false;
    if (!time || !timeLife.IsAlive()) return;
    const std::string timer = researchInfo->Id()->Name();
    time->ForgetTimerRemain(timer, ListenerKey::Of<&ResearchAreaCard::ShowProgress>(this));
    time->ForgetTimerExpire(timer, ListenerKey::Of<&ResearchAreaCard::Finished>(this));
}

void ResearchAreaCard::ShowProgress(engine::TimeSpan remaining) {
    const double full = researchInfo->Duration().TotalSeconds();
    // The share is what is left, not what is done: 50 of 200 seconds remaining give 0.25, so the
    // bar stands at 0.75. A duration of zero gives 0 and a full bar.
    const double share = full > 0 ? remaining.TotalSeconds() / full : 0.0;
    ClinicTexts::Write(progressLabel.Get(), ResearchFormat::Remaining(remaining));
    if (UiSlider* widget = progressBar.Get(); widget && widget->Get())
        widget->Get()->SetValue(static_cast<float>(1 - share));
    if (TradeButton* force = TradeOf(forceButton))
        force->SetMoney(std::make_unique<MoneyHard>(ResearchFormat::SkipPrice(share, priceHard)));
}

void ResearchAreaCard::Finished() {
    // Detaches first, which also clears the flag, so that a later Follow could attach again.
    Forget();
    UpdateView();
}

void ResearchAreaCard::Skipped(bool success) {
    // The research may have ended by the time the trade reports back, so its state is asked again
    // before forcing it. A failed trade changes nothing.
    if (success && researches->IsResearching(researchInfo->Id())) researches->Force(record);
}

}  // namespace bw
