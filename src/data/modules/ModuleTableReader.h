#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/modules/IModuleParamResolver.h"
#include "data/modules/ModuleInfo.h"
#include "data/params/ParamId.h"

namespace bw {

// A module table that cannot be read, with the cell where reading stopped.
class ModuleTableError : public std::runtime_error {
public:
    ModuleTableError(int row, int column, const std::string& message);
    int Row() const { return row; }
    int Column() const { return column; }

private:
    int row;
    int column;
};

// Reads the grid of the module table into records: row 0 names the sections ("before", "grading",
// "after"), row 1 the param columns; every later row with a location in cell 0 starts a record of the
// module kind in cell 1 (optionally followed by ":" and an instance list), and each row after it with an
// empty cell 0 is its next grade. The last column of a record's last grade row is its VIP cell.
class ModuleTableReader {
public:
    using Table = std::vector<std::vector<std::string>>;
    using Records = std::vector<std::shared_ptr<ModuleInfo>>;
    struct Conversion {
        const ParamId* paramId = nullptr;
        float multiplier = 1;

        void Fields(engine::FieldVisitor& v) {
            v("paramId", paramId);
            v("multiplier", multiplier);
        }
    };

    // Bounds of what one table may hold.
    static constexpr size_t MaxRows = 20000;
    static constexpr size_t MaxColumns = 512;
    static constexpr int32_t MaxInstances = 1024;

    ModuleTableReader(const std::vector<std::unique_ptr<IModuleParamResolver>>& resolvers,
                      const std::vector<Conversion>& conversions)
        : resolvers(resolvers), conversions(conversions) {}

    // The records of the table in the order they are kept. Throws ModuleTableError for a range whose
    // bounds are not integers, an instance list without a number, a row shorter than the section row, an
    // instance number above MaxInstances or a table above the bounds.
    Records Read(const Table& table) const;

    // The instance numbers of an instance list ("1;3-5" is 1, 3 and 4: a range leaves out its upper
    // bound); items that are no numbers are left out. Nothing for a range with bounds that are not
    // integers or a list that yields no number.
    static std::optional<std::vector<int32_t>> ParseIndexList(std::string_view list);

private:
    std::vector<ParamEffect> Extract(const Table& table, size_t row, std::string_view section,
                                     const LocationId* location, const ModuleId* module,
                                     int32_t moduleIndex) const;
    std::optional<ParamEffect> Resolve(const std::string& columnName, const std::string& cell,
                                       const LocationId* location, const ModuleId* module,
                                       int32_t moduleIndex) const;

    const std::vector<std::unique_ptr<IModuleParamResolver>>& resolvers;
    const std::vector<Conversion>& conversions;
};

}  // namespace bw
