#pragma once

#include <vector>

#include "data/params/ParamId.h"
#include "data/units/UnitId.h"
#include "engine/assets/Asset.h"
#include "engine/assets/TemplateRef.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw::minigame {

// A starting value of a mini-game param: the base of the param it becomes on a unit or an object.
struct ParamInfo {
    const ParamId* paramId = nullptr;
    float value = 0;

    void Fields(engine::FieldVisitor& v) {
        v("paramId", paramId);
        v("value", value);
    }
};

// One kind of mini-game unit (the player or an enemy): its params and the bodies one of which each spawn
// picks.
class UnitInfo final {
public:
    const UnitId* unitId = nullptr;

    const std::vector<ParamInfo>& Parameters() const { return parameters; }
    const std::vector<engine::TemplateRef>& Templates() const { return templates; }

    void Fields(engine::FieldVisitor& v) {
        v("unitId", unitId);
        v("parameters", parameters);
        v("templates", templates);
    }

private:
    std::vector<ParamInfo> parameters;
    std::vector<engine::TemplateRef> templates;
};

// The units of the mini-games; distinct from the clinic's table of the same name.
class UnitsInfo final : public engine::Asset {
public:
    const std::vector<UnitInfo>& Units() const { return units; }
    // The first record of that kind; none when there is none.
    const UnitInfo* TryGetUnitInfo(const UnitId* unitId) const {
        for (const UnitInfo& unit : units) {
            if (unit.unitId == unitId) return &unit;
        }
        return nullptr;
    }

    void Fields(engine::FieldVisitor& v) override { v("units", units); }

private:
    std::vector<UnitInfo> units;
};

}  // namespace bw::minigame
