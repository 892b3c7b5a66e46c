/*
 * Paints one part's toggle from the state of its module. Init binds the toggle to a view and
 * subscribes to selection, highlight, level and money changes, all of which lead to ApplyStyles.
 * That method reads the state afresh each time, picks one toggle style and one level style from
 * the part's group, and applies them, so the choice does not depend on which event came or in what
 * order. Before Init there is no view, and ApplyStyles returns without painting.
 */
#include "ui/clinic/ModuleToggle.h"

#include <cmath>

#include "core/trade/TradeController.h"
#include "data/params/MoneyParam.h"
#include "data/params/ParamIds.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/reflect/VectorField.h"
#include "engine/render/ColorField.h"
#include "engine/text/CompositeFormat.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "logic/modules/ModuleController.h"
#include "scene/ModuleView.h"
#include "ui/controls/ControlWidgets.h"

namespace bw {

void ModuleToggle::ToggleStyle::Fields(engine::FieldVisitor& v) {
    v("iconColor", iconColor);
    v("faceColor", faceColor);
    v("borderColor", borderColor);
    v("actives", actives);
}

void ModuleToggle::LevelStyle::Fields(engine::FieldVisitor& v) {
    v("format", format);
    v("textColor", textColor);
    v("faceColor", faceColor);
}

void ModuleToggle::GroupModuleToggleStyle::Fields(engine::FieldVisitor& v) {
    v("unowned", unowned);
    v("normal", normal);
    v("normalUpgradable", normalUpgradable);
    v("selected", selected);
    v("selectedUpgradable", selectedUpgradable);
    v("highlighted", highlighted);
    v("unavailable", unavailable);
    v("unavailableFirst", unavailableFirst);
    v("unavailableFirstSelected", unavailableFirstSelected);
    v("availableFirst", availableFirst);
    v("availableNext", availableNext);
    v("maxUpgrade", maxUpgrade);
}

void ModuleToggle::Fields(engine::FieldVisitor& v) {
    v("icon", icon);
    v("face", face);
    v("border", border);
    v("levelLabel", levelLabel);
    v("levelFace", levelFace);
    v("vipMark", vipMark);
    v("defaultGroupStyle", defaultGroupStyle);
    v("premiumGroupStyle", premiumGroupStyle);
}

// The order of the tests matters: the last grade wins over everything, then an affordable grade,
// then ownership. Selection counts only for a part that is neither owned nor upgradable: with
// (true, false, false, true) the result is UnavailableFirstSelected.
ModuleToggle::LevelKind ModuleToggle::LevelKindOf(bool nextAvailable, bool upgradable, bool owned, bool on) {
    if (!nextAvailable) return LevelKind::MaxUpgrade;
    if (upgradable) return owned ? LevelKind::AvailableNext : LevelKind::AvailableFirst;
    if (owned) return LevelKind::Unavailable;
    return on ? LevelKind::UnavailableFirstSelected : LevelKind::UnavailableFirst;
}

TogglePlus* ModuleToggle::Toggle() const {
    UiTogglePlus* found = toggle.Get();
    // Init stores the handle; the lookup serves calls made before that or after the handle has
    // gone empty.
    if (!found) found = Object().GetComponent<UiTogglePlus>();
    return found ? found->Get() : nullptr;
}

const ModuleToggle::GroupModuleToggleStyle& ModuleToggle::CurrentGroupStyle() const {
    const ModuleView* view = moduleView.Get();
    const ModuleController* module = view ? view->Module() : nullptr;
    // Without a view or a module the default group is used.
    return module && module->Info().IsVip() ? premiumGroupStyle : defaultGroupStyle;
}

void ModuleToggle::Init(ModuleView& view, TradeController* tradeController, engine::LifetimeRef tradeScope) {
    // Dropped first so that a second Init does not leave listeners bound to the previous view.
    subscriptions.clear();
    moduleView = &view;
    trade = tradeController;
    tradeLife = std::move(tradeScope);
    toggle = Object().GetComponent<UiTogglePlus>();
    if (TogglePlus* control = Toggle())
        subscriptions.push_back(control->OnValueChanged.Connect([this](bool) { ApplyStyles(); }));
    subscriptions.push_back(isHighlighted.OnChanged().Subscribe([this](const bool&) { ApplyStyles(); }));
    ModuleController* module = view.Module();
    if (!module) return;
    if (engine::UiImage* image = icon.Get()) image->SetSprite(module->Info().Icon());
    if (engine::SceneObject* mark = vipMark.Get()) mark->SetActive(module->Info().IsVip());
    subscriptions.push_back(module->Level().OnChanged().Subscribe([this](const int32_t&) { ApplyStyles(); }));
    // The trade is a raw pointer owned elsewhere, so the life of its scope is checked before each
    // direct use in Init and OnDestroy.
    if (trade && tradeLife.IsAlive()) {
        trade->ListenChanged(MoneyParam::CurrencyName,
                             Listener<>(ListenerKey::Of<&ModuleToggle::ApplyStyles>(this), life.Ref(),
                                        [this] { ApplyStyles(); }));
    }
    // Paints the first look, as none of the listeners above has to fire on its own.
    ApplyStyles();
}

void ModuleToggle::OnDestroy() {
    subscriptions.clear();
    if (trade && tradeLife.IsAlive())
        trade->ForgetChanged(MoneyParam::CurrencyName,
                             Listener<>(ListenerKey::Of<&ModuleToggle::ApplyStyles>(this), {}, [] {}));
    life.End();
}

bool ModuleToggle::IsUpgradable() const {
    const ModuleView* view = moduleView.Get();
    ModuleController* module = view ? view->Module() : nullptr;
    if (!module || !trade) return false;
    // The call needs a list for the params that do not fit; here only the yes or no is used.
    std::vector<const ParamId*> failParamIds;
    if (!module->CanApplyNextGrade(failParamIds)) return false;
    ParamEffect price;
    // A grade with no soft-money effect counts as not upgradable, even when it fits all its
    // params.
    if (!module->NextGrade().TryGetGrading(ParamIds::MoneySoft(), price)) return false;
    // The sign of the effect is dropped, so an effect of -500 asks whether 500 can be paid.
    const MoneyParam money(ParamIds::MoneySoft(), std::abs(price.Value()));
    return trade->CanPay(&money);
}

void ModuleToggle::ApplyStyles() {
    const ModuleView* view = moduleView.Get();
    ModuleController* module = view ? view->Module() : nullptr;
    if (!module) return;
    // The working slots are the group style's, read afresh each time.
    const GroupModuleToggleStyle& group = CurrentGroupStyle();
    // Marks of all six styles are switched off before any is switched on. An object may be listed
    // in several styles, and doing this after ApplyStyle would hide a mark the chosen style needs.
    for (const ToggleStyle* style : {&group.normal, &group.selected, &group.highlighted,
                                     &group.selectedUpgradable, &group.normalUpgradable, &group.unowned}) {
        for (const auto& active : style->actives)
            if (engine::SceneObject* object = active.Get()) object->SetActive(false);
    }
    const bool nextAvailable = module->IsNextGradeAvailable();
    const bool upgradable = nextAvailable && IsUpgradable();
    const bool owned = module->IsOwned();
    const TogglePlus* control = Toggle();
    const bool on = control && control->IsOn();
    const ToggleStyle* chosen = nullptr;
    if (on) {
        // A selected part that is not owned takes the plain selected style even when it can be
        // paid for; its level style still shows the difference.
        chosen = upgradable && owned ? &group.selectedUpgradable : &group.selected;
    } else if (!owned) {
        chosen = &group.unowned;
    } else {
        chosen = upgradable ? &group.normalUpgradable : &group.normal;
    }
    ApplyStyle(*chosen);
    // Laid over the chosen style: visible highlight colours replace its colours, transparent ones
    // let them stay, and the highlight's marks are added to those already on.
    if (isHighlighted.Value()) ApplyStyle(group.highlighted);
    // Points into this component's own group styles, so it stays valid as long as the toggle does.
    applied = chosen;

    appliedLevel = LevelKindOf(nextAvailable, upgradable, owned, on);
    // The order must match LevelKind, whose value is the index: AvailableNext is 4 and picks
    // group.availableNext. A kind added or moved there has to be added or moved here too.
    const LevelStyle* levels[] = {
        &group.unavailable,    &group.unavailableFirst, &group.unavailableFirstSelected,
        &group.availableFirst, &group.availableNext,    &group.maxUpgrade};
    ApplyLevelStyle(*levels[static_cast<int>(appliedLevel)]);
}

void ModuleToggle::Paint(engine::UiElement* element, engine::Color color) {
    // A colour with alpha at or below the threshold means "leave as it is", so a style can set the
    // face and not the border.
    if (!element || color.a <= AlphaThreshold || !element->HasNode()) return;
    if (auto* graphic = element->Node().GetComponent<engine::Graphic>()) graphic->color = color;
}

void ModuleToggle::ApplyStyle(const ToggleStyle& style) {
    if (engine::UiImage* image = icon.Get(); image && style.iconColor.a > AlphaThreshold) {
        // The colour goes both to the component and to its widget, which may be absent.
        image->color = style.iconColor;
        if (engine::Image* widget = image->Get()) widget->color = style.iconColor;
    }
    Paint(face.Get(), style.faceColor);
    Paint(border.Get(), style.borderColor);
    for (const auto& active : style.actives)
        if (engine::SceneObject* object = active.Get()) object->SetActive(true);
}

void ModuleToggle::ApplyLevelStyle(const LevelStyle& style) {
    // The format and face are set before the label check, so LevelFormat() follows the style even
    // without a label.
    levelFormat = style.format;
    Paint(levelFace.Get(), style.faceColor);
    const ModuleView* view = moduleView.Get();
    // A negative level, or a missing module, is shown as 0.
    const int32_t level = view && view->Module() ? std::max(view->Module()->LevelValue(), 0) : 0;
    engine::UiText* label = levelLabel.Get();
    if (!label) return;
    if (style.textColor.a > AlphaThreshold) label->color = style.textColor;
    // With the default format "{0}", level 3 gives "3".
    label->text = engine::CompositeFormat::Format(levelFormat, level);
    if (engine::Text* widget = label->Get()) {
        if (style.textColor.a > AlphaThreshold) widget->color = style.textColor;
        widget->SetText(label->text);
    }
}

}  // namespace bw
