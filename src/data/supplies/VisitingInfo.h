#pragma once

#include "data/modules/ModuleId.h"
#include "data/schedule/JobId.h"
#include "data/units/UnitId.h"
#include "data/units/UnitsGroup.h"
#include "engine/assets/Asset.h"

namespace bw {

// The visits of the clinics: the daily job during which they happen, the kind of unit the scene sends as
// visitors, the group whose units (and those below it) are visited, and the kind of module where a visit
// takes place.
class VisitingInfo final : public engine::Asset {
public:
    VisitingInfo() = default;
    VisitingInfo(const JobId* visitingJob, const UnitId* visitorUnit, const UnitsGroup* visitableGroup,
                 const ModuleId* visitPlace)
        : visitingJob(visitingJob),
          visitorUnit(visitorUnit),
          visitableGroup(visitableGroup),
          visitPlace(visitPlace) {}

    const JobId* VisitingJob() const { return visitingJob; }
    const UnitId* VisitorUnit() const { return visitorUnit; }
    const UnitsGroup* VisitableGroup() const { return visitableGroup; }
    const ModuleId* VisitPlace() const { return visitPlace; }

    void Fields(engine::FieldVisitor& v) override {
        v("visitingJob", visitingJob);
        v("visitorUnit", visitorUnit);
        v("visitableGroup", visitableGroup);
        v("visitPlace", visitPlace);
    }

private:
    const JobId* visitingJob = nullptr;
    const UnitId* visitorUnit = nullptr;
    const UnitsGroup* visitableGroup = nullptr;
    const ModuleId* visitPlace = nullptr;
};

}  // namespace bw
