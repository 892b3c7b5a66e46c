#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/GameTable.h"
#include "data/locations/LocationId.h"
#include "data/modules/ModuleId.h"
#include "data/params/ParamId.h"
#include "data/research/IResearchInfo.h"
#include "data/research/ModuleResearchInfo.h"
#include "data/research/ResearchCommonInfo.h"
#include "data/research/TalentResearchInfo.h"
#include "data/units/UnitsGroup.h"

namespace bw {

// The research table: every area research and talent, with the settings of the research feature (the
// text shown while a research runs, the research module and its bonus-time param, the researchers'
// group) and the authored looks of researches and groups. The authored grid ("table", in the remote
// table's layout) is read when the asset is enabled; a fetched table replaces the records. Row 0 names
// the sections, row 1 the params of the effect columns, records begin at row 2; a talent takes one row
// per level, its later rows with a blank first cell.
class ResearchesInfo final : public GameTable {
public:
    using Record = std::shared_ptr<IResearchInfo>;
    using Records = std::vector<Record>;

    static constexpr size_t MaxRows = 20000;

    const Records& All() const { return researches; }
    const std::vector<ResearchGroupInfo>& GroupsInfo() const { return groupsInfo; }
    const std::string& ActiveLocalizationId() const { return activeLocalizationId; }
    const ParamId* BonusTimeParamId() const { return bonusTimeParamId; }
    const bw::ModuleId* ModuleId() const { return moduleId; }
    const bw::UnitsGroup* UnitsGroup() const { return unitsGroup; }

    // The first record of the id.
    bool TryGet(const ResearchId* id, Record& info) const;
    // The location's area researches; false for a location without one.
    bool TryGet(const LocationId* location, std::vector<std::shared_ptr<ModuleResearchInfo>>& list) const;
    // The location's area researches, then every talent; true when there is any.
    bool TryGetResearches(const LocationId* location, Records& list) const;
    // Every record; true when there is any.
    bool TryGetResearches(Records& list) const;
    // The group's records in record order (possibly none); always true.
    bool TryGetGroup(const ResearchGroup* group, Records& list) const;

    // Reads a grid in the table's layout into new records; a bad row is logged in one entry per read and
    // skipped.
    void Read(const Table& grid);
    // Rebuilds the per-location and talent lists and gives each record its look.
    void Recache();

    void Fields(engine::FieldVisitor& v) override;

    // Editor values, for records made in code.
    void SetSettings(const bw::ModuleId* module, const ParamId* bonusTime) {
        moduleId = module;
        bonusTimeParamId = bonusTime;
    }

protected:
    void ReadAuthored() override;
    void OnData(const Table& grid) override { Read(grid); }
    using RemoteData::OnData;

private:
    std::string activeLocalizationId;
    const ParamId* bonusTimeParamId = nullptr;
    const bw::ModuleId* moduleId = nullptr;
    const bw::UnitsGroup* unitsGroup = nullptr;
    std::shared_ptr<ResearchCommonInfo> unknownResearchCommonInfo;
    std::vector<std::shared_ptr<ResearchCommonInfo>> common;
    std::vector<ResearchGroupInfo> groupsInfo;
    Table table;

    Records researches;
    std::map<const LocationId*, std::vector<std::shared_ptr<ModuleResearchInfo>>> locatedResearches;
    std::vector<std::shared_ptr<TalentResearchInfo>> talentResearchs;
};

}  // namespace bw
