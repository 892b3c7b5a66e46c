#pragma once

#include <string>

#include "core/time/AbsenceController.h"
#include "data/params/IParamsContainer.h"
#include "data/params/ParamAccumulator.h"
#include "engine/core/Subscription.h"
#include "foundation/ReactiveValue.h"
#include "logic/modules/LocationModules.h"

namespace bw {

// The constructions of one location: owns the root's "ConstructionDuration" param, the most seconds one
// absence can give, and turns a verified time away into bonus seconds for the modules under construction.
class ConstructionsController {
public:
    static constexpr double DefaultTime = 3600;

    // The container is the location's root; all three must outlive the controller.
    ConstructionsController(LocationModules& modules, AbsenceController& absence,
                            IParamsContainer& paramsContainer);
    ConstructionsController(const ConstructionsController&) = delete;
    ConstructionsController& operator=(const ConstructionsController&) = delete;

    ReactiveValue<float>& BonusSeconds() { return bonusSeconds; }
    // A source's addition to the construction duration, in seconds; nothing without the param.
    void AddConstructionDuration(const std::string& sourceId, double seconds);
    void RemoveConstructionDuration(const std::string& sourceId);
    // The current most bonus seconds of one absence.
    double ConstructionDuration() const {
        return constructionDuration ? constructionDuration->Value() : DefaultTime;
    }

private:
    void OnAbsence(const Absence& value);

    LocationModules& modules;
    AbsenceController& absence;
    ReactiveValue<float> bonusSeconds{0.0f};
    ParamAccumulator* constructionDuration = nullptr;
    engine::Subscription absenceChanged;
};

}  // namespace bw
