/*
 * Runs the screen on which a player picks a part of a room and pays for its next grade. Inject
 * collects the services, Highlight may name a part beforehand, and Start builds the toggles,
 * selects one and subscribes to levels, bonuses and trades. Select stores the chosen view and
 * redraws the effects, totals and progress, while InteractableUpdate handles the button and the
 * warnings. A payment passes CanStartUpgrade, then OnTraded upgrades the module, and a change of
 * level redraws the figures. The selected view is a raw pointer, so it is dereferenced here only
 * after a toggle's handle confirms that it still exists.
 */
#include "ui/clinic/ModuleUpgradeModal.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <set>

#include "core/trade/MoneyFree.h"
#include "core/trade/MoneyHard.h"
#include "core/trade/TradeButton.h"
#include "core/trade/TradeController.h"
#include "data/locations/LocationsInfo.h"
#include "data/modules/ModuleIds.h"
#include "data/modules/RemotePremiumModulesInfo.h"
#include "data/params/IParamsContainer.h"
#include "data/params/MoneyParam.h"
#include "data/params/ParamIds.h"
#include "data/params/ParamInfo.h"
#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/reflect/VectorField.h"
#include "engine/render/ColorField.h"
#include "engine/text/CompositeFormat.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiText.h"
#include "foundation/ExtensionsComponent.h"
#include "logic/economy/BonusesController.h"
#include "logic/locations/LocationController.h"
#include "logic/modules/ModuleController.h"
#include "scene/CameraController.h"
#include "scene/ModuleArea.h"
#include "scene/ModuleView.h"
#include "ui/clinic/ClinicTexts.h"
#include "ui/clinic/ModuleToggle.h"
#include "ui/clinic/ModuleUI.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/modals/IModal.h"
#include "ui/params/ParamLegendUI.h"
#include "ui/params/ParamUI.h"
#include "ui/widgets/SliderUI.h"
#include "ui/widgets/UiTradeButton.h"

