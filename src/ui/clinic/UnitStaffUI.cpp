/*
 * Fills one staff card from the injected kind record and keeps it in step with the live units.
 * Inject has to run first, because Start gives up without the units controller and the record.
 * Start sets the fixed texts and pictures once, subscribes to what can change, and then leaves the
 * redraw to UpdateUI, which recounts the units and hands that one count to the salary, fire button
 * and panel steps. A completed hire or a dismissal only changes the units controller; the card
 * redraws when the controller's added and removed events come back through CheckNewUnit.
 */
#include "ui/clinic/UnitStaffUI.h"

#include <cmath>
#include <memory>

#include "core/trade/IMoney.h"
#include "core/trade/MoneyFree.h"
#include "data/params/IParam.h"
#include "data/params/MoneyParam.h"
#include "data/params/ParamIds.h"
#include "data/params/ParamsInfo.h"
#include "data/research/ResearchesInfo.h"
#include "data/units/UnitInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/VectorField.h"
#include "engine/render/ColorField.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiImage.h"
#include "logic/research/ResearchesController.h"
#include "logic/units/UnitController.h"
#include "logic/units/UnitsController.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/widgets/UiLocalizeText.h"
#include "ui/widgets/UiTradeButton.h"

namespace bw {

namespace {

// Folds two possible gaps, an unset handle and a widget without its text, into one null, so
// callers need a single test before they write.
LocalizeText* Label(const engine::Handle<UiLocalizeText>& handle) {
    UiLocalizeText* widget = handle.Get();
    return widget ? widget->Get() : nullptr;
}

void SetGraphicColor(const engine::Handle<engine::UiElement>& handle, const engine::Color& color) {
    engine::UiElement* element = handle.Get();
    if (auto* graphic = element ? element->Node().GetComponent<engine::Graphic>() : nullptr)
        graphic->color = color;
}

void SetShown(engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

UnitStaffUI::UnitStaffUI() = default;
UnitStaffUI::~UnitStaffUI() = default;

void UnitStaffUI::Fields(engine::FieldVisitor& v) {
    v("icon", icon);
    v("avatar", avatar);
    v("titleLabel", titleLabel);
    v("descriptionLabel", descriptionLabel);
    v("countLabel", countLabel);
    v("salaryLabel", salaryLabel);
    v("salaryTotalLabel", salaryTotalLabel);
    v("panel", panel);
    v("panelEmptyColor", panelEmptyColor);
    v("panelNormalColor", panelNormalColor);
    v("panelForegrounds", panelForegrounds);
    v("panelEmptyForegroundColor", panelEmptyForegroundColor);
    v("panelNormalForegroundColor", panelNormalForegroundColor);
    v("fullWarning", fullWarning);
    v("emptyWarnings", emptyWarnings);
    v("fireLocker", fireLocker);
    v("fireLockerLabel", fireLockerLabel);
    v("hireButton", hireButton);
    v("fireButton", fireButton);
}

void UnitStaffUI::Inject(engine::Container& container) {
    units = &container.Resolve<UnitsController>();
    info = &container.Resolve<UnitInfo>();
    // These three may stay null. Without the params info no salary is worked out and the hire
    // price is built from the parameter id alone; without the researches info no card counts as a
    // researchers' card.
    paramsInfo = container.TryResolve<ParamsInfo>();
    researches = container.TryResolve<ResearchesController>();
    researchesInfo = container.TryResolve<ResearchesInfo>();
}

void UnitStaffUI::Start() {
    if (!units || !info) return;
    ShowKind();
    // When the group has no capacity parameter, the pointer stays null and UpdateUI falls back to
    // the record's own maximum.
    if (units->TryGetCapacity(info->Group(), unitCapacity, false)) {
        subscriptions.push_back(unitCapacity->OnChanged().Subscribe(Listener<const double&>(
            ListenerKey::Of<&UnitStaffUI::UpdateUI>(this), Life(), [this](const double&) { UpdateUI(); })));
    }
    // Both events report units of every kind, so they go through CheckNewUnit, which drops those
    // of other kinds.
    for (Event<UnitController*>* event : {&units->OnUnitAdded, &units->OnUnitRemoved}) {
        subscriptions.push_back(event->Subscribe(
            Listener<UnitController*>(ListenerKey::Of<&UnitStaffUI::CheckNewUnit>(this), Life(),
                                      [this](UnitController* unit) { CheckNewUnit(unit); })));
    }
    if (UiTradeButton* widget = hireButton.Get(); widget && widget->Get()) {
        // The copy has to be taken before the first UpdateUI below, which may replace the button's
        // money with a quota's free price or the kind's own price.
        if (const IMoney* price = widget->Get()->Money()) templatePrice = price->Clone();
        subscriptions.push_back(widget->Get()->OnTraded().Subscribe(Listener<const IMoney*, bool>(
            ListenerKey::Of<&UnitStaffUI::OnHireTraded>(this), Life(),
            [this](const IMoney* price, bool success) { OnHireTraded(price, success); })));
    }
    if (UiButtonPlus* widget = fireButton.Get(); widget && widget->Get())
        subscriptions.push_back(widget->Get()->OnClick.Connect([this] { RemoveUnit(); }));
    // Only this card's fire button depends on a running research, so other cards don't listen for
    // one.
    if (IsResearchersCard() && researches) {
        for (Event<const IResearchInfo&>* event :
             {&researches->OnResearchStarted(), &researches->OnResearchFinished()}) {
            subscriptions.push_back(event->Subscribe(
                Listener<const IResearchInfo&>(ListenerKey::Of<&UnitStaffUI::UpdateUI>(this), Life(),
                                               [this](const IResearchInfo&) { UpdateUI(); })));
        }
    }
    UpdateUI();
}

void UnitStaffUI::OnDestroy() {
    subscriptions.clear();
}

void UnitStaffUI::ShowKind() {
    if (engine::UiImage* image = icon.Get()) {
        image->SetSprite(info->Icon());
        if (engine::Graphic* graphic = image->Get()) graphic->color = info->IconColor();
    }
    if (engine::UiImage* image = avatar.Get()) image->SetSprite(info->Avatar());
    if (LocalizeText* title = Label(titleLabel)) title->SetID(info->Id()->ToLocalizationId());
    if (LocalizeText* description = Label(descriptionLabel))
        description->SetID(info->Id()->ToLocalizationDescriptionId());
}

void UnitStaffUI::CheckNewUnit(UnitController* unit) {
    if (unit && unit->Record().Id() == info->Id()) UpdateUI();
}

void UnitStaffUI::OnHireTraded(const IMoney* price, bool success) {
    // Both tests are needed: a template price may itself be free with no quota behind it, and such
    // a hire must not use a quota up.
    if (showsQuota && dynamic_cast<const MoneyFree*>(price)) {
        // The free price stands for a quota, taken whatever the trade's outcome; another card of the group
        // may have taken it first, and then this hire is not free.
        const bool taken = units->TakeQuota(info->Group());
        // With one quota left and two cards of the group showing it, the first hire takes it. The
        // second finds none, adds no unit, and redraws so that its button gets a price again.
        if (!taken || !success) {
            UpdateUI();
            return;
        }
    }
    if (success) units->Add(info->Id(), true);
}

void UnitStaffUI::RemoveUnit() {
    units->Remove(info->Id());
}

int32_t UnitStaffUI::Count() const {
    return static_cast<int32_t>(units->Get(info->Id()).size());
}

// Takes the exact group only: a kind in a subgroup of the researchers' group does not count,
// unlike the `<=` test that picks the cards for the screen.
bool UnitStaffUI::IsResearchersCard() const {
    return researchesInfo && researchesInfo->UnitsGroup() && info->Group() == researchesInfo->UnitsGroup();
}

void UnitStaffUI::UpdateUI() {
    if (!units || !info) return;
    const int32_t count = Count();
    // A fractional capacity gives a place only once it is whole: 4.9 still allows 4 units.
    const auto capacity =
        static_cast<int32_t>(unitCapacity ? std::trunc(unitCapacity->Value()) : info->AmountMax());
    if (LocalizeText* label = Label(countLabel)) {
        label->SetArgument(0, engine::FormatArg(count));
        label->SetArgument(1, engine::FormatArg(capacity));
    }
    UpdateSalary(count);
    UpdateFireButton(count);
    for (const auto& warning : emptyWarnings) SetShown(warning.Get(), count == 0);
    UpdatePanel(count);
    UpdateHirePrice();
    // The hire button and the full warning exclude each other. At 3 of 3 the button goes and the
    // warning shows; with a capacity of 0 an empty card shows both the full and the empty
    // warnings.
    if (UiTradeButton* widget = hireButton.Get()) widget->Object().SetActive(count < capacity);
    SetShown(fullWarning.Get(), count >= capacity);
}

// The salary is found in three steps: the soft money's info, the parameter linked to it as its
// generator, and the kind's stay effect on that parameter. If one is missing, the labels and the
// total keep their last values.
void UnitStaffUI::UpdateSalary(int32_t count) {
    const ParamInfo* money = nullptr;
    const ParamId* generator = nullptr;
    const ParamEffect* salary = nullptr;
    if (!paramsInfo || !paramsInfo->TryGet(ParamIds::MoneySoft(), money) ||
        !money->TryGet(LinkedParamPurpose::Generator, generator) ||
        !info->StayEffects().TryGet(generator, salary))
        return;
    // Set even when the labels are missing, since the staff screen sums this value over its cards.
    // An effect of -5 with 3 units gives -15.
    salaryTotal.SetValue(salary->Value() * count);
    if (LocalizeText* label = Label(salaryLabel)) label->SetArgument(0, engine::FormatArg(salary->Value()));
    if (LocalizeText* label = Label(salaryTotalLabel))
        label->SetArgument(0, engine::FormatArg(salaryTotal.Value()));
}

void UnitStaffUI::UpdateFireButton(int32_t count) {
    engine::SceneObject* fire = fireButton.Get() ? &fireButton.Get()->Object() : nullptr;
    if (count <= 0) {
        SetShown(fire, false);
        return;
    }
    engine::SceneObject* locker = fireLocker.Get();
    // The lock needs both a locker object and a researchers' card; otherwise the button shows
    // whenever there is a unit to dismiss.
    if (!locker || !IsResearchersCard()) {
        SetShown(fire, true);
        return;
    }
    const bool researching = researches && !researches->ActiveResearches().empty();
    // Counts the whole group, not just this kind: with one unit in each of two researcher kinds
    // the count is 2 and dismissal is allowed even during a research; with 1 it is refused until
    // no research is active.
    const bool allowed = !(researching && units->GetCountAll(info->Group()) <= 1);
    SetShown(fire, allowed);
    SetShown(locker, !allowed);
    if (LocalizeText* label = Label(fireLockerLabel)) label->SetID(researchesInfo->ActiveLocalizationId());
}

void UnitStaffUI::UpdatePanel(int32_t count) {
    SetGraphicColor(panel, count > 0 ? panelNormalColor : panelEmptyColor);
    for (const auto& foreground : panelForegrounds)
        SetGraphicColor(foreground, count > 0 ? panelNormalForegroundColor : panelEmptyForegroundColor);
}

// The price comes from the first source that applies: a quota of the group, the kind's own enter
// effect on soft money, or the template's price.
void UnitStaffUI::UpdateHirePrice() {
    UiTradeButton* widget = hireButton.Get();
    TradeButton* button = widget ? widget->Get() : nullptr;
    if (!button) return;
    const ParamEffect* price = nullptr;
    // Kept for OnHireTraded, which must judge the trade by what the button showed, not by the
    // quotas at that later moment.
    showsQuota = units->Quotas().contains(info->Group());
    if (showsQuota) {
        button->SetMoney(std::make_unique<MoneyFree>());
    } else if (info->EnterEffects().TryGet(ParamIds::MoneySoft(), price)) {
        // The effect is a signed change to the money while a price is positive, so an effect of
        // -250 becomes a price of 250.
        const ParamInfo* money = nullptr;
        if (paramsInfo && paramsInfo->TryGet(ParamIds::MoneySoft(), money))
            button->SetMoney(std::make_unique<MoneyParam>(*money, std::abs(price->Value())));
        else
            button->SetMoney(std::make_unique<MoneyParam>(ParamIds::MoneySoft(), std::abs(price->Value())));
    } else if (templatePrice && dynamic_cast<const MoneyFree*>(button->Money())) {
        // Reached only while the button still carries a free price; any other price is left alone.
        // A fresh clone goes to the button so that the stored one can serve again after the next
        // quota.
        button->SetMoney(templatePrice->Clone());
    }
    // A button not yet enabled only keeps a new price; its label shows it at once all the same.
    button->RedrawLabel();
}

}  // namespace bw
