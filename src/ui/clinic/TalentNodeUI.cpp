/*
 * Draws one talent of a tree and turns trades on the tree's shared buttons into research.
 * UpdateState is the centre: selection, research events and balance changes lead to it, and it
 * rereads level, price and availability from the controllers before choosing a look. Timer
 * callbacks go a separate way, through ShowProgress and CheckProgress, using the step length that
 * UpdateState stored. Many nodes can hold the same TalentTreeShared, so trade handlers first check
 * whether the trade concerns their own talent. Inject must come before Start, which does nothing
 * without its research services.
 */
#include "ui/clinic/TalentNodeUI.h"

#include <cctype>
#include <cmath>

#include "core/time/TimeController.h"
#include "core/trade/MoneyHard.h"
#include "core/trade/TradeButton.h"
#include "core/trade/TradeController.h"
#include "data/economy/Bonus.h"
#include "data/economy/Bonuses.h"
#include "data/params/MoneyParam.h"
#include "data/params/ParamEffect.h"
#include "data/params/ParamIds.h"
#include "data/params/ParamInfo.h"
#include "data/params/ParamsInfo.h"
#include "data/research/ResearchId.h"
#include "data/research/ResearchIds.h"
#include "data/research/TalentResearchInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/render/ColorField.h"
#include "engine/text/CompositeFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "framework/localization/Localizator.h"
#include "logic/analytics/IAnalyticsController.h"
#include "logic/research/ResearchesController.h"
#include "ui/clinic/ClinicTexts.h"
#include "ui/clinic/ResearchFormat.h"
#include "ui/controls/ButtonPlus.h"
#include "ui/controls/ControlWidgets.h"