namespace bw {

namespace {

constexpr glm::vec2 ScreenPoint{0.5f, 0.75f};

// Keeps the sign of the amount and gives 0 for a grade without one. KeysOf takes the absolute
// value, while ListenLevels sorts by the signed amount.
double SoftPrice(const ModuleInfo::Grade& grade) {
    ParamEffect effect;
    return grade.TryGetSince(ParamIds::MoneySoft(), effect) ? effect.Value() : 0.0;
}

// A null id or a missing effect counts as 0, so the totals can add up modules without checking
// which params each one has.
double SinceValue(const ModuleInfo::Grade& grade, const ParamId* id) {
    ParamEffect effect;
    return id && grade.TryGetSince(id, effect) ? effect.Value() : 0.0;
}

// The params of the grading and after effects of every grade of a module, each once.
std::vector<const ParamId*> GradeParams(const ModuleInfo& info) {
    std::vector<const ParamId*> ids;
    for (const ModuleInfo::Grade& grade : info.Grades()) {
        for (const ParamEffect& effect : grade.SinceGradingEffects())
            if (std::find(ids.begin(), ids.end(), effect.ParamId()) == ids.end())
                ids.push_back(effect.ParamId());
    }
    return ids;
}

}  // namespace

// Only the authored members are visited. What Inject and Start set, such as the room's view and
// the toggles, is runtime state and stays out.
void ModuleUpgradeModal::Fields(engine::FieldVisitor& v) {
    v("closeButton", closeButton);
    v("moduleEffectsPlace", moduleEffectsPlace);
    v("moduleEffectsLabelColor", moduleEffectsLabelColor);
    v("submodulesUpgradeProgress", submodulesUpgradeProgress);
    v("hintLegendPlace", hintLegendPlace);
    v("legendParamTemplate", legendParamTemplate);
    v("paramTemplate", paramTemplate);
    v("submoduleUI", submoduleUI);
    v("submoduleEffectsPlace", submoduleEffectsPlace);
    v("togglesPlace", togglesPlace);
    v("submoduleUpgradeButton", submoduleUpgradeButton);
    v("submoduleAreaEffectUI", submoduleAreaEffectUI);
    v("maxLevelPanel", maxLevelPanel);
    v("submoduleTitleLabel", submoduleTitleLabel);
    v("submoduleBuyFormat", submoduleBuyFormat);
    v("submoduleUpgradeFormat", submoduleUpgradeFormat);
    v("limitWarningsPlace", limitWarningsPlace);
    v("limitWarnings", limitWarnings);
    v("bonusLimitWarnings", bonusLimitWarnings);
    v("ignoreModules", ignoreModules);
}

// Any of these may resolve to null, so later code tests each one before dereferencing it. The
// container itself is kept because toggles and lines cloned later need injection too.
void ModuleUpgradeModal::Inject(engine::Container& scope) {
    container = &scope;
    rootParams = scope.TryResolve<IParamsContainer>();
    locationsInfo = scope.TryResolve<LocationsInfo>();
    moduleView = scope.TryResolve<ModuleView>();
    cameraController = scope.TryResolve<CameraController>();
    remotePremiumModulesInfo = scope.TryResolve<RemotePremiumModulesInfo>();
    location = scope.TryResolve<LocationController>();
    bonuses = scope.TryResolve<BonusesController>();
    trade = scope.TryResolve<TradeController>();
}

// Start sets `shown` and consumes the request, so a later call is ignored and does not move the
// selection.
void ModuleUpgradeModal::Highlight(const ModuleId* moduleId, int32_t level) {
    if (!shown) highlighted = Highlighted{moduleId, level};
}

TradeButton* ModuleUpgradeModal::SubmoduleUpgradeButton() const {
    const UiTradeButton* button = submoduleUpgradeButton.Get();
    return button ? button->Get() : nullptr;
}

// Toggles whose handles have expired are skipped, so the result can be shorter than the stored
// list and its positions need not match.
std::vector<ModuleToggle*> ModuleUpgradeModal::SubmoduleToggles() const {
    std::vector<ModuleToggle*> toggles;
    for (const auto& handle : submoduleToggles)
        if (ModuleToggle* toggle = handle.Get()) toggles.push_back(toggle);
    return toggles;
}

ModuleUpgradeModal::SortKeys ModuleUpgradeModal::KeysOf(const ModuleView& view, const ModuleView& room) {
    SortKeys keys;
    if (const ModuleController* module = view.Module()) {
        const ModuleInfo& info = module->Info();
        if (!info.Grades().empty()) {
            // Prices are compared by size: amounts of -50 and -200 become 50 and 200, which puts
            // the cheaper part first.
            keys.initialPrice = std::abs(SoftPrice(info.GetGrade(0)));
            keys.firstUpgradePrice = std::abs(SoftPrice(info.GetGrade(1)));
        } else {
            // Without grades the initial price stays 0, so infinity places the part behind the
            // others that also start at 0.
            keys.firstUpgradePrice = std::numeric_limits<double>::infinity();
        }
    }
    // A depth-first place in the room's hierarchy: each level divides what lies below by its child count.
    double order = 0;
    // Climbs from the part up to the room, which is itself excluded. Reaching the top of the
    // hierarchy without meeting the room also ends the walk.
    for (const engine::SceneObject* node = &view.Object(); node && node != &room.Object();
         node = node->Parent()) {
        const double index = static_cast<double>(node->SiblingIndex());
        // The place below a node becomes a fraction under 1, so it never outweighs a sibling step.
        // Child 2 of 4 under a node at index 1 gets 2 / 4 + 1 = 1.5: after child 1 at 1.25 and
        // before the node at index 2.
        order = node->ChildCount() > 0 ? order / static_cast<double>(node->ChildCount()) + index : index;
    }
    keys.sceneOrder = order;
    return keys;
}

std::vector<ModuleView*> ModuleUpgradeModal::ListSubmodules(const ModuleView& room,
                                                            const std::vector<const ModuleId*>& ignore,
                                                            const RemotePremiumModulesInfo* premium) {
    struct Listed {
        ModuleView* view;
        SortKeys keys;
    };
    // Later keys only break ties in the earlier ones. Parts equal in all three keep their previous
    // order, because the sorts using this are stable.
    const auto before = [](const SortKeys& a, const SortKeys& b) {
        if (a.initialPrice != b.initialPrice) return a.initialPrice < b.initialPrice;
        if (a.firstUpgradePrice != b.firstUpgradePrice) return a.firstUpgradePrice < b.firstUpgradePrice;
        return a.sceneOrder < b.sceneOrder;
    };
    // Groups by kind in order of first appearance, each with the minimum of its members' keys.
    std::vector<const ModuleId*> kinds;
    // Both maps are ordered by pointer, which says nothing about display order. That is why
    // `kinds` separately records the order of first appearance.
    std::map<const ModuleId*, std::vector<Listed>> groups;
    std::map<const ModuleId*, SortKeys> minimum;
    for (ModuleView* view : room.Submodules()) {
        if (!view || !view->Module()) continue;
        if (std::find(ignore.begin(), ignore.end(), view->Id()) != ignore.end()) continue;
        // With no remote configuration at all, this filter is skipped and no part is left out by
        // it.
        if (premium && !premium->IsActive(view->Id())) continue;
        const ModuleId* kind = view->Module()->Info().Module();
        const SortKeys keys = KeysOf(*view, room);
        auto [at, fresh] = minimum.try_emplace(kind, keys);
        if (fresh) {
            kinds.push_back(kind);
        } else {
            // Each key takes its own minimum, so the group's keys may come from different members:
            // (100, 50) and (80, 90) give (80, 50).
            at->second.initialPrice = std::min(at->second.initialPrice, keys.initialPrice);
            at->second.firstUpgradePrice = std::min(at->second.firstUpgradePrice, keys.firstUpgradePrice);
            at->second.sceneOrder = std::min(at->second.sceneOrder, keys.sceneOrder);
        }
        groups[kind].push_back({view, keys});
    }
    // Whole groups are ordered first and members inside them next, so parts of one kind stay side
    // by side even when another kind's price lies between theirs.
    std::stable_sort(kinds.begin(), kinds.end(),
                     [&](const ModuleId* a, const ModuleId* b) { return before(minimum[a], minimum[b]); });
    std::vector<ModuleView*> listed;
    for (const ModuleId* kind : kinds) {
        auto& members = groups[kind];
        std::stable_sort(members.begin(), members.end(),
                         [&](const Listed& a, const Listed& b) { return before(a.keys, b.keys); });
        for (const Listed& member : members) listed.push_back(member.view);
    }
    // Stability matters here: the sort only moves VIP parts behind the rest and leaves the price
    // and group order intact on both sides.
    std::stable_sort(listed.begin(), listed.end(), [](const ModuleView* a, const ModuleView* b) {
        return !a->Module()->Info().IsVip() && b->Module()->Info().IsVip();
    });
    return listed;
}

// Shows a negative total as a positive amount and flips the change with it, so growth in size
// reads as an increase. A sum of 20 with a change of 5 gives 20 and 25.
std::pair<double, double> ModuleUpgradeModal::Total(double sum, double change) {
    return {std::abs(sum), sum >= 0 ? sum + change : -sum - change};
}

void ModuleUpgradeModal::Start() {
    shown = true;
    // Connected before the check for a room, so that the screen can still be closed when Start
    // stops early below.
    if (UiButtonPlus* close = closeButton.Get(); close && close->Get())
        subscriptions.push_back(close->Get()->OnClick.Connect([this] { Close(); }));
    ModuleView* room = moduleView.Get();
    if (!room || !room->Module()) {
        engine::Log::Error("ModuleUpgradeModal: opened without a room's module view", Object().Name());
        return;
    }
    ReportMissing({{"togglesPlace", togglesPlace.Get() != nullptr},
                   {"submoduleUI", submoduleUI.Get() != nullptr},
                   {"moduleEffectsPlace", moduleEffectsPlace.Get() != nullptr},
                   {"submoduleEffectsPlace", submoduleEffectsPlace.Get() != nullptr},
                   {"paramTemplate", static_cast<bool>(paramTemplate)}});
    if (TradeButton* button = SubmoduleUpgradeButton()) {
        // Nothing is charged for a grade that would not start.
        button->SetTradeGuard([this] { return CanStartUpgrade(); });
    }
    // The toggles must exist before Select runs, since SelectedModule finds the chosen view only
    // through them.
    BuildToggles(ListSubmodules(*room, ignoreModules, remotePremiumModulesInfo));
    if (!submoduleToggles.empty()) {
        size_t index = 0;
        if (highlighted && highlighted->moduleId) {
            for (size_t i = 0; i < submoduleToggles.size(); ++i) {
                const ModuleToggle* toggle = submoduleToggles[i].Get();
                const ModuleView* view = toggle ? toggle->GetModuleView() : nullptr;
                // The level is matched as well as the id, because a room can hold several parts
                // with the same id. Levels below 0 count as 0, so a request for level 0 also finds
                // such a part. Without a match the first toggle is used.
                if (view && view->Id() == highlighted->moduleId &&
                    std::max(view->Module()->LevelValue(), 0) == highlighted->level) {
                    index = i;
                    break;
                }
            }
        }
        ModuleToggle* first = submoduleToggles[index].Get();
        // Switched on silently, because the notification would call Select and the next line calls
        // it anyway.
        if (TogglePlus* control = first->Toggle()) control->SetIsOnWithoutNotify(true);
        Select(first->GetModuleView());
    } else if (engine::UiElement* place = togglesPlace.Get()) {
        GetWorld().Destroy(place->Object());
    }
    highlighted.reset();
    // A bonus can lift a block on the button, so its activation has to refresh the button and the
    // warnings.
    if (bonuses)
        subscriptions.push_back(
            bonuses->OnActivated().Subscribe([this](IBonusController*) { InteractableUpdate(); }));
    if (TradeButton* button = SubmoduleUpgradeButton())
        subscriptions.push_back(
            button->OnTraded().Subscribe([this](const IMoney*, bool success) { OnTraded(success); }));
    ListenLevels();
}

// Clones are cached in `placeToggles`, which both calls to GetChildOrClone share. Without a place
// the toggle list stays empty, and Start then selects nothing.
void ModuleUpgradeModal::BuildToggles(const std::vector<ModuleView*>& listed) {
    submoduleToggles.clear();
    toggleSubscriptions.clear();
    engine::UiElement* place = togglesPlace.Get();
    if (!place) return;
    // Every clone the list needs, made at once from one copy of the authored toggle.
    if (!listed.empty())
        ExtensionsComponent::GetChildOrClone<ModuleToggle>(*place, static_cast<int>(listed.size()) - 1,
                                                           placeToggles);
    for (ModuleView* view : listed) {
        auto* toggle = ExtensionsComponent::GetChildOrClone<ModuleToggle>(
            *place, static_cast<int>(submoduleToggles.size()), placeToggles);
        if (!toggle) {
            engine::Log::Error("ModuleUpgradeModal: the toggles' place holds no ModuleToggle",
                               Object().Name());
            return;
        }
        // Injection comes before Init, so the toggle's components have their services when it is
        // given its view.
        if (container) container->InjectObject(toggle->Object());
        toggle->Object().SetName(view->Module()->Info().LocalizationNameId());
        toggle->Init(*view, trade, container ? container->Life() : engine::LifetimeRef());
        submoduleToggles.emplace_back(toggle);
        if (TogglePlus* control = toggle->Toggle()) {
            // The callback holds a handle instead of the raw pointer. If the view is gone by the
            // time of a tap, the handle gives null and Select returns at once.
            engine::Handle<ModuleView> target(view);
            toggleSubscriptions.push_back(control->OnValueChanged.Connect([this, target](bool on) {
                // Only switching on matters: Select itself turns the other toggles off, without
                // notification.
                if (on) Select(target.Get());
            }));
        }
    }
}

// Switches the whole screen to another part. A null view or one without a module changes nothing,
// so the previous selection stays.
void ModuleUpgradeModal::Select(ModuleView* view) {
    if (!view || !view->Module()) return;
    if (ModuleView* old = selectedSubmodule.Value(); old && old != view) {
        // The old view may be gone with its scene; its handle in the toggles says so.
        for (const auto& handle : submoduleToggles) {
            ModuleToggle* toggle = handle.Get();
            if (toggle && toggle->GetModuleView() == old) old->SetHighlighted(false);
        }
    }
    // Drops the listeners for the previous part's params, otherwise each selection would add more
    // callbacks to the same params.
    paramSubscriptions.clear();
    for (const auto& handle : submoduleToggles) {
        ModuleToggle* toggle = handle.Get();
        TogglePlus* control = toggle ? toggle->Toggle() : nullptr;
        // Silent, so that clearing the other toggles raises no value changes in the middle of a
        // selection.
        if (control && toggle->GetModuleView() != view && control->IsOn())
            control->SetIsOnWithoutNotify(false);
    }
    if (ModuleUI* panel = submoduleUI.Get()) panel->SetView(view);
    // Must precede the updates at the end of this method, which read the selection back through
    // SelectedModule.
    selectedSubmodule.SetValue(view);
    if (rootParams) {
        // The params of every grade are watched, not just those of the next one, so the listeners
        // stay sufficient as the part rises through its grades.
        for (const ParamId* id : GradeParams(view->Module()->Info())) {
            IParam* param = nullptr;
            if (!rootParams->TryGetParam(id, param)) continue;
            paramSubscriptions.push_back(
                param->OnChanged().Subscribe([this](const double&) { InteractableUpdate(); }));
            const ParamId* capacity = nullptr;
            IParam* capacityParam = nullptr;
            // Whether a grade fits can depend on the limit as well as on the amount, so the linked
            // capacity param is watched too.
            if (param->Info() && param->Info()->TryGet(LinkedParamPurpose::Capacity, capacity) &&
                rootParams->TryGetParam(capacity, capacityParam))
                paramSubscriptions.push_back(
                    capacityParam->OnChanged().Subscribe([this](const double&) { InteractableUpdate(); }));
        }
    }
    view->SetHighlighted(true);
    if (CameraController* camera = cameraController.Get(); camera && moduleView.Get()) {
        camera->SetTarget(view->Object(), moduleView->Object(), ScreenPoint, 1.0f);
        // Remembered so that OnDestroy releases the camera only if this screen had taken it.
        cameraTaken = true;
    }
    for (const auto& handle : submoduleToggles)
        if (ModuleToggle* toggle = handle.Get()) toggle->ApplyStyles();
    SubmoduleUpdate(false);
    InteractableUpdate();
}

// Gives the selected module, or null when nothing is selected or the view no longer exists. The
// stored pointer is only compared with the views the toggles still resolve, and it is dereferenced
// after a match.
ModuleController* ModuleUpgradeModal::SelectedModule() const {
    ModuleView* view = selectedSubmodule.Value();
    if (!view) return nullptr;
    for (const auto& handle : submoduleToggles) {
        const ModuleToggle* toggle = handle.Get();
        if (toggle && toggle->GetModuleView() == view) return view->Module();
    }
    return nullptr;
}

void ModuleUpgradeModal::ListenLevels() {
    ModuleController* room = moduleView.Get() ? moduleView->Module() : nullptr;
    if (!room) return;
    // A copy, so the sort below does not reorder the room's own list.
    std::vector<ModuleController*> parts = room->Submodules();
    // Sorts by the signed amount, so -200 comes before -50. The order decides which legend rows
    // come first.
    std::stable_sort(parts.begin(), parts.end(), [](const ModuleController* a, const ModuleController* b) {
        return SoftPrice(a->Info().GetGrade(0)) < SoftPrice(b->Info().GetGrade(0));
    });
    std::vector<const ParamId*> legend;
    for (ModuleController* part : parts) {
        // Every part of the room is watched, including those without a toggle, because the totals
        // and the progress count them as well.
        subscriptions.push_back(
            part->Level().OnChanged().Subscribe([this](const int32_t&) { SubmoduleUpdate(true); }));
        for (const ModuleInfo::Grade& grade : part->Info().Grades()) {
            for (const ParamEffect& effect : grade.AfterEffects())
                if (std::find(legend.begin(), legend.end(), effect.ParamId()) == legend.end())
                    legend.push_back(effect.ParamId());
        }
    }
    // The legend is built once, from the after effects of all grades, so a level change does not
    // need to rebuild it.
    for (const ParamId* id : legend) {
        engine::SceneObject* row = AddLine(hintLegendPlace, legendParamTemplate);
        if (ParamLegendUI* entry = row ? row->GetComponent<ParamLegendUI>() : nullptr) entry->Show(id);
    }
    subscriptions.push_back(room->Level().OnChanged().Subscribe([this](const int32_t&) {
        ModuleUpdate();
        ProgressUpdate(false);
    }));
    // With no parts listed Select never ran, so these calls draw the totals and the progress for
    // the first time.
    ModuleUpdate();
    ProgressUpdate(false);
}

void ModuleUpgradeModal::ClearPlace(const engine::Handle<engine::UiElement>& place) {
    engine::UiElement* element = place.Get();
    if (!element) return;
    for (engine::SceneObject* child : element->Object().Children()) GetWorld().Destroy(*child);
}

// Returns null when the place or the template is missing. Callers test the result and skip that
// line, so an incomplete screen still shows the rest.
engine::SceneObject* ModuleUpgradeModal::AddLine(const engine::Handle<engine::UiElement>& place,
                                                 const engine::TemplateRef& source) {
    engine::UiElement* element = place.Get();
    if (!element || !source) return nullptr;
    engine::SceneObject* copy = source->Instantiate(GetWorld(), &element->Object());
    if (copy && container) container->InjectObject(*copy);
    return copy;
}

// Rebuilds the selected part's lines, price and title from scratch. `animated` affects the
// progress slider alone: a level change animates it, a new selection does not.
void ModuleUpgradeModal::SubmoduleUpdate(bool animated) {
    ClearPlace(submoduleEffectsPlace);
    ModuleController* module = SelectedModule();
    ModuleView* view = selectedSubmodule.Value();
    if (!module) return;
    const ModuleInfo::Grade& current = module->CurrentGrade();
    const bool nextAvailable = module->IsNextGradeAvailable();
    const ModuleInfo::Grade& next = module->NextGrade();
    for (const ParamEffect& effect : current.SinceGradingEffects()) {
        // Params of the location's root set are left out here because ModuleUpdate shows them in
        // the room's totals.
        if (locationsInfo && locationsInfo->IsRootParamId(effect.ParamId())) continue;
        engine::SceneObject* line = AddLine(submoduleEffectsPlace, paramTemplate);
        ParamUI* ui = line ? line->GetComponent<ParamUI>() : nullptr;
        if (!ui) continue;
        ParamEffect upcoming;
        // A param that the next grade does not mention, or a part at its last grade, gets a line
        // with the current value alone.
        if (nextAvailable && next.TryGet(effect.ParamId(), upcoming)) {
            ui->Show(effect.ParamId(), effect.Value(), upcoming.Value(), upcoming.IsMultiplier(),
                     std::nullopt, true);
        } else {
            ui->Show(effect.ParamId(), effect.Value());
        }
    }
    if (UiTradeButton* holder = submoduleUpgradeButton.Get()) {
        holder->Object().SetActive(nextAvailable);
        TradeButton* button = holder->Get();
        ParamEffect price;
        // This lookup guards both branches, so a next grade without a MoneySoft effect leaves the
        // button's money and action unchanged, for VIP parts too.
        if (button && next.TryGet(ParamIds::MoneySoft(), price)) {
            const ModuleInfo& info = module->Info();
            const PremiumModuleInfo* premium = nullptr;
            if (!info.IsVip()) {
                button->SetAction(TradeButton::TradeAction::PayIfAvailable);
                // The button takes a positive amount: an effect of -150 becomes a price of 150.
                button->SetMoney(
                    std::make_unique<MoneyParam>(ParamIds::MoneySoft(), std::abs(price.Value())));
            } else if (remotePremiumModulesInfo && remotePremiumModulesInfo->TryGet(info.Module(), premium)) {
                // The base price is the starting value, which a price for the current location can
                // replace.
                int32_t crystals = premium->BasePrice();
                if (location) premium->TryGetLocationPrice(location->Id(), crystals);
                button->SetMoney(std::make_unique<MoneyHard>(std::abs(crystals)));
                button->SetAction(TradeButton::TradeAction::Pay);
                button->SetIsInteractable(true);
            } else {
                engine::Log::Error(
                    engine::CompositeFormat::Format("Not found premium module {0}",
                                                    info.Module() ? info.Module()->Name() : ""),
                    Object().Name());
            }
        }
    }
    if (engine::SceneObject* panel = maxLevelPanel.Get()) panel->SetActive(!nextAvailable);
    // Levels below 0 count as 0, so a part not yet bought gets the buying title and any higher
    // level the upgrade title.
    const bool buying = std::max(module->LevelValue(), 0) == 0;
    ClinicTexts::Localize(submoduleTitleLabel.Get(), buying ? submoduleBuyFormat : submoduleUpgradeFormat);
    if (engine::SceneObject* area = submoduleAreaEffectUI.Get())
        area->SetActive(view && view->Object().GetComponent<ModuleArea>() != nullptr);
    ModuleUpdate();
    ProgressUpdate(animated);
}

// Rebuilds one line per root param of the location, with the room's present total and the total
// after the selected part's next grade.
void ModuleUpgradeModal::ModuleUpdate() {
    ClearPlace(moduleEffectsPlace);
    ModuleController* room = moduleView.Get() ? moduleView->Module() : nullptr;
    if (!room || !rootParams || !locationsInfo) return;
    const ParamsInfo& known = rootParams->Info();
    ModuleController* selected = SelectedModule();
    // The room's own module contributes to the totals alongside its parts.
    std::vector<ModuleController*> counted{room};
    counted.insert(counted.end(), room->Submodules().begin(), room->Submodules().end());
    for (const ParamId* id : locationsInfo->RootParamIds()) {
        const ParamInfo* info = nullptr;
        if (!known.TryGet(id, info)) continue;
        const ParamId* shownId = id;
        const ParamId* generator = nullptr;
        const ParamInfo* generatorInfo = nullptr;
        // A param with a known generator is represented by that generator, in both the label and
        // the amounts.
        if (info->TryGet(LinkedParamPurpose::Generator, generator) && known.TryGet(generator, generatorInfo))
            shownId = generator;
        const ParamInfo* shownInfo = nullptr;
        const ParamId* shownGenerator = nullptr;
        // If param A links to a generator that `known` lacks, A stays the shown param and this is
        // true, so the owned modules' amounts of that generator are added to A's sum.
        const bool linksGenerator = known.TryGet(shownId, shownInfo) &&
                                    shownInfo->TryGet(LinkedParamPurpose::Generator, shownGenerator);
        double sum = 0;
        for (ModuleController* module : counted) {
            if (!module->IsOwned()) continue;
            sum += SinceValue(module->CurrentGrade(), shownId);
            if (linksGenerator) sum += SinceValue(module->CurrentGrade(), shownGenerator);
        }
        double change = 0;
        if (selected && selected->IsNextGradeAvailable()) {
            // A grade replaces the one before it, so an owned part adds only the difference: 20
            // now and 30 next give 10. A part not yet owned adds the full value of its next grade.
            change = SinceValue(selected->NextGrade(), shownId);
            if (selected->IsOwned()) change -= SinceValue(selected->CurrentGrade(), shownId);
        }
        engine::SceneObject* line = AddLine(moduleEffectsPlace, paramTemplate);
        ParamUI* ui = line ? line->GetComponent<ParamUI>() : nullptr;
        if (!ui) continue;
        const auto [current, next] = Total(sum, change);
        ui->Show(shownId, current, next, false, moduleEffectsLabelColor, false);
    }
}

void ModuleUpgradeModal::ProgressUpdate(bool animated) {
    SliderUI* slider = submodulesUpgradeProgress.Get();
    ModuleController* room = moduleView.Get() ? moduleView->Module() : nullptr;
    if (!slider || !room) return;
    double levels = 0;
    double grades = 0;
    for (const ModuleController* part : room->Submodules()) {
        // Levels below 0 must not lower the sum. Three parts of 5 grades at levels 2, 0 and -1 put
        // the slider at 2 on a range of 0 to 15.
        levels += std::max(part->LevelValue(), 0);
        grades += static_cast<double>(part->Info().Grades().size());
    }
    slider->Refresh(0, static_cast<float>(grades), static_cast<float>(levels), animated);
}

// Decides anew whether the button can be pressed and which warnings show. Nothing is carried over:
// all warnings are hidden first, then those that apply are shown again.
void ModuleUpgradeModal::InteractableUpdate() {
    ModuleController* module = SelectedModule();
    if (!module) return;
    std::vector<const ParamId*> blocking;
    const bool fits = NextGradeFits(*module, blocking);
    TradeButton* button = SubmoduleUpgradeButton();
    // VIP parts are paid for in hard money, so params that block the grade do not disable their
    // button.
    if (button) button->SetIsInteractable(module->Info().IsVip() || fits);
    for (const ResourceLimitWarning& warning : limitWarnings)
        if (engine::SceneObject* ui = warning.warningUI.Get()) ui->SetActive(false);
    for (const BonusLimitWarning& warning : bonusLimitWarnings)
        if (engine::SceneObject* ui = warning.warningUI.Get()) ui->SetActive(false);
    for (const ParamId* id : blocking) {
        const auto found =
            std::find_if(limitWarnings.begin(), limitWarnings.end(),
                         [id](const ResourceLimitWarning& warning) { return warning.paramId == id; });
        // A blocking param without an authored warning still disables the button of a part that is
        // not VIP, just without an explanation.
        if (found == limitWarnings.end()) continue;
        if (engine::SceneObject* ui = found->warningUI.Get()) ui->SetActive(true);
    }
    for (const auto& handle : submoduleToggles)
        if (ModuleToggle* toggle = handle.Get()) toggle->ApplyStyles();
    const ModuleView* view = selectedSubmodule.Value();
    for (const BonusLimitWarning& warning : bonusLimitWarnings) {
        if (!view || warning.moduleId != view->Id()) continue;
        if (bonuses && bonuses->IsActive(warning.bonus)) continue;
        warning.Init();
        if (engine::SceneObject* ui = warning.warningUI.Get()) ui->SetActive(true);
        // Comes after the general decision above, so a missing bonus disables the button even for
        // a VIP part.
        if (button) button->SetIsInteractable(false);
    }
}

bool ModuleUpgradeModal::NextGradeFits(ModuleController& module,
                                       std::vector<const ParamId*>& blocking) const {
    // The returned verdict is not used, because the list may still shrink below. If soft money is
    // the only blocker and the price is free, the list ends up empty and the grade fits. Callers
    // pass in an empty list.
    module.CanApplyNextGrade(blocking);
    // A free price (a lesson's) leaves the grade's money out: the button pays nothing.
    const TradeButton* button = SubmoduleUpgradeButton();
    if (button && button->Money() && button->Money()->Currency() == MoneyFree::CurrencyName)
        std::erase(blocking, ParamIds::MoneySoft());
    return blocking.empty();
}

// Asked by the button's trade guard at the moment of payment. It applies the same VIP and bonus
// rules as InteractableUpdate, so a change to one needs the same change in the other.
bool ModuleUpgradeModal::CanStartUpgrade() const {
    ModuleController* module = SelectedModule();
    if (!module || !module->IsNextGradeAvailable()) return false;
    std::vector<const ParamId*> blocking;
    const bool fits = NextGradeFits(*module, blocking);
    if (!module->Info().IsVip() && !fits) return false;
    const ModuleView* view = selectedSubmodule.Value();
    for (const BonusLimitWarning& warning : bonusLimitWarnings) {
        // Without a BonusesController no bonus counts as active, so a warning for this part
        // refuses the trade.
        if (view && warning.moduleId == view->Id() && !(bonuses && bonuses->IsActive(warning.bonus)))
            return false;
    }
    return true;
}

// The upgrade happens only after a successful payment. No redraw is needed here, because the
// listeners on the part's level take care of it.
void ModuleUpgradeModal::OnTraded(bool success) {
    if (!success) return;
    if (ModuleController* module = SelectedModule()) module->Upgrade();
}

void ModuleUpgradeModal::ReportMissing(std::initializer_list<std::pair<const char*, bool>> members) const {
    for (const auto& [member, present] : members)
        if (!present)
            engine::Log::Error(std::string("ModuleUpgradeModal: the screen has no ") + member,
                               Object().Name());
}

// Closing goes through the IModal on the same object. Without one the call does nothing.
void ModuleUpgradeModal::Close() {
    if (auto* modal = Object().GetComponent<IModal>()) modal->Hide();
}

// Undoes what the screen set on objects that may outlive it: the button's guard, the part's
// highlight and the camera. The callbacks capture `this`, so their subscriptions are dropped
// first.
void ModuleUpgradeModal::OnDestroy() {
    subscriptions.clear();
    toggleSubscriptions.clear();
    paramSubscriptions.clear();
    if (TradeButton* button = SubmoduleUpgradeButton()) button->SetTradeGuard({});
    // SelectedModule is asked first because the part may already be gone, in which case the stored
    // pointer must not be touched.
    if (ModuleView* view = SelectedModule() ? selectedSubmodule.Value() : nullptr)
        view->SetHighlighted(false);
    if (CameraController* camera = cameraController.Get(); camera && cameraTaken) camera->SetFree(true);
}

}  // namespace bw
