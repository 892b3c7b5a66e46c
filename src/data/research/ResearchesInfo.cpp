/*
 * Turns a grid of text cells into area research and talent records and answers lookups over them.
 * Read collects the records aside, puts them in force together and calls Recache, which sorts them
 * into lists per location and a list of talents and attaches their looks. The lookups use either
 * `researches` or those derived lists, so any change to `researches` must be followed by Recache.
 */
#include "data/research/ResearchesInfo.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <unordered_map>
#include <utility>

#include "data/economy/Bonuses.h"
#include "data/locations/LocationIds.h"
#include "data/modules/ModuleIds.h"
#include "data/params/ParamIds.h"
#include "engine/text/CompositeFormat.h"
#include "framework/extensions/To.h"
#include "framework/logging/BatchLog.h"

namespace bw {
namespace {

using Table = RemoteData::Table;

// A cell outside the grid reads as empty text, so rows may differ in length. The result refers to
// the grid's own string or to the static one, so it is valid no longer than the grid.
const std::string& Cell(const Table& grid, size_t row, size_t column) {
    static const std::string none;
    return row < grid.size() && column < grid[row].size() ? grid[row][column] : none;
}

// The lambda takes unsigned char because std::tolower is undefined for negative values other than
// EOF.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Empty text is blank too, since all_of is true for an empty range; an absent cell therefore
// counts as blank.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// The parts of a cell between ";", empty parts dropped.
std::vector<std::string> Parts(const std::string& cell) {
    std::vector<std::string> parts;
    size_t begin = 0;
    // For "a;;b" the parts found are "a" at 0, an empty one at 2 that is dropped, and "b" at 3.
    // Without a further ";" find gives npos, which min turns into the cell's size, and the next
    // begin ends the loop.
    while (begin <= cell.size()) {
        const size_t end = std::min(cell.find(';', begin), cell.size());
        if (end > begin) parts.push_back(cell.substr(begin, end - begin));
        begin = end + 1;
    }
    return parts;
}

// The columns of a section: from the first whose title is the section's name, on over the following
// columns while their title is that name or blank.
std::vector<size_t> SectionColumns(const Table& grid, const std::string& section) {
    std::vector<size_t> columns;
    if (grid.empty()) return columns;
    const std::vector<std::string>& titles = grid[0];
    const auto first = std::find(titles.begin(), titles.end(), section);
    // With the titles "id", "before", "", "grading", the section "before" has columns 1 and 2. A
    // title that is not there gives no columns, and a repeat after another section is not reached.
    for (auto title = first; title != titles.end() && (*title == section || IsBlank(*title)); ++title)
        columns.push_back(static_cast<size_t>(title - titles.begin()));
    return columns;
}

// Row 1 of the grid names the param of each column. A column with an unknown param, or a cell that
// does not parse, adds no effect.
std::vector<ParamEffect> Effects(const Table& grid, const std::vector<size_t>& columns, size_t row) {
    std::vector<ParamEffect> effects;
    for (size_t column : columns) {
        const ParamId* param = nullptr;
        ParamEffect effect;
        if (ParamIds::TryGet(Cell(grid, 1, column), param) &&
            ParamEffect::TryParse(param, Cell(grid, row, column), effect))
            effects.push_back(effect);
    }
    return effects;
}

// One cell may name several bonuses between ";"; names that are not found are left out.
std::vector<const Bonus*> BonusesOf(const Table& grid, const std::vector<size_t>& columns, size_t row) {
    std::vector<const Bonus*> bonuses;
    for (size_t column : columns) {
        for (const std::string& part : Parts(Cell(grid, row, column))) {
            const Bonus* bonus = nullptr;
            if (Bonuses::TryGet(part, bonus)) bonuses.push_back(bonus);
        }
    }
    return bonuses;
}

}  // namespace

// `researches` and the lists derived from it are not visited, because Read and Recache fill them.
void ResearchesInfo::Fields(engine::FieldVisitor& v) {
    RemoteData::Fields(v);
    v("activeLocalizationId", activeLocalizationId);
    v("bonusTimeParamId", bonusTimeParamId);
    v("moduleId", moduleId);
    v("unitsGroup", unitsGroup);
    v("unknownResearchCommonInfo", unknownResearchCommonInfo);
    v("common", common);
    v("groupsInfo", groupsInfo);
    v("table", table);
}

void ResearchesInfo::ReadAuthored() {
    Read(table);
}

// A grid of exactly MaxRows rows is still read; a larger one is refused as a whole. Below that
// limit faults are handled row by row, so one bad row does not stop the others.
void ResearchesInfo::Read(const Table& grid) {
    // Made on the first line, so that a clean read logs nothing.
    LazyBatchLog batch(*this);
    if (grid.size() > MaxRows) {
        batch.As(LogType::Error)
            .LogLine("The table has {0} rows, more than {1}: the researches in force stay", grid.size(),
                     MaxRows);
        return;
    }
    const std::vector<size_t> before = SectionColumns(grid, "before");
    const std::vector<size_t> grading = SectionColumns(grid, "grading");
    const std::vector<size_t> after = SectionColumns(grid, "after");
    Records read;
    // Row 0 holds the section titles and row 1 the param names, so records start at row 2. A grid
    // without such rows leaves `read` empty, and that empties the researches.
    for (size_t row = 2; row < grid.size(); ++row) {
        const ResearchId* id = nullptr;
        if (!ResearchIds::TryGet(Cell(grid, row, 0), id)) continue;
        // Needed in the rows of both kinds: a talent without a readable duration is skipped too,
        // although its record is not given the value.
        const std::optional<int32_t> duration = To::Int(Cell(grid, row, 4));
        if (!duration) {
            batch.As(LogType::Error).LogLine("Wrong duration: '{0}'", Cell(grid, row, 4));
            continue;
        }
        const ResearchGroup* group = nullptr;
        if (!ResearchGroups::TryGet(Cell(grid, row, 1), group)) {
            batch.As(LogType::Error).LogLine("Wrong group: '{0}'", Cell(grid, row, 1));
            continue;
        }
        // Lower-cased so that "Areas" and "areas" are the same kind. A group that is neither areas
        // nor talents yields no record and no log line.
        const std::string kind = Lower(group->Name());
        if (kind == "areas") {
            const LocationId* location = nullptr;
            if (!LocationIds::TryGet(Cell(grid, row, 2), location)) {
                batch.As(LogType::Error).LogLine("Area research without location id");
                continue;
            }
            const ModuleDescriptor module(Cell(grid, row, 7));
            if (!module.Id()) {
                batch.As(LogType::Error).LogLine("Area research without unlocked module id id");
                continue;
            }
            read.push_back(std::make_shared<ModuleResearchInfo>(location, id, group, module, *duration));
        } else if (kind == "talents") {
            const ModuleDescriptor module(Cell(grid, row, 7));
            // Unlike an area, a talent without a module id is logged but still read, with a null
            // module.
            if (!module.Id()) batch.As(LogType::Error).LogLine("Area research without unlocked module id id");
            std::vector<const ResearchId*> dependents;
            for (const std::string& part : Parts(Cell(grid, row, 8))) {
                const ResearchId* dependent = nullptr;
                if (ResearchIds::TryGet(part, dependent)) {
                    dependents.push_back(dependent);
                } else {
                    batch.As(LogType::Error).LogLine("Nof found Research id " + part);
                }
            }
            std::vector<TalentGrade> grades;
            // Each pass reads one grade, and a following row with a blank first cell belongs to
            // the same talent. With a talent in row 5 and blank first cells in rows 6 and 7, three
            // grades are read and `row` stops at 7, so that the outer loop goes on at 8.
            for (;;) {
                grades.push_back(
                    {Effects(grid, before, row), Effects(grid, grading, row), BonusesOf(grid, after, row)});
                if (row + 1 >= grid.size() || !IsBlank(Cell(grid, row + 1, 0))) break;
                ++row;
            }
            read.push_back(std::make_shared<TalentResearchInfo>(id, group, module.Id(), std::move(grades),
                                                                std::move(dependents)));
        }
    }
    // Replaced only after the whole grid was read. The derived lists still hold the old records
    // until Recache has run.
    researches = std::move(read);
    Recache();
}

// Rebuilds the lists from `researches` in table order. The records get plain pointers to looks
// held by `common` and unknownResearchCommonInfo, so a change to either needs another call.
void ResearchesInfo::Recache() {
    std::unordered_map<const ResearchId*, const ResearchCommonInfo*> looks;
    for (const auto& look : common) {
        // When two looks share an id, the later one wins.
        if (look) looks[look->Id()] = look.get();
    }
    const auto lookOf = [&](const ResearchId* id) -> const ResearchCommonInfo* {
        const auto found = looks.find(id);
        return found != looks.end() ? found->second : unknownResearchCommonInfo.get();
    };
    locatedResearches.clear();
    talentResearchs.clear();
    for (const Record& record : researches) {
        if (auto area = std::dynamic_pointer_cast<ModuleResearchInfo>(record)) {
            auto& list = locatedResearches[area->LocationId()];
            if (std::find(list.begin(), list.end(), area) != list.end()) {
                LogError(engine::CompositeFormat::Format("{0} with {1}/{2} is duplicated", "researchInfo",
                                                         area->LocationId()->Name(), area->Id()->Name()));
                continue;
            }
            list.push_back(area);
            // The cast lets through only a look of the area kind. A talent's look, the fallback
            // included, or no look at all leaves the record's look as it was.
            if (const auto* look = dynamic_cast<const ResearchModuleCommonInfo*>(lookOf(area->Id())))
                area->SetCommon(look);
        } else if (auto talent = std::dynamic_pointer_cast<TalentResearchInfo>(record)) {
            if (std::find(talentResearchs.begin(), talentResearchs.end(), talent) != talentResearchs.end()) {
                LogError(engine::CompositeFormat::Format("{0} with {1} is duplicated", "researchInfo",
                                                         talent->Id()->Name()));
                continue;
            }
            talentResearchs.push_back(talent);
            if (const auto* look = dynamic_cast<const ResearchTalentCommonInfo*>(lookOf(talent->Id())))
                talent->SetCommon(look);
        }
    }
}

// A linear search that gives the first record with the id; `info` is null when there is none.
bool ResearchesInfo::TryGet(const ResearchId* id, Record& info) const {
    const auto found = std::find_if(researches.begin(), researches.end(),
                                    [id](const Record& record) { return record->Id() == id; });
    info = found != researches.end() ? *found : nullptr;
    return info != nullptr;
}

// Gives a copy of the location's area researches, without the talents; a failed lookup empties
// what the caller passed in.
bool ResearchesInfo::TryGet(const LocationId* location,
                            std::vector<std::shared_ptr<ModuleResearchInfo>>& list) const {
    const auto found = locatedResearches.find(location);
    if (found == locatedResearches.end()) {
        list.clear();
        return false;
    }
    list = found->second;
    return true;
}

bool ResearchesInfo::TryGetResearches(const LocationId* location, Records& list) const {
    list.clear();
    const auto found = locatedResearches.find(location);
    if (found != locatedResearches.end()) list.assign(found->second.begin(), found->second.end());
    // Talents belong to no location, so they follow the areas of whichever one is asked for. With
    // two areas and three talents the list has five records, and an unknown location still gets
    // the three talents and true.
    list.insert(list.end(), talentResearchs.begin(), talentResearchs.end());
    return !list.empty();
}

bool ResearchesInfo::TryGetResearches(Records& list) const {
    list = researches;
    return !list.empty();
}

// Returns true even when no record matches, so a caller must look at the list itself to learn
// whether the group is empty.
bool ResearchesInfo::TryGetGroup(const ResearchGroup* group, Records& list) const {
    list.clear();
    for (const Record& record : researches) {
        if (record->Group() == group) list.push_back(record);
    }
    return true;
}

}  // namespace bw
