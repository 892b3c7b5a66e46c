/*
 * Builds the list of staff cards for the current location and keeps two summaries over them, the
 * staff count and the total salary. Start creates the cards first, because both summaries read
 * what CreateCards collects: the sum of maximums and the card list. After that the screen is
 * driven by events: the group's count parameter calls ShowCount, and each card's salary total
 * calls UpdateSalary. Highlight works on the same card list, so it finds nothing before the cards
 * exist.
 */
#include "ui/clinic/UnitsStaffModal.h"

#include <cmath>

#include "data/params/IParam.h"
#include "data/units/UnitInfo.h"
#include "data/units/UnitsGroup.h"
#include "data/units/UnitsInfo.h"
#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/World.h"
#include "engine/text/CompositeFormat.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiScrollRect.h"
#include "logic/locations/LocationController.h"
#include "logic/modules/ModuleController.h"
#include "ui/clinic/UnitStaffUI.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/modals/IModal.h"
#include "ui/params/ParamUI.h"
#include "ui/widgets/UiLocalizeText.h"
#include "ui/widgets/WidgetParts.h"

namespace bw {

namespace {

constexpr double HighlightDuration = 0.381966;

// One owned module of the home kind is enough. A record that names no home module gives false and
// so gets no card.
bool OwnsHome(LocationController& location, const UnitInfo& record) {
    const ModuleId* home = record.HomeModuleId();
    if (!home) return false;
    for (const ModuleController* module : location.Get(home)) {
        if (module && module->IsOwned()) return true;
    }
    return false;
}

}  // namespace

UnitsStaffModal::UnitsStaffModal() = default;
UnitsStaffModal::~UnitsStaffModal() = default;

void UnitsStaffModal::Fields(engine::FieldVisitor& v) {
    v("closeButton", closeButton);
    v("staffGroup", staffGroup);
    v("unitsScrollRect", unitsScrollRect);
    v("unitsPlace", unitsPlace);
    v("unitTemplate", unitTemplate);
    v("staffCountUI", staffCountUI);
    v("salaryLabel", salaryLabel);
}

void UnitsStaffModal::Inject(engine::Container& scope) {
    // Kept beyond injection because CreateCards derives a child scope from it for each card.
    container = &scope;
    location = &scope.Resolve<LocationController>();
    unitsInfo = &scope.Resolve<UnitsInfo>();
}

void UnitsStaffModal::Start() {
    // The close button hides the screen; the screen's own hide animation runs as for any screen.
    if (UiButtonPlus* close = closeButton.Get(); close && close->Get()) {
        subscriptions.push_back(close->Get()->OnClick.Connect([this] {
            if (auto* modal = Object().GetComponent<IModal>()) modal->Hide();
        }));
    }
    if (!location || !unitsInfo) return;
    const UnitsInfo::Records* records = nullptr;
    // CreateCards repeats this lookup and dereferences the result unchecked, so it relies on this
    // test having passed.
    if (!unitsInfo->TryGet(location->Id(), records) || !records) return;
    CreateCards();
    IParam* count = nullptr;
    const ParamId* countId = staffGroup ? staffGroup->CountParamId() : nullptr;
    if (countId && location->RootModule().TryGetParam(countId, count)) {
        subscriptions.push_back(count->OnChanged().Subscribe(
            Listener<const double&>(ListenerKey::Of<&UnitsStaffModal::ShowCount>(this), Life(),
                                    [this](const double& v) { ShowCount(v); })));
        // The subscription reports later changes only, so the present value is shown by hand. This
        // must follow CreateCards, or the maximum would still read 0.
        ShowCount(count->Value());
    }
    UpdateSalary();
}

void UnitsStaffModal::OnDestroy() {
    // A scroll still under way is stopped first, as its setter writes to the scroll rect.
    if (scroll && scroll->IsActive()) scroll->Kill();
    subscriptions.clear();
    unitUIs.clear();
    cardScopes.clear();
}

void UnitsStaffModal::CreateCards() {
    const UnitsInfo::Records* records = nullptr;
    unitsInfo->TryGet(location->Id(), records);
    engine::UiElement* place = unitsPlace.Get();
    if (!place || !unitTemplate || !container) return;
    for (const std::shared_ptr<UnitInfo>& record : *records) {
        if (!record || record->AmountMax() < 1) continue;
        // `<=` accepts the staff group itself and its subgroups. Without a staff group no record
        // passes and the list stays empty.
        if (!staffGroup || !record->Group() || !(*record->Group() <= *staffGroup)) continue;
        if (!OwnsHome(*location, *record)) continue;
        // The child scope adds just this record, so the card's Resolve for a UnitInfo yields its
        // own kind.
        auto scope = container->CreateChild(
            record->Id()->Name(),
            [&record](engine::ContainerBuilder& builder) { builder.RegisterInstance(*record); });
        engine::SceneObject* copy = unitTemplate->Instantiate(GetWorld(), &place->Object());
        if (!copy) return;
        try {
            scope->InjectObject(*copy);
        } catch (...) {
            // A failed injection is logged and the card stays in the list. Its record may then be
            // null, which is why Highlight checks Info() before using it.
            engine::Log::Exception(std::current_exception(), Object().Name());
        }
        auto* card = copy->GetComponent<UnitStaffUI>();
        if (!card) {
            engine::Log::Error("The staff card's template carries no UnitStaffUI", Object().Name());
            // The same template serves each record, so further copies would lack the component
            // too: the stray copy is removed and the loop ends.
            GetWorld().Destroy(*copy);
            return;
        }
        subscriptions.push_back(card->SalaryTotal().OnChanged().Subscribe(
            Listener<const double&>(ListenerKey::Of<&UnitsStaffModal::UpdateSalary>(this), Life(),
                                    [this](const double&) { UpdateSalary(); })));
        unitUIs.push_back(card);
        cardScopes.push_back(std::move(scope));
        // Only kinds that got a card add to the maximum: cards for 3 and 5 units give 8.
        unitsCountMax += record->AmountMax();
    }
}

void UnitsStaffModal::ShowCount(double count) {
    ParamUI* line = staffCountUI.Get();
    if (!line || !staffGroup) return;
    // F0 prints the count without decimals: 3.0 with a maximum of 8 reads "3/8".
    line->Show(staffGroup->CountParamId(),
               engine::CompositeFormat::FormatInvariant("{0:F0}/{1}", count, unitsCountMax));
}

void UnitsStaffModal::UpdateSalary() {
    UiLocalizeText* widget = salaryLabel.Get();
    LocalizeText* label = widget ? widget->Get() : nullptr;
    if (!label) return;
    double total = 0;
    for (UnitStaffUI* card : unitUIs) total += card->SalaryTotal().Value();
    // The sign is dropped after summing, so cards of -15 and -30 show 45.
    label->SetArgument(0, engine::FormatArg(std::abs(total)));
}

void UnitsStaffModal::Highlight(const UnitId* unitId) {
    for (size_t i = 0; i < unitUIs.size(); ++i) {
        // Ids are compared by address, so the caller must pass the same id object that the record
        // holds.
        if (unitUIs[i]->Info() == nullptr || unitUIs[i]->Info()->Id() != unitId) continue;
        // The first card maps to 1 and the last to 0: among 5 cards, index 1 gives 1 - 1/4 = 0.75.
        // A single card is handled apart, since the formula would divide by zero.
        const float target = unitUIs.size() == 1
                                 ? 1.0f
                                 : 1.0f - static_cast<float>(i) / static_cast<float>(unitUIs.size() - 1);
        engine::UiScrollRect* widget = unitsScrollRect.Get();
        engine::ScrollRect* rect = widget ? widget->Get() : nullptr;
        engine::TweenManager* tweens = WidgetTweens(*this);
        if (!rect) return;
        // Two tweens at once would both write the position, so the earlier one ends before a new
        // one starts.
        if (scroll && scroll->IsActive()) scroll->Kill();
        if (!tweens) {
            rect->SetVerticalNormalizedPosition(target);
            return;
        }
        auto move = std::make_shared<engine::Tweener<float>>(
            [rect] { return rect->NormalizedPosition().y; },
            [rect](const float& y) { rect->SetVerticalNormalizedPosition(y); }, target, HighlightDuration);
        // OutBack runs a little past the target before settling on it.
        move->SetEase(engine::Ease::OutBack);
        // The getter and setter hold a raw pointer to the rect, so the tween is tied to the life
        // of the rect's node.
        move->SetLink(rect->Node().Life());
        tweens->Play(move);
        scroll = move;
        return;
    }
}

}  // namespace bw
