/*
 * Adds the params of one module to the params of the same id on another, as rates per hour of use.
 * Start finds both modules and subscribes to everything the rates depend on; each change runs
 * Refresh, which works out all the additions again. They are entered under the source's id, and
 * TakeBack uses that id to remove them when a use has no length or the component is destroyed. A
 * null target means there is nothing to do.
 */
#include "scene/modules/ModuleParamsEffector.h"

#include "data/params/ParamAccumulator.h"
#include "data/schedule/ScheduleInfo.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/reflect/FieldVisitor.h"
#include "logic/modules/ModuleController.h"
#include "logic/schedule/ScheduleController.h"
#include "scene/LocationView.h"
#include "scene/ModuleView.h"

namespace bw {

void ModuleParamsEffector::Inject(engine::Container& container) {
    locationView = container.TryResolve<LocationView>();
    schedule = container.TryResolve<ScheduleController>();
}

void ModuleParamsEffector::Fields(engine::FieldVisitor& v) {
    v("sourceModuleId", sourceModuleId);
    v("usageDurationParamId", usageDurationParamId);
}

void ModuleParamsEffector::Awake() {
    moduleView = GetComponent<ModuleView>();
}

void ModuleParamsEffector::Start() {
    const std::vector<ModuleView*>* sources = nullptr;
    target = moduleView ? moduleView->Module() : nullptr;
    // Of several modules with the source id only the first is used. When either side is missing,
    // the target is cleared so that Update, Refresh and TakeBack all return early.
    if (!locationView || !target || !locationView->TryGet(sourceModuleId, sources) || sources->empty() ||
        !sources->front()->Module()) {
        target = nullptr;
        return;
    }
    source = sources->front()->Module();
    sourceId = source->SourceId();
    if (usageDurationParamId && !target->TryGetParam(usageDurationParamId, usageDurationParam))
        engine::Log::Warning("Module params effector's module has no param '" + usageDurationParamId->Name() +
                                 "'; the source's values are added unchanged",
                             Object().Name());
    // The length divides every addition, so a change of it matters as much as a change of a source
    // param.
    if (usageDurationParam)
        subscriptions.push_back(
            usageDurationParam->OnChanged().Subscribe([this](const double&) { Refresh(); }));
    for (IParam* param : source->OrderedParams())
        subscriptions.push_back(param->OnChanged().Subscribe([this](const double&) { Refresh(); }));
    Refresh();
}

void ModuleParamsEffector::Update() {
    // Another component may give the use its length during its own start; none by the first frame is an
    // error.
    if (checkedAfterStart || target == nullptr) return;
    checkedAfterStart = true;
    // A configured length param that is still zero or negative is reported once, on the first
    // Update.
    if (usageDurationParam && UseHours() <= 0)
        engine::Log::Error("Module params effector: a use of '" + target->SourceId() +
                               "' still has no length; nothing of '" + sourceId + "' is added",
                           Object().Name());
}

void ModuleParamsEffector::OnDestroy() {
    subscriptions.clear();
    // Needs both pointers, so it comes before they are cleared, and after the subscriptions end so
    // that removing the additions cannot set off another Refresh.
    TakeBack();
    target = nullptr;
    source = nullptr;
}

double ModuleParamsEffector::UseHours() const {
    // Dividing by 1 leaves the source's values as they are.
    if (usageDurationParam == nullptr) return 1;
    const double speed = schedule ? schedule->Info().TimeSpeed() : 1.0;
    // A param value of 30 at time speed 60 gives 30 * 60 / 3600 = 0.5 hours; a source value of 2
    // is then added as 2 / 0.5 = 4.
    return usageDurationParam->Value() * speed / 3600.0;
}

void ModuleParamsEffector::Refresh() {
    if (!target || !source) return;
    const double hours = UseHours();
    if (hours <= 0) {
        // A rate over no time would be endless: nothing is added until a use has a length again.
        if (!warnedNoLength)
            engine::Log::Warning("Module params effector: a use of '" + target->SourceId() +
                                     "' has no length; the additions of '" + sourceId + "' wait for one",
                                 Object().Name());
        warnedNoLength = true;
        TakeBack();
        return;
    }
    // Arms the warning again, so each new stretch without a length is logged once.
    warnedNoLength = false;
    for (IParam* param : source->OrderedParams()) {
        const ParamInfo* record = param->Info();
        ParamAccumulator* accumulator = nullptr;
        // Source params without a record, or without a counterpart on the target, are passed over;
        // TakeBack makes the same choice.
        if (!record || !target->TryGetParam(record->Id(), accumulator)) continue;
        accumulator->Add(sourceId, param->Value() / hours);
    }
}

void ModuleParamsEffector::TakeBack() {
    if (!target || !source) return;
    for (IParam* param : source->OrderedParams()) {
        const ParamInfo* record = param->Info();
        ParamAccumulator* accumulator = nullptr;
        if (record && target->TryGetParam(record->Id(), accumulator)) accumulator->UnAdd(sourceId);
    }
}

}  // namespace bw
