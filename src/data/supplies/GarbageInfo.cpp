/*
 * Builds one GarbageItemInfo per location block of a grid and picks the effects that fit an amount
 * of garbage. Read takes the effect titles from row 0, three settings from the block's first row
 * and one grade from each of its rows. GetEffects later walks those grades in table order, so
 * their capacities need to rise down the block.
 */
#include "data/supplies/GarbageInfo.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "data/TableSections.h"
#include "data/locations/LocationIds.h"
#include "framework/extensions/To.h"

namespace bw {
namespace {

// About ten thousand years in minutes: any longer period is as good as never.
constexpr double LongestMinutes = 5e9;

// The unsigned char parameters matter: std::tolower is undefined for negative values other than
// EOF.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// A setting cell; 1 when it is no finite number.
float Setting(std::string_view text) {
    const std::optional<float> value = To::Float(text);
    return value && std::isfinite(*value) ? *value : 1.0f;
}

GarbageItemInfo::Garde ReadGrade(const RemoteData::Row& titles, const RemoteData::Row& row) {
    GarbageItemInfo::Garde grade;
    // An unreadable capacity counts as 0.
    grade.capacity = To::Int(TableCell(row, 4)).value_or(0);
    for (size_t column = 0; column < row.size(); ++column) {
        ParamEffect effect;
        // Each column of the row is tried, and just the title and cell pairs that parse become
        // effects.
        if (ParamEffect::TryParse(TableCell(titles, column), row[column], effect))
            grade.effects.push_back(effect);
    }
    return grade;
}

}  // namespace

engine::TimeSpan GarbageItemInfo::Minutes(float minutes) {
    // NaN has to be caught before the clamp, which would hand it back unchanged. Infinity also
    // gives 0, while a finite 1e12 is cut to 5e9.
    const double held =
        std::isfinite(minutes) ? std::clamp<double>(minutes, -LongestMinutes, LongestMinutes) : 0;
    return engine::TimeSpan::FromMinutes(held);
}

std::span<const ParamEffect> GarbageItemInfo::GetEffects(int32_t garbageCount) const {
    if (grades.empty()) return {};
    // Takes the first grade whose capacity reaches the count: with capacities 10 and 20, a count
    // of 10 gives the first and 11 the second, while 25 falls back to the last.
    const auto found = std::find_if(grades.begin(), grades.end(), [garbageCount](const Garde& grade) {
        return grade.capacity >= garbageCount;
    });
    return (found != grades.end() ? *found : grades.back()).effects;
}

void GarbageInfo::Fields(engine::FieldVisitor& v) {
    RemoteData::Fields(v);
    v("garbageGeneratorsGroup", garbageGeneratorsGroup);
    v("garbageCollector", garbageCollector);
    v("cleanDurationParam", cleanDurationParam);
    v("items", items);
}

bool GarbageInfo::TryGet(const LocationId* location, const GarbageItemInfo*& info) const {
    const auto found = std::find_if(items.begin(), items.end(), [location](const GarbageItemInfo& item) {
        return item.LocationId() == location;
    });
    // Leads into items, so the pointer does not outlast the next Read.
    info = found != items.end() ? &*found : nullptr;
    return info != nullptr;
}

void GarbageInfo::Read(const Table& grid) {
    items.clear();
    if (grid.empty()) return;
    const Row& titles = grid[0];
    for (size_t r = 1; r < grid.size(); ++r) {
        const LocationId* location = nullptr;
        if (!LocationIds::TryGet(TableCell(grid[r], 0), location)) continue;
        const Row& first = grid[r];
        std::vector<GarbageItemInfo::Garde> grades{ReadGrade(titles, first)};
        while (r + 1 < grid.size()) {
            const std::string_view name = TableCell(grid[r + 1], 0);
            // A blank name or the same name again continues the block; another name is left for
            // the outer loop.
            if (!IsBlankCell(name) && !EqualsIgnoringCase(name, location->Name())) break;
            // Advancing r here uses the row up, so the outer loop does not start a second item
            // from it.
            grades.push_back(ReadGrade(titles, grid[++r]));
        }
        items.emplace_back(location, Setting(TableCell(first, 1)), Setting(TableCell(first, 2)),
                           Setting(TableCell(first, 3)), std::move(grades));
    }
}

}  // namespace bw
