#pragma once

#include <map>
#include <memory>
#include <vector>

#include "data/GameTable.h"
#include "data/locations/LocationId.h"
#include "data/params/ParamId.h"
#include "data/params/ParamsContainerId.h"
#include "data/units/UnitIncomeMessage.h"
#include "data/units/UnitInfo.h"
#include "data/units/UnitsGroupInfo.h"
#include "data/units/UnitsTableReader.h"

namespace bw {

// The units table of every location, a record per location and unit kind, with the group records, the
// params every unit carries and the floating messages of arrivals and exits. Its authored grid ("table",
// in the layout of the remote table) is read when the asset is enabled; a fetched table replaces the
// records. Each read rebuilds the lookup by location and kind and joins every record with its group record.
class UnitsInfo final : public GameTable {
public:
    using Records = UnitsTableReader::Records;

    UnitsInfo() = default;

    const bw::ParamsContainerId* ParamsContainerId() const { return paramsContainerId; }
    const std::vector<UnitsGroupInfo>& GroupInfos() const { return groupInfos; }
    const std::vector<const ParamId*>& UnitCommonParamIds() const { return unitCommonParams; }
    // Every record in table order, duplicates included.
    const Records& All() const { return units; }

    // The location's records whose group is `group` or lies below it, in the lookup's order.
    Records Get(const LocationId* location, const UnitsGroup* group) const;
    // The first group record of that very group; false (and none) without one.
    bool TryGet(const UnitsGroup* group, const UnitsGroupInfo*& info) const;
    // The location's records, one per kind, in table order; false (and none) for a location without any.
    bool TryGet(const LocationId* location, const Records*& records) const;
    bool TryGet(const LocationId* location, const UnitId* unit, std::shared_ptr<UnitInfo>& info) const;
    // The first message of arrivals (exits) whose group is `group` or lies above it; false (and none)
    // without one.
    bool TryGetEnterMessage(const UnitsGroup* group, UnitIncomeMessage*& message);
    bool TryGetExitMessage(const UnitsGroup* group, UnitIncomeMessage*& message);
    // Whether the id is a common param or one of the own unit params of any group.
    bool IsUnitParamId(const ParamId* id) const;

    // Reads a grid in the table's layout into the records, with one batch log line per skipped row.
    void Read(const Table& grid);

    void Fields(engine::FieldVisitor& v) override;

protected:
    void ReadAuthored() override;
    void OnData(const Table& grid) override { Read(grid); }
    using RemoteData::OnData;

private:
    struct Located {
        Records ordered;
        std::map<const UnitId*, std::shared_ptr<UnitInfo>> named;
    };

    void Recache();
    static bool TryGetMessage(std::vector<UnitIncomeMessage>& messages, const UnitsGroup* group,
                              UnitIncomeMessage*& message);

    const bw::ParamsContainerId* paramsContainerId = nullptr;
    UnitsGroupInfo unknownUnitsGroupInfo;
    std::vector<UnitsGroupInfo> groupInfos;
    std::vector<const ParamId*> unitCommonParams;
    std::vector<UnitIncomeMessage> unitEnterIncomeMessages;
    std::vector<UnitIncomeMessage> unitExitIncomeMessages;
    Table table;
    Records units;
    std::map<const LocationId*, Located> locatedNamedUnits;
    // The presentation of a kind that no group record lists: every field unset.
    UnitsGroupInfo::IdInfo unknownIdInfo;
};

}  // namespace bw
