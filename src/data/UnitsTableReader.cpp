/*
 * Builds a UnitInfo from each usable row of a table. Row 0 titles the sections, row 1 names the
 * columns and data starts at row 2. Columns 0 to 7 are read by position, the effects through the
 * sections found in row 0. Blank rows and rows with an unknown location or unit are skipped, so
 * there may be fewer records than data rows.
 */
#include "data/UnitsTableReader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <string_view>

#include "framework/Is.h"
#include "framework/To.h"

namespace bw {
namespace {

// The whole days and hours of the longest duration, which a cell that does not parse gives.
constexpr double LongestDays = 10675199;
// These are total hours: 10675199 days make 256204776, and two more whole hours fit into the
// longest duration.
constexpr double LongestHours = 256204778;

// A half-open column range; the default is empty, so a loop over a section that was not found does
// nothing.
struct Section {
    size_t begin = 0;
    size_t end = 0;
};

std::string_view Cell(const std::vector<std::string>& row, size_t column) {
    // A row may be shorter than the header, and its absent cells read as empty. The view points
    // into the row and must not outlive it.
    return column < row.size() ? std::string_view(row[column]) : std::string_view();
}

bool IsBlank(std::string_view text) {
    // The parameter is unsigned char because std::isspace is undefined for negative values, which
    // bytes of UTF-8 text can have as plain char.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

// The section's columns: from the first whose title is `name` on, while titles are `name` or blank.
Section FindSection(const std::vector<std::string>& titles, size_t columns, std::string_view name) {
    for (size_t column = 0; column < columns; ++column) {
        if (Cell(titles, column) != name) continue;
        size_t end = column + 1;
        while (end < columns && (Cell(titles, end) == name || IsBlank(Cell(titles, end)))) ++end;
        return {column, end};
    }
    return {};
}

ParamEffects ReadEffects(const std::vector<std::string>& header, const std::vector<std::string>& row,
                         Section section) {
    std::vector<ParamEffect> effects;
    for (size_t column = section.begin; column < section.end; ++column) {
        ParamEffect effect;
        // A pair of column name and cell that does not parse as an effect is left out without a
        // log line.
        if (ParamEffect::TryParse(Cell(header, column), Cell(row, column), effect)) effects.push_back(effect);
    }
    return ParamEffects(std::move(effects));
}

// Whole units of a number cell, truncated toward zero and kept within 32 bits.
int32_t Whole(std::string_view text, double fallback) {
    double parsed = 0;
    // Infinity and NaN take the fallback too, since neither has a whole number to convert.
    if (!Is::Double(text, parsed) || !std::isfinite(parsed)) parsed = fallback;
    constexpr double Low = std::numeric_limits<int32_t>::min();
    constexpr double High = std::numeric_limits<int32_t>::max();
    // Clamping comes before the cast because converting a double outside the range of int32_t is
    // undefined. A parsed 2.9 gives 2, -2.9 gives -2 and 3000000000 gives 2147483647.
    return static_cast<int32_t>(std::clamp(std::trunc(parsed), Low, High));
}

}  // namespace

UnitsTableReader::Records UnitsTableReader::Read(const Table& grid, BatchLog& log) {
    Records records;
    if (grid.size() < 2) return records;
    const auto& titles = grid[0];
    const auto& header = grid[1];
    // A section continues under blank titles, so it may reach past the end of the title row; the
    // wider of the two rows covers it.
    const size_t columns = std::max(header.size(), titles.size());
    const Section enter = FindSection(titles, columns, "enter");
    const Section exit = FindSection(titles, columns, "exit");
    const Section stay = FindSection(titles, columns, "stay");
    for (size_t r = 2; r < grid.size(); ++r) {
        const auto& row = grid[r];
        if (std::all_of(row.begin(), row.end(), [](const std::string& cell) { return IsBlank(cell); })) {
            continue;
        }
        const LocationId* location = nullptr;
        if (!LocationIds::TryGet(Cell(row, 0), location)) {
            log.LogLine("Unknown location {0}", std::string(Cell(row, 0))).As(LogType::Warning);
            continue;
        }
        const UnitId* unit = nullptr;
        if (!UnitIds::TryGet(Cell(row, 1), unit)) {
            log.LogLine("Unknown unit {0}", std::string(Cell(row, 1)));
            continue;
        }
        auto record = std::make_shared<UnitInfo>(location, unit);
        // An unreadable amount becomes 0, whereas unreadable days and hours below become the
        // longest duration.
        record->amountInitial = To::Int(Cell(row, 2)).value_or(0);
        record->amountMax = To::Int(Cell(row, 3)).value_or(0);
        record->stayDays = Whole(Cell(row, 4), LongestDays);
        record->isolationHours = Whole(Cell(row, 5), LongestHours);
        record->spawnProbability = To::Float(Cell(row, 6)).value_or(0.0f);
        record->passiveAbility = std::string(Cell(row, 7));
        record->enter = ReadEffects(header, row, enter);
        record->exit = ReadEffects(header, row, exit);
        record->stay = ReadEffects(header, row, stay);
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace bw
