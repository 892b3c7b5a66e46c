#pragma once

#include <string>
#include <vector>

#include "data/modules/ModuleId.h"
#include "data/units/UnitId.h"
#include "data/units/UnitsGroup.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/render/Color.h"
#include "engine/render/ColorField.h"

namespace bw {

// The table-side record of a units group: its presentation, the module kind its units live in, and its
// unit ids with their own presentation and body templates. Pictures are sprite names; templates are paths
// of scene templates.
class UnitsGroupInfo {
public:
    class IdInfo {
    public:
        const UnitId* Id() const { return unit; }
        const std::string& Icon() const { return icon; }
        // Clear (0, 0, 0, 0) when unset.
        const engine::Color& IconColor() const { return iconColor; }
        const std::string& Avatar() const { return avatar; }
        const std::vector<std::string>& Templates() const { return templates; }

        void Fields(engine::FieldVisitor& v) {
            v("unit", unit);
            v("icon", icon);
            v("iconColor", iconColor);
            v("avatar", avatar);
            v("templates", templates);
        }

    private:
        const UnitId* unit = nullptr;
        std::string icon;
        engine::Color iconColor = engine::Color::Clear();
        std::string avatar;
        std::vector<std::string> templates;
    };

    const UnitsGroup* Group() const { return group; }
    // A unit that must be present for the offline estimate to count exits of the group's units.
    const UnitId* ExitRequireUnitId() const { return exitRequireUnit; }
    const std::string& Icon() const { return icon; }
    const engine::Color& IconColor() const { return iconColor; }
    const std::string& Avatar() const { return avatar; }
    const std::vector<IdInfo>& Ids() const { return ids; }
    const ModuleId* HomeModuleId() const { return homeModule; }

    void Fields(engine::FieldVisitor& v) {
        v("group", group);
        v("exitRequireUnit", exitRequireUnit);
        v("icon", icon);
        v("iconColor", iconColor);
        v("avatar", avatar);
        v("ids", ids);
        v("homeModule", homeModule);
    }

private:
    const UnitsGroup* group = nullptr;
    const UnitId* exitRequireUnit = nullptr;
    std::string icon;
    engine::Color iconColor = engine::Color::White();
    std::string avatar;
    std::vector<IdInfo> ids;
    const ModuleId* homeModule = nullptr;
};

}  // namespace bw
