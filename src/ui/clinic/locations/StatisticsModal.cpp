/*
 * Breaks a location's money, energy and water down by source and writes the parts into labels.
 * Start sorts the modules into two lists of source ids, finds the accumulators and counts,
 * subscribes the Update methods to them and runs each update once. An update sums an accumulator's
 * additions over its own sources: the module lists stay as Start made them, while the unit lists
 * are rebuilt on each call. Some methods use `params` and `location` without a check, relying on
 * Start to stop early when either is missing.
 */
#include "ui/clinic/locations/StatisticsModal.h"

#include <algorithm>

#include "core/time/TimeInfo.h"
#include "data/locations/LocationInfo.h"
#include "data/modules/StyleInfo.h"
#include "data/params/IParamsContainer.h"
#include "data/params/ParamAccumulator.h"
#include "data/params/ParamIds.h"
#include "data/units/UnitInfo.h"
#include "data/units/UnitsGroup.h"
#include "data/units/UnitsInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/text/CompositeFormat.h"
#include "engine/text/Culture.h"
#include "engine/text/NumberFormatter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiText.h"
#include "logic/locations/LocationController.h"
#include "logic/modules/ModuleController.h"
#include "logic/units/UnitController.h"
#include "logic/units/UnitsController.h"
#include "ui/clinic/locations/ScreenClose.h"
#include "ui/controls/ControlWidgets.h"

