/*
 * Turns a verified absence into one capped number of seconds and publishes it through
 * bonusSeconds, with the cap read from a param that sources can raise.
 */
#include "logic/modules/ConstructionsController.h"

#include <algorithm>

#include "data/params/ParamIds.h"
#include "logic/modules/ModuleController.h"

namespace bw {

ConstructionsController::ConstructionsController(LocationModules& modules, AbsenceController& absence,
                                                 IParamsContainer& paramsContainer)
    : modules(modules), absence(absence) {
    const ParamId* id = nullptr;
    IParam* param = nullptr;
    // If a step fails or the param is not a ParamAccumulator, the pointer stays null and the cap
    // is DefaultTime.
    if (ParamIds::TryGet("ConstructionDuration", id) && paramsContainer.TryAddParam(id, DefaultTime) &&
        paramsContainer.TryGetParam(id, param)) {
        constructionDuration = dynamic_cast<ParamAccumulator*>(param);
    }
    absenceChanged =
        absence.Absence().OnChanged().Subscribe([this](const Absence& value) { OnAbsence(value); });
}

void ConstructionsController::AddConstructionDuration(const std::string& sourceId, double seconds) {
    if (constructionDuration) constructionDuration->Add(sourceId, seconds);
}

void ConstructionsController::RemoveConstructionDuration(const std::string& sourceId) {
    if (constructionDuration) constructionDuration->UnAdd(sourceId);
}

void ConstructionsController::OnAbsence(const Absence& value) {
    if (!value.IsVerified ||
        !ModuleController::IsUpgradingDuration(static_cast<float>(value.DurationUnclamped.TotalSeconds())))
        return;
    if (modules.IsAnyUpgrading()) {
        const double sinceFocusLoss = absence.FocusLossTime().TotalSeconds();
        // The focus loss time wins when above 0. With a cap of 3600, 5000 seconds away give 3600
        // and 1200 give 1200.
        const double away = sinceFocusLoss > 0 ? sinceFocusLoss : value.DurationUnclamped.TotalSeconds();
        // Through 0, so that a second absence giving the same bonus still reaches the constructions.
        bonusSeconds.SetValue(0.0f);
        // The inner max keeps the upper bound at 0 or more, as std::clamp needs.
        bonusSeconds.SetValue(
            static_cast<float>(std::clamp(away, 0.0, std::max(ConstructionDuration(), 0.0))));
    }
    // Done even when nothing is upgrading; an absence turned away above leaves the focus loss time
    // as it was.
    absence.ResetFocusLossTime();
}

}  // namespace bw
