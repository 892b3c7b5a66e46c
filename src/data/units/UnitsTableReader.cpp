/*
 * Turns a grid of text cells into unit records, in row order and without merging rows that name
 * the same location and unit. The title row is searched once for the three effect sections; after
 * that each row is read on its own. An unknown location or unit costs the whole row, while a bad
 * cell in a kept row only falls back to a default.
 */
#include "data/units/UnitsTableReader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <string_view>

#include "data/TableSections.h"
#include "framework/extensions/Is.h"
#include "framework/extensions/To.h"

namespace bw {
namespace {

// The whole days and hours of the longest duration, which a cell that does not parse gives.
constexpr double LongestDays = 10675199;
constexpr double LongestHours = 256204778;

// The section runs from begin up to but not including end. A cell that ParamEffect::TryParse turns
// down adds no effect, so the list can be shorter than the section.
ParamEffects ReadEffects(const std::vector<std::string>& header, const std::vector<std::string>& row,
                         TableSection section) {
    std::vector<ParamEffect> effects;
    for (size_t column = section.begin; column < section.end; ++column) {
        ParamEffect effect;
        if (ParamEffect::TryParse(TableCell(header, column), TableCell(row, column), effect))
            effects.push_back(effect);
    }
    return ParamEffects(std::move(effects));
}

// Whole units of a number cell, truncated toward zero and kept within 32 bits.
int32_t Whole(std::string_view text, double fallback) {
    double parsed = 0;
    // NaN and infinities take the fallback too; std::clamp would let a NaN through to the cast.
    if (!Is::Double(text, parsed) || !std::isfinite(parsed)) parsed = fallback;
    constexpr double Low = std::numeric_limits<int32_t>::min();
    constexpr double High = std::numeric_limits<int32_t>::max();
    // Clamping comes before the cast because converting a double outside the range of int32_t is
    // undefined. A parsed -2.7 gives -2, and 1e12 gives 2147483647.
    return static_cast<int32_t>(std::clamp(std::trunc(parsed), Low, High));
}

}  // namespace

UnitsTableReader::Records UnitsTableReader::Read(const Table& grid, BatchLog& log) {
    Records records;
    if (grid.size() < 2) return records;
    const auto& titles = grid[0];
    const auto& header = grid[1];
    const size_t columns = std::max(header.size(), titles.size());
    const TableSection enter = TableSection::Find(titles, columns, "enter");
    const TableSection exit = TableSection::Find(titles, columns, "exit");
    const TableSection stay = TableSection::Find(titles, columns, "stay");
    for (size_t r = 2; r < grid.size(); ++r) {
        const auto& row = grid[r];
        if (std::all_of(row.begin(), row.end(), [](const std::string& cell) { return IsBlankCell(cell); })) {
            continue;
        }
        const LocationId* location = nullptr;
        if (!LocationIds::TryGet(TableCell(row, 0), location)) {
            log.LogLine("Unknown location {0}", std::string(TableCell(row, 0))).As(LogType::Warning);
            continue;
        }
        const UnitId* unit = nullptr;
        if (!UnitIds::TryGet(TableCell(row, 1), unit)) {
            log.LogLine("Unknown unit {0}", std::string(TableCell(row, 1)));
            continue;
        }
        auto record = std::make_shared<UnitInfo>(location, unit);
        record->amountInitial = To::Int(TableCell(row, 2)).value_or(0);
        record->amountMax = To::Int(TableCell(row, 3)).value_or(0);
        // Unlike the amounts, which fall back to 0, an unreadable stay or isolation means the
        // longest one.
        record->stayDays = Whole(TableCell(row, 4), LongestDays);
        record->isolationHours = Whole(TableCell(row, 5), LongestHours);
        record->spawnProbability = To::Float(TableCell(row, 6)).value_or(0.0f);
        record->passiveAbility = std::string(TableCell(row, 7));
        record->enter = ReadEffects(header, row, enter);
        record->exit = ReadEffects(header, row, exit);
        record->stay = ReadEffects(header, row, stay);
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace bw