namespace bw {

namespace {

// Null when either the widget or the text inside it is missing, so callers need a single check.
engine::Text* TextOf(const engine::Handle<engine::UiText>& handle) {
    engine::UiText* widget = handle.Get();
    return widget ? widget->Get() : nullptr;
}

void Write(const engine::Handle<engine::UiText>& handle, const std::string& text) {
    if (engine::Text* label = TextOf(handle)) label->SetText(text);
}

// Keeps the list free of repeats, because SummaryEffect adds once per entry: a source worth 5
// listed twice would count as 10.
void Append(std::vector<std::string>& sources, const std::string& source) {
    if (std::find(sources.begin(), sources.end(), source) == sources.end()) sources.push_back(source);
}

}  // namespace

StatisticsModal::StatisticsModal() = default;
StatisticsModal::~StatisticsModal() = default;

void StatisticsModal::Fields(engine::FieldVisitor& v) {
    v("closeButton", closeButton);
    v("energyId", energyId);
    v("waterId", waterId);
    v("hourlyIncomePanel", hourlyIncomePanel);
    v("hourlyIncomeLabel", hourlyIncomeLabel);
    v("locationBaseIncomeLabel", locationBaseIncomeLabel);
    v("wardsDailyIncomeLabel", wardsDailyIncomeLabel);
    v("guestsDailyIncomeLabel", guestsDailyIncomeLabel);
    v("staffDailyIncomeLabel", staffDailyIncomeLabel);
    v("wardModuleId", wardModuleId);
    v("wardsEnergyLabel", wardsEnergyLabel);
    v("wardsWaterLabel", wardsWaterLabel);
    v("wardsCapacityLabel", wardsCapacityLabel);
    v("wardsIncomeLabel", wardsIncomeLabel);
    v("servicesEnergyLabel", servicesEnergyLabel);
    v("servicesWaterLabel", servicesWaterLabel);
    v("guestsGroup", guestsGroup);
    v("staffGroup", staffGroup);
    v("staffCapacityLabel", staffCapacityLabel);
    v("staffIncomeLabel", staffIncomeLabel);
}

void StatisticsModal::Inject(engine::Container& container) {
    params = container.TryResolve<IParamsContainer>();
    location = container.TryResolve<LocationController>();
    units = container.TryResolve<UnitsController>();
    unitsInfo = container.TryResolve<UnitsInfo>();
    styleInfo = container.TryResolve<StyleInfo>();
    timeInfo = container.TryResolve<TimeInfo>();
}

void StatisticsModal::Start() {
    subscriptions.push_back(HideOnClick(*this, closeButton));
    if (!params || !location) return;
    // Has to run before the updates below, which read the two source lists it fills.
    FindEffects();
    energy = Accumulator(energyId);
    // Energy is split between wards and services, so one change has to refresh both parts; water
    // works the same way.
    Watch(energy, {&StatisticsModal::UpdateWards, &StatisticsModal::UpdateServices});
    water = Accumulator(waterId);
    Watch(water, {&StatisticsModal::UpdateWards, &StatisticsModal::UpdateServices});
    IParam* money = nullptr;
    // The money param leads to two things: its record, which formats the money texts, and through
    // that record's Generator link the accumulator that holds the income by source. Without the
    // money param, the income parts by source are not written.
    if (params->TryGetParam(ParamIds::MoneySoft(), money) && money) moneyInfo = money->Info();
    const ParamId* generatorId = nullptr;
    if (moneyInfo && moneyInfo->TryGet(LinkedParamPurpose::Generator, generatorId)) {
        moneySoftGenerator = Accumulator(generatorId);
        // The staff's part follows the generator too: a salary can change while the staff count stays.
        Watch(moneySoftGenerator, {&StatisticsModal::UpdateHourlyBalance, &StatisticsModal::UpdateWards,
                                   &StatisticsModal::UpdateGuests, &StatisticsModal::UpdateEmployees});
    }
    if (guestsGroup && params->TryGetParam(guestsGroup->CountParamId(), guestsCount) && guestsCount)
        Watch(guestsCount, {&StatisticsModal::UpdateGuests});
    if (staffGroup && params->TryGetParam(staffGroup->CountParamId(), staffCount) && staffCount)
        Watch(staffCount, {&StatisticsModal::UpdateEmployees});
    // Written only once, as nothing here watches the base income. It must come after moneyInfo is
    // set, or the text would lack the money label's format.
    Write(locationBaseIncomeLabel, MoneyText(location->Info().MoneySoftBaseIncome()));
    // The first run of each update; from here on the subscriptions repeat them when a param
    // changes.
    UpdateHourlyBalance();
    UpdateWards();
    UpdateGuests();
    UpdateServices();
    UpdateEmployees();
}

void StatisticsModal::OnDestroy() {
    // Subscriptions are cleared before the pointers, so no update is triggered while the params
    // are being reset.
    subscriptions.clear();
    moneySoftGenerator = energy = water = nullptr;
    staffCount = guestsCount = nullptr;
}

// Sorts source ids into wards and the rest. A ward W with parent P and parts A and B adds W, P, A
// and B; a second ward under P adds only itself and its own parts, since Append drops the repeated
// P. Without wardModuleId, the modules all go to the services list.
void StatisticsModal::FindEffects() {
    const std::vector<ModuleController*> modules = location->Modules();
    if (wardModuleId) {
        for (const ModuleController* module : modules) {
            if (!module || module->Descriptor().Id() != wardModuleId) continue;
            Append(wardsEffects, module->SourceId());
            // The root is not taken as a ward's parent, so what is booked under it is not credited
            // to the wards here.
            if (const ModuleController* parent = module->Parent(); parent && !parent->IsRoot())
                Append(wardsEffects, parent->SourceId());
            for (const ModuleController* part : module->Submodules()) {
                if (part) Append(wardsEffects, part->SourceId());
            }
        }
    }
    // A separate pass, because the wards list must be complete first: a part that comes before its
    // ward in `modules` would otherwise land in both lists and be counted twice.
    for (const ModuleController* module : modules) {
        if (!module) continue;
        if (std::find(wardsEffects.begin(), wardsEffects.end(), module->SourceId()) == wardsEffects.end())
            Append(servicesEffects, module->SourceId());
    }
}

ParamAccumulator* StatisticsModal::Accumulator(const ParamId* id) {
    IParam* found = nullptr;
    if (!id || !params->TryGetParam(id, found)) return nullptr;
    // A param of another type gives null, which the callers treat like a missing one, since only
    // an accumulator can tell its additions apart by source.
    return dynamic_cast<ParamAccumulator*>(found);
}

// Makes one subscription per update. The lambda copies the member pointer, as `update` changes
// with each turn of the loop, and it holds `this`, so the subscriptions must be cleared before the
// screen goes.
void StatisticsModal::Watch(IParam* watched, std::vector<void (StatisticsModal::*)()> updates) {
    if (!watched) return;
    for (void (StatisticsModal::*update)() : updates) {
        subscriptions.push_back(watched->OnChanged().Subscribe(Listener<const double&>(
            ListenerKey(), Life(), [this, update](const double&) { (this->*update)(); })));
    }
}

double StatisticsModal::SummaryEffect(const ParamAccumulator* accumulator,
                                      const std::vector<std::string>& sources) {
    if (!accumulator) return 0;
    double sum = 0;
    // Additions keep their sign, so sources giving 120 and -45 sum to 75.
    for (const std::string& source : sources) sum += accumulator->GetAddition(source);
    return sum;
}

// The three format sections are for positive, negative and zero amounts: 12.5 reads "+12.5", -3
// reads "-3" and 0 has no sign. The decimal mark follows the current culture.
std::string StatisticsModal::MoneyText(double amount) const {
    const std::string text =
        engine::NumberFormatter::Format(amount, "+0.#;-0.#;0", engine::Culture::Current());
    return moneyInfo ? moneyInfo->FormatLabel(text) : text;
}

// The negative section carries no minus, so energy or water is shown by size alone: both 7.25 and
// -7.25 read "7.25".
std::string StatisticsModal::ParamText(const ParamInfo* info, double amount) {
    const std::string text =
        engine::NumberFormatter::Format(amount, "0.##;0.##;0", engine::Culture::Current());
    return info ? info->FormatLabel(text) : text;
}

// Rebuilt on each call, so units that came or left since the last update are taken into account.
// The descriptor's text is the key under which SummaryEffect looks up a unit's addition.
std::vector<std::string> StatisticsModal::UnitSources(const UnitsGroup* group) const {
    std::vector<std::string> sources;
    if (!units || !group) return sources;
    for (const UnitController* unit : units->All()) {
        // A unit's description names it alone, so the list needs no check for repeats.
        if (unit && IsWithin(unit->Group(), group)) sources.push_back(unit->Descriptor().ToString());
    }
    return sources;
}

void StatisticsModal::UpdateHourlyBalance() {
    const double value = moneySoftGenerator ? moneySoftGenerator->Value() : 0;
    if (engine::UiElement* panel = hourlyIncomePanel.Get(); panel && styleInfo) {
        // Zero takes the negative colour here, whereas UpdateEmployees gives zero the positive
        // one.
        if (auto* graphic = panel->Node().GetComponent<engine::Graphic>())
            graphic->color = value <= 0 ? styleInfo->negativeTextColor : styleInfo->darkPositiveTextColor;
    }
    // Scales the generator's value to the shown period: 240 with a factor of 0.5 reads as 120.
    // Without TimeInfo the factor is 1 and the value is shown unscaled. The colour above uses the
    // unscaled value.
    const double period = timeInfo ? timeInfo->PeriodPercentForHour() : 1;
    Write(hourlyIncomeLabel, MoneyText(value * period));
}

// Each resource is handled by itself, so a missing one leaves its label untouched and the others
// still update. The income text is built once and goes to two labels.
void StatisticsModal::UpdateWards() {
    if (energy) Write(wardsEnergyLabel, ParamText(energy->Info(), SummaryEffect(energy, wardsEffects)));
    if (water) Write(wardsWaterLabel, ParamText(water->Info(), SummaryEffect(water, wardsEffects)));
    if (!moneySoftGenerator) return;
    const std::string income = MoneyText(SummaryEffect(moneySoftGenerator, wardsEffects));
    Write(wardsDailyIncomeLabel, income);
    Write(wardsIncomeLabel, income);
}

// Start ties this to energy and water only, as no money line is written for the services.
void StatisticsModal::UpdateServices() {
    if (energy) Write(servicesEnergyLabel, ParamText(energy->Info(), SummaryEffect(energy, servicesEffects)));
    if (water) Write(servicesWaterLabel, ParamText(water->Info(), SummaryEffect(water, servicesEffects)));
}

void StatisticsModal::UpdateGuests() {
    if (moneySoftGenerator)
        Write(guestsDailyIncomeLabel, MoneyText(SummaryEffect(moneySoftGenerator, UnitSources(guestsGroup))));
    // guestsCount is set only when guestsGroup is, so the group needs no check of its own below.
    if (!guestsCount || !units) return;
    // Gives a text such as "12/20". The wards' occupancy is written here, not in UpdateWards,
    // because it follows the guests' count. A change of capacity alone does not trigger it; the
    // new number appears with the next change of the count or the generator.
    const std::string text = engine::CompositeFormat::FormatInvariant("{0}/{1}", guestsCount->Value(),
                                                                      units->GetCapacity(guestsGroup));
    const ParamInfo* info = guestsCount->Info();
    Write(wardsCapacityLabel, info ? info->FormatLabel(text) : text);
}

// The capacity is summed from the location's unit records, not asked of UnitsController as for the
// guests: records with maxima 2, 3 and 5 give 10, so a count of 4 reads "4/10".
void StatisticsModal::UpdateEmployees() {
    int32_t capacity = 0;
    if (unitsInfo && staffGroup) {
        for (const auto& record : unitsInfo->Get(location->Id(), staffGroup)) {
            if (record) capacity += record->AmountMax();
        }
    }
    if (staffCount) {
        const std::string text =
            engine::CompositeFormat::FormatInvariant("{0}/{1}", staffCount->Value(), capacity);
        const ParamInfo* info = staffCount->Info();
        Write(staffCapacityLabel, info ? info->FormatLabel(text) : text);
    }
    if (!moneySoftGenerator) return;
    const double amount = SummaryEffect(moneySoftGenerator, UnitSources(staffGroup));
    const std::string text = MoneyText(amount);
    // Both labels get the same text and colour, with an amount of 0 counted as positive. Without
    // styleInfo the text is still written and the label keeps its colour.
    for (const engine::Handle<engine::UiText>* handle : {&staffDailyIncomeLabel, &staffIncomeLabel}) {
        engine::Text* label = TextOf(*handle);
        if (!label) continue;
        label->SetText(text);
        if (styleInfo)
            label->color = amount >= 0 ? styleInfo->positiveTextColor : styleInfo->negativeTextColor;
    }
}

}  // namespace bw
