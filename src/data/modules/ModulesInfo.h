#pragma once

#include <map>
#include <memory>
#include <vector>

#include "data/GameTable.h"
#include "data/locations/LocationId.h"
#include "data/modules/IModuleParamResolver.h"
#include "data/modules/ModuleCommonInfo.h"
#include "data/modules/ModuleInfo.h"
#include "data/modules/ModuleTableReader.h"
#include "data/params/ParamsContainerId.h"

namespace bw {

// The module table of every location: a record per module instance, filed by location and kind. Its
// authored grid ("table", in the layout of the remote table) is read when the asset is enabled; a fetched
// table replaces it. A table that cannot be read is refused whole: the records read before stay.
class ModulesInfo final : public GameTable {
public:
    using Records = ModuleTableReader::Records;
    using KindLists = std::map<const ModuleId*, std::vector<std::shared_ptr<ModuleInfo>>>;

    ModulesInfo() = default;

    const bw::ParamsContainerId* ParamsContainerId() const { return paramsContainerId; }
    // Speed-up per builder with two or more builders: the construction runs at 1 - rate × builders.
    float AdditionalConstructorRate() const { return additionalConstructorRate; }
    const Records& All() const { return all; }

    // The module lists of a location; false (and none) for a location without records.
    bool TryGet(const LocationId* location, const KindLists*& lists) const;
    // The record of an instance, the index clamped into the kind's records (instances past the table use
    // the last one); false (and none) when the location or the kind has no records.
    bool TryGet(const LocationId* location, const ModuleId* module, int32_t index,
                std::shared_ptr<ModuleInfo>& info) const;
    // The first root record of the location; without one a placeholder with one empty grade, filed under
    // the root kind until the next indexing.
    std::shared_ptr<ModuleInfo> GetRoot(const LocationId* location);

    // Reads a grid in the table's layout into the records, or throws ModuleTableError and keeps them.
    void Read(const Table& grid);

    void Fields(engine::FieldVisitor& v) override;

protected:
    void ReadAuthored() override;
    void OnData(const Table& grid) override { Read(grid); }
    using RemoteData::OnData;

private:
    void Recache();

    const bw::ParamsContainerId* paramsContainerId = nullptr;
    ModuleCommonInfo unknownModuleCommonInfo;
    std::vector<ModuleCommonInfo> common;
    float additionalConstructorRate = 0.1f;
    std::vector<ModuleTableReader::Conversion> paramConversions;
    std::vector<std::unique_ptr<IModuleParamResolver>> paramResolvers;
    Table table;
    Records all;
    std::map<const LocationId*, KindLists> locatedNamedModules;
    std::map<const ModuleId*, const ModuleCommonInfo*> commonById;
};

}  // namespace bw
