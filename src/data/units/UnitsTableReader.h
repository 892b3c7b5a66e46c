#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/units/UnitInfo.h"
#include "framework/logging/BatchLog.h"

namespace bw {

// Reads the units table: row 0 the section titles ("enter", "exit", "stay" over their effect columns),
// row 1 the column headers (the param of each effect column), then one record per row: location, unit,
// initial and most amounts, stay days, isolation hours, spawn chance, passive ability. Rows naming no
// location or unit are skipped with a line of the batch; cells that do not parse take their defaults; a row
// shorter than the header reads its missing cells as blank, and blank rows are skipped.
class UnitsTableReader {
public:
    using Table = std::vector<std::vector<std::string>>;
    using Records = std::vector<std::shared_ptr<UnitInfo>>;

    static Records Read(const Table& grid, BatchLog& log);
};

}  // namespace bw