namespace bw {

namespace {

// Ids are compared by address. The result points into the given vector, so it is good only as long
// as that vector is; null means no effect on the parameter.
const ParamEffect* FirstOn(const std::vector<ParamEffect>& effects, const ParamId* param) {
    for (const ParamEffect& effect : effects) {
        if (effect.ParamId() == param) return &effect;
    }
    return nullptr;
}

// Looks at the grade's first after-effect alone and formats it with a bare "{0}", so that
// BonusValue gets the value's text. An empty list or a null first entry counts as 0.
int FirstBonusValue(const TalentGrade& grade) {
    const Bonus* bonus = grade.afterEffects.empty() ? nullptr : grade.afterEffects.front();
    return bonus ? TalentNodeUI::BonusValue(bonus->Format(std::string_view("{0}"), std::string_view())) : 0;
}

void SetActive(engine::SceneObject* object, bool value) {
    if (object) object->SetActive(value);
}

}  // namespace

// Defined here because the header only forward-declares MoneyParam, and destroying the unique_ptr
// to it needs the full type.
TalentNodeUI::TalentNodeUI() = default;
TalentNodeUI::~TalentNodeUI() = default;

void TalentNodeUI::Fields(engine::FieldVisitor& v) {
    v("icon", icon);
    v("outlineSelectable", outlineSelectable);
    v("background", background);
    v("level", level);
    v("researchFill", researchFill);
    v("levelFill", levelFill);
    v("iconEffect", iconEffect);
    v("notification", notification);
    v("researchProgress", researchProgress);
    v("nodeButton", nodeButton);
    v("researchParam", researchParam);
    v("available", available);
    v("unavailable", unavailable);
    v("availablePressed", availablePressed);
    v("unavailablePressed", unavailablePressed);
    v("availableNotification", availableNotification);
    v("availablePressedNotification", availablePressedNotification);
    v("researching", researching);
    v("researchingPressed", researchingPressed);
}

void TalentNodeUI::Inject(engine::Container& container) {
    researches = container.TryResolve<ResearchesController>();
    time = container.TryResolve<TimeController>();
    trade = container.TryResolve<TradeController>();
    paramsInfo = container.TryResolve<ParamsInfo>();
    analytics = container.TryResolve<IAnalyticsController>();
    researchInfo = container.TryResolve<TalentResearchInfo>();
    shared = container.TryResolve<TalentTreeShared>();
    // Kept so that Unsubscribe can tell whether the controllers behind the raw pointers still
    // exist.
    servicesLife = container.Life();
    // Has to follow the lookups above, as it needs both the controller and the talent's id. Start
    // gives up if no record was found.
    if (researches && researchInfo) researches->TryGetResearchInfo(researchInfo->Id(), record);
}

// Sign and percent mark are dropped, so "-25%" gives 25.
int TalentNodeUI::BonusValue(const std::string& text) {
    std::string digits;
    for (char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    }
    // Nine digits, at most 999999999, fit a 32-bit int; a longer run could make std::stoi throw,
    // so it yields 0 instead.
    if (digits.empty() || digits.size() > 9) return 0;
    return std::stoi(digits);
}

void TalentNodeUI::Start() {
    if (!researches || !researchInfo || !record || !shared) return;
    if (engine::UiImage* image = icon.Get(); image && !researchInfo->Icon().empty())
        image->SetSprite(researchInfo->Icon());
    if (shared->forceButton) {
        // The full skip price comes from the money the button holds now. It is read before the
        // timer is followed, because ShowProgress replaces that money with a partial price.
        const IMoney* authored = shared->forceButton->Money();
        priceHard = ResearchFormat::FullSkipPrice(authored ? authored->Amount() : 0, Object().Name());
    }
    // Despite the name, these ids act as prerequisites: IsAvailable wants each of them researched.
    // Ids the controller doesn't know are left out, so they cannot lock the talent.
    for (const ResearchId* id : researchInfo->Dependents()) {
        ResearchesController::Record dependent;
        if (researches->TryGetResearchInfo(id, dependent)) dependents.push_back(id);
    }
    // Adds up the after-effects of all grades, not just the first of each; UpdateState shows the
    // sum once the talent is fully researched.
    for (const TalentGrade& grade : researchInfo->Grades()) {
        for (const Bonus* bonus : grade.afterEffects) {
            if (bonus)
                bonusTotalValue += BonusValue(bonus->Format(std::string_view("{0}"), std::string_view()));
        }
    }
    // Draws the node for the first time, so the prerequisites and the bonus total above must be
    // ready.
    UpdatePressed(shared->defaultPressed);
    if (UiButtonPlus* button = nodeButton.Get(); button && button->Get()) {
        // A tap only reports the id; the node becomes selected when UpdatePressed is called with
        // it.
        buttonSubscriptions.push_back(button->Get()->OnPressed().Subscribe(
            Listener<>(ListenerKey::Of<&TalentNodeUI::UpdatePressed>(this), Life(),
                       [this] { onPressed.Raise(researchInfo->Id()); })));
    }
    if (shared->buyButton) {
        buttonSubscriptions.push_back(shared->buyButton->OnTraded().Subscribe(Listener<const IMoney*, bool>(
            ListenerKey::Of<&TalentNodeUI::Bought>(this), Life(),
            [this](const IMoney* price, bool success) { Bought(price, success); })));
    }
    if (shared->forceButton) {
        buttonSubscriptions.push_back(shared->forceButton->OnTraded().Subscribe(
            Listener<const IMoney*, bool>(ListenerKey::Of<&TalentNodeUI::Skipped>(this), Life(),
                                          [this](const IMoney*, bool success) { Skipped(success); })));
    }
    subscribed = true;
    // Any research starting or finishing redraws the node, since another talent can occupy its
    // group or complete its prerequisites.
    for (Event<const IResearchInfo&>* event :
         {&researches->OnResearchStarted(), &researches->OnResearchFinished()}) {
        subscriptions.push_back(event->Subscribe(
            Listener<const IResearchInfo&>(ListenerKey::Of<&TalentNodeUI::UpdateState>(this), Life(),
                                           [this](const IResearchInfo&) { UpdateState(); })));
    }
    if (trade) {
        trade->ListenChanged(MoneyParam::CurrencyName,
                             Listener<>(ListenerKey::Of<&TalentNodeUI::Affordability>(this), Life(),
                                        [this] { Affordability(); }));
    }
    // The timer goes by the research id's name. A finished talent has no step left to follow, and
    // listensTimer records whether there is anything to undo later.
    if (time && !researches->IsResearched(researchInfo->Id())) {
        listensTimer = true;
        const std::string timer = researchInfo->Id()->Name();
        time->ListenTimerRemain(
            timer,
            TimeController::RemainReaction(ListenerKey::Of<&TalentNodeUI::ShowProgress>(this), Life(),
                                           [this](engine::TimeSpan left) { ShowProgress(left); }),
            false);
        time->ListenTimerStart(timer,
                               TimeController::Reaction(ListenerKey::Of<&TalentNodeUI::CheckProgress>(this),
                                                        Life(), [this] { CheckProgress(); }),
                               false, true);
        time->ListenTimerExpire(timer,
                                TimeController::Reaction(ListenerKey::Of<&TalentNodeUI::CheckProgress>(this),
                                                         Life(), [this] { CheckProgress(); }),
                                false);
    }
}

void TalentNodeUI::OnDestroy() {
    Unsubscribe();
    buttonSubscriptions.clear();
}

// May be called more than once: the subscribed flag lets the controllers be told only the first
// time. The button subscriptions are left for OnDestroy.
void TalentNodeUI::Unsubscribe() {
    subscriptions.clear();
    if (!subscribed) return;
    subscribed = false;
    // The raw trade and time pointers must not be touched once the container's lifetime has ended.
    if (!servicesLife.IsAlive()) return;
    if (trade) {
        // This listener carries the same key as the one registered in Start; its lifetime and
        // callback are empty.
        trade->ForgetChanged(MoneyParam::CurrencyName,
                             Listener<>(ListenerKey::Of<&TalentNodeUI::Affordability>(this), {}, [] {}));
    }
    if (listensTimer && time) {
        listensTimer = false;
        const std::string timer = researchInfo->Id()->Name();
        time->ForgetTimerRemain(timer, ListenerKey::Of<&TalentNodeUI::ShowProgress>(this));
        time->ForgetTimerStart(timer, ListenerKey::Of<&TalentNodeUI::CheckProgress>(this));
        time->ForgetTimerExpire(timer, ListenerKey::Of<&TalentNodeUI::CheckProgress>(this));
    }
}

void TalentNodeUI::UpdatePressed(const ResearchId* id) {
    isPressed = researchInfo && id == researchInfo->Id();
    UpdateState();
}

// A talent without prerequisites is available at once, as the loop has nothing to reject.
bool TalentNodeUI::IsAvailable() {
    for (const ResearchId* id : dependents) {
        if (!researches->IsResearched(id)) return false;
    }
    return true;
}

void TalentNodeUI::UpdateState() {
    if (!researches || !researchInfo || !shared) return;
    const ResearchId* id = researchInfo->Id();
    const bool researched = researches->IsResearched(id);
    const bool groupBusy = researches->IsResearching(researchInfo->Group());
    const bool isAvailable = IsAvailable();
    const int grades = static_cast<int>(researchInfo->Grades().size());

    int32_t saved = 0;
    // No saved level counts as 0. At level 2 of 5 the text is "2/5" and the fill 0.4; a talent
    // without grades gets a fill of 0.
    currentLevel = researches->TryGetLevel(id, saved) ? saved : 0;
    const std::string levelText = std::to_string(currentLevel) + "/" + std::to_string(grades);
    const float fill = grades > 0 ? static_cast<float>(currentLevel) / static_cast<float>(grades) : 0.0f;
    ClinicTexts::Write(level.Get(), levelText);
    if (engine::UiImage* widget = levelFill.Get(); widget && widget->Get()) widget->Get()->fillAmount = fill;

    // The grade at the current level supplies the price and length of the step that starts from
    // it.
    const TalentGrade& grade = researchInfo->GetGrade(currentLevel);
    const ParamEffect* price = FirstOn(grade.gradingEffects, ParamIds::MoneySoft());
    const ParamEffect* before = FirstOn(grade.beforeEffects, researchParam);
    // ShowProgress divides by this length. An effect on researchParam takes precedence over the
    // duration in the research info.
    stepSeconds = before ? before->Value() : researchInfo->GetDuration(currentLevel).TotalSeconds();
    // The sign is dropped, so an effect of -500 becomes a price of 500; with no soft-money effect
    // the price is 0.
    money = std::make_unique<MoneyParam>(price ? price->ParamId() : ParamIds::MoneySoft(),
                                         price ? std::abs(price->Value()) : 0.0);

    // The bonus of grade L now (none at level 0), and that of grade L + 1 next.
    const int current = currentLevel == 0 ? 0 : FirstBonusValue(grade);
    const int next = FirstBonusValue(researchInfo->GetGrade(currentLevel + 1));
    std::string paramText;
    if (researched) {
        paramText = Localizator::Get("total_value") + ": " +
                    engine::CompositeFormat::FormatInvariant("<color=#25CE69>{0}%", bonusTotalValue);
    } else {
        paramText = Localizator::Get("current_value") + ": " +
                    engine::CompositeFormat::FormatInvariant(
                        "{0}% <sprite name=arrow_right> <color=#25CE69>{1}%", current, next);
    }

    // The first match wins: locked, then running, then affordable, then plain. A locked talent
    // never shows the notification however large the balance, and a finished one keeps the plain
    // look.
    const TalentState* normal = &available;
    const TalentState* pressed = &availablePressed;
    if (!isAvailable) {
        normal = &unavailable;
        pressed = &unavailablePressed;
    } else if (researches->IsResearching(id)) {
        normal = &researching;
        pressed = &researchingPressed;
    } else if (!researched && trade && trade->CanPay(money.get())) {
        normal = &availableNotification;
        pressed = &availablePressedNotification;
    }

    // Only the selected node fills in the shared widgets here; otherwise each redraw of another
    // node would overwrite the panel.
    if (isPressed) {
        if (shared->description) {
            engine::UiImage* image = icon.Get();
            const engine::Image* sprite = image ? image->Get() : nullptr;
            shared->description->SetInfo(sprite ? &sprite->sprite : nullptr, id, paramText, levelText,
                                         pressed->lockEffect, fill);
        }
        const ParamInfo* param = nullptr;
        if (shared->talentTime && before && paramsInfo && paramsInfo->TryGet(before->ParamId(), param) &&
            param)
            shared->talentTime->SetInfo(param->FormatValue(before->Value(), false));
        // The button takes ownership of its price, so it gets a copy and money stays with the
        // node.
        if (shared->buyButton) shared->buyButton->SetMoney(std::make_unique<MoneyParam>(*money));
        // One of the four is on at a time. A busy group shows only the skip button, even if the
        // running talent is another one of that group; otherwise it is the max label, the label
        // for missing prerequisites or the buy button.
        SetActive(shared->maxLabel, researched && !groupBusy);
        SetActive(shared->previousLabel, !researched && !groupBusy && !isAvailable);
        const bool buyable = isAvailable && !researched && !groupBusy;
        SetActive(shared->buyObject, buyable);
        if (shared->talentTime) SetActive(&shared->talentTime->Object(), buyable);
        SetActive(shared->forceObject, groupBusy);
    }
    Apply(isPressed ? *pressed : *normal);
}

// Any part may be missing from the layout and is then passed over.
void TalentNodeUI::Apply(const TalentState& state) {
    if (engine::UiImageEffect* effect = iconEffect.Get()) effect->SetMode(state.lockEffect);
    if (engine::UiImage* widget = outlineSelectable.Get(); widget && widget->Get())
        widget->Get()->color = state.outlineSelectableColor;
    if (engine::UiImage* widget = background.Get(); widget && widget->Get())
        widget->Get()->color = state.backgroundColor;
    SetActive(notification.Get(), state.isNotification);
    SetActive(researchProgress.Get(), state.isProgress);
}

void TalentNodeUI::Affordability() {
    // A locked look doesn't depend on the balance, so a redraw would change nothing.
    if (IsAvailable()) UpdateState();
}

void TalentNodeUI::Bought(const IMoney* price, bool success) {
    // The buy button is shared, so its trades reach every subscribed node; only the selected one
    // may start its research.
    if (!success || !isPressed) return;
    if (analytics) {
        analytics->LogEventFirebase("Research_Talent_Start",
                                    {{"ID", JsonValue(researchInfo->Id()->Name())},
                                     {"Price", JsonValue(price ? price->Amount() : 0.0)}});
    }
    // currentLevel is the level from the last UpdateState, the same one the price on the button
    // was taken from.
    researches->Start(record, researchInfo->GetDuration(currentLevel));
}

void TalentNodeUI::Skipped(bool success) {
    // Tests for the running talent, not the selected one: the skip button also shows while another
    // talent of the group is selected.
    if (success && researches->IsResearching(researchInfo->Id())) researches->Force(record);
}

void TalentNodeUI::ShowProgress(engine::TimeSpan remaining) {
    // The ratio is the part still to go: 50 of 200 seconds left gives 0.25, a ring filled to 0.75
    // and a skip price worked out for that quarter. A step of zero length counts as finished.
    const double ratio = stepSeconds > 0 ? remaining.TotalSeconds() / stepSeconds : 0.0;
    if (shared->description) {
        shared->description->UpdateProgress(remaining, ratio);
        shared->description->SetSliderText(researchInfo->Id()->ToLocalizationId());
    }
    if (engine::UiImage* widget = researchFill.Get(); widget && widget->Get())
        widget->Get()->fillAmount = static_cast<float>(1 - ratio);
    if (shared->forceButton)
        shared->forceButton->SetMoney(
            std::make_unique<MoneyHard>(ResearchFormat::SkipPrice(ratio, priceHard)));
}

// Runs when the timer starts and when it expires. The panel's progress is on only while this
// talent is being researched and its timer has time left; a timer that can't be found turns it
// off.
void TalentNodeUI::CheckProgress() {
    engine::TimeSpan remaining;
    const std::string timer = researchInfo->Id()->Name();
    if (researches->IsResearching(researchInfo->Id()) && time && time->TryGetTimer(timer, remaining)) {
        ShowProgress(remaining);
        if (shared->description) shared->description->SetActiveProgress(remaining.TotalSeconds() > 0);
    } else if (shared->description) {
        shared->description->SetActiveProgress(false);
    }
}

}  // namespace bw
