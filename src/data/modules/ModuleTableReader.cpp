/*
 * Turns a grid of text cells into module records, with one entry in the result for each module
 * instance. Read walks the rows once and collects the instances of one module kind in a working
 * list, which it flushes to the result when the kind changes and again at the end. For every grade
 * row it calls Extract once per section, and Extract hands each cell to Resolve, which tries the
 * resolvers and then applies a conversion. Structural faults throw ModuleTableError and give up
 * the whole read, while a cell that yields no effect is just left out. The reader keeps only
 * references to the resolvers and conversions, so both must outlive it.
 */
#include "data/modules/ModuleTableReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/log/Log.h"
#include "framework/extensions/Is.h"
#include "framework/extensions/To.h"
#include "framework/remote/RemoteData.h"

namespace bw {

namespace {

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// The early return matters for blank text: substr with a start of npos would throw.
std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The parts are views into the text, so they are valid only as long as its owner is. "1;;3" gives
// "1" and "3"; an empty text gives no parts.
std::vector<std::string_view> SplitDroppingEmpty(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// Accepts a number only if it fills the whole trimmed text, so "3x" and "3-5" fail. The trim is
// needed because from_chars does not skip leading whitespace. A value outside int32_t also gives
// nothing.
std::optional<int32_t> StrictInt(std::string_view text) {
    text = Trim(text);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::shared_ptr<ModuleInfo> LastRecord(const ModuleTableReader::Records& working) {
    for (auto it = working.rbegin(); it != working.rend(); ++it) {
        if (*it) return *it;
    }
    return nullptr;
}

// An instance number that no row of its kind covers takes the record of the nearest instance before it
// (after it for the first ones), so that every kept position is a record and later numbers keep theirs.
void FillGaps(ModuleTableReader::Records& working) {
    // Only real records become the previous one; a gap before the first of them looks ahead
    // instead. With A at 2 and B at 4, the four positions become A, A, A, B. Filled positions
    // share one ModuleInfo, so a change made through one shows in the others.
    std::shared_ptr<ModuleInfo> previous;
    for (size_t i = 0; i < working.size(); ++i) {
        if (working[i]) {
            previous = working[i];
            continue;
        }
        std::shared_ptr<ModuleInfo> fill = previous;
        for (size_t j = i + 1; !fill && j < working.size(); ++j) fill = working[j];
        if (!fill) continue;
        engine::Log::Warning("Module " + fill->Module()->Name() + " instance " + std::to_string(i + 1) +
                             " has no row: it uses the record of a neighbouring instance");
        working[i] = fill;
    }
}

}  // namespace

// Row and column are zero-based indices into the grid. For a row that is too short, the column is
// that of its first absent cell.
ModuleTableError::ModuleTableError(int row, int column, const std::string& message)
    : std::runtime_error("module table, cell " + RemoteData::GetTableAddress(row, column) + ": " + message),
      row(row),
      column(column) {}

std::optional<std::vector<int32_t>> ModuleTableReader::ParseIndexList(std::string_view list) {
    std::vector<int32_t> numbers;
    for (std::string_view item : SplitDroppingEmpty(list, ';')) {
        // Any dash makes the item a range, so "-3" has an empty lower bound and rejects the whole
        // list, as does "1-3-5".
        const size_t dash = item.find('-');
        if (dash == std::string_view::npos) {
            if (auto number = To::Int(item)) numbers.push_back(*number);
            continue;
        }
        const auto from = StrictInt(item.substr(0, dash));
        const auto to = StrictInt(item.substr(dash + 1));
        // The 64-bit counter cannot overflow, even when the upper bound is the largest int32_t.
        // "1-5000" yields 1 to 1025, and that last number trips the limit check in Read. "3-3" and
        // "5-3" add nothing.
        if (!from || !to) return std::nullopt;
        // A range past the instance bound stops just above it, which the reader then refuses.
        for (int64_t n = *from; n < *to && n <= MaxInstances + 1; ++n)
            numbers.push_back(static_cast<int32_t>(n));
    }
    if (numbers.empty()) return std::nullopt;
    return numbers;
}

ModuleTableReader::Records ModuleTableReader::Read(const Table& table) const {
    if (table.size() > MaxRows) {
        throw ModuleTableError(
            static_cast<int>(MaxRows), 0,
            "the table has " + std::to_string(table.size()) + " rows, more than " + std::to_string(MaxRows));
    }
    if (table.size() < 2) throw ModuleTableError(0, 0, "the section row and the column row are missing");
    // Records where the header rows belong: read as headers, they would give every module wrong effects.
    for (int header = 0; header < 2; ++header) {
        const LocationId* location = nullptr;
        const auto& row = table[static_cast<size_t>(header)];
        if (!row.empty() && LocationIds::TryGet(row[0], location)) {
            throw ModuleTableError(header, 0,
                                   "the section row and the column row are missing: the row holds a record "
                                   "of " +
                                       location->Name());
        }
    }
    const std::vector<std::string>& sections = table[0];
    if (sections.size() > MaxColumns) {
        throw ModuleTableError(0, static_cast<int>(MaxColumns),
                               "the section row has " + std::to_string(sections.size()) +
                                   " cells, more than " + std::to_string(MaxColumns));
    }
    const size_t lastColumn = sections.size() - 1;

    Records all;
    Records working;
    // Moves the collected instances to the result and leaves the list empty, so numbering starts
    // again at 1. An instance that shares its record with others still gets its own entry.
    auto flush = [&] {
        FillGaps(working);
        for (auto& record : working) {
            if (record) all.push_back(std::move(record));
        }
        working.clear();
    };

    size_t rowIndex = 2;
    while (rowIndex < table.size()) {
        const std::vector<std::string>& row = table[rowIndex];
        const LocationId* location = nullptr;
        const std::vector<std::string_view> moduleParts =
            row.size() > 1 ? SplitDroppingEmpty(row[1], ':') : std::vector<std::string_view>{};
        const ModuleId* module = nullptr;
        // The order of the tests guards the indexing: row[0] and moduleParts[0] are read only once
        // they are known to exist. A row with an unknown location or module is skipped without a
        // message.
        if (row.empty() || !LocationIds::TryGet(row[0], location) || moduleParts.empty() ||
            !ModuleIds::TryGet(moduleParts[0], module)) {
            ++rowIndex;
            continue;
        }
        std::shared_ptr<ModuleInfo> previous = LastRecord(working);
        // Kinds are compared by pointer. Rows of one kind have to stand together: if a kind comes
        // back after another one, its instances are numbered from 1 again.
        if (previous && previous->Module() != module) {
            flush();
            previous = nullptr;
        }

        auto record = std::make_shared<ModuleInfo>(location, module);
        // Taken before the record is added, so for a row without an instance list it is the
        // record's own zero-based position: the third such row gets 2. For a row with a list it is
        // only the number of positions so far, not one of the listed instances.
        const int32_t moduleIndex = static_cast<int32_t>(working.size());
        size_t gradeRow = rowIndex;
        while (true) {
            const std::vector<std::string>& cells = table[gradeRow];
            // Extract and the VIP read index the row by the columns of the section row, so each
            // grade row must be at least that wide. Extra cells are allowed.
            if (cells.size() < sections.size()) {
                throw ModuleTableError(static_cast<int>(gradeRow), static_cast<int>(cells.size()),
                                       "the row has " + std::to_string(cells.size()) +
                                           " cells, fewer than the " + std::to_string(sections.size()) +
                                           " of the section row");
            }
            record->AddGrade(ModuleGrade(Extract(table, gradeRow, "before", location, module, moduleIndex),
                                         Extract(table, gradeRow, "grading", location, module, moduleIndex),
                                         Extract(table, gradeRow, "after", location, module, moduleIndex)));
            const size_t next = gradeRow + 1;
            // A row whose first cell is blank is the next grade, a blank one a grade without effects; an
            // empty line (the end of the text) is none.
            if (next >= table.size() || table[next].size() < 2 || !IsBlank(table[next][0])) break;
            gradeRow = next;
        }
        // gradeRow now stands on the last grade. A cell that gives no integer leaves the record's
        // VIP flag untouched.
        if (auto vip = To::Int(table[gradeRow][lastColumn])) record->SetVip(*vip > 0);

        // Without a list the record stands for one new instance at the end, but it first takes the
        // positions still empty. If only instance 3 is set, to A, a plain row B gives B, B, A, B.
        if (moduleParts.size() < 2) {
            for (auto& position : working) {
                if (!position) position = record;
            }
            working.push_back(record);
        } else {
            const auto numbers = ParseIndexList(moduleParts[1]);
            if (!numbers) {
                throw ModuleTableError(static_cast<int>(rowIndex), 1,
                                       "the instance list '" + std::string(moduleParts[1]) +
                                           "' has a range whose bounds are not integers, or no number");
            }
            // Dereferencing is valid because ParseIndexList never returns an empty list.
            const int32_t highest = *std::ranges::max_element(*numbers);
            if (highest > MaxInstances) {
                throw ModuleTableError(static_cast<int>(rowIndex), 1,
                                       "instance " + std::to_string(highest) + " is above the limit of " +
                                           std::to_string(MaxInstances));
            }
            // The list only grows. Listed positions are overwritten, and empty ones take the
            // record that was last before this row. With A at 1, a row B for "3-5" gives A, A, B,
            // B; a later row C for "1" changes that to C, A, B, B. For the first row of a kind
            // there is no previous record, so its gaps stay open for a later row or for FillGaps.
            if (highest > static_cast<int32_t>(working.size())) working.resize(static_cast<size_t>(highest));
            for (size_t i = 0; i < working.size(); ++i) {
                if (std::ranges::find(*numbers, static_cast<int32_t>(i + 1)) != numbers->end()) {
                    working[i] = record;
                } else if (!working[i]) {
                    working[i] = previous;
                }
            }
        }
        // Continues after the grade rows consumed above.
        rowIndex = gradeRow + 1;
    }
    // The loop flushes only on a change of kind, so the last kind would be lost without this call.
    flush();
    return all;
}

// Reads one run of columns: from the first cell that equals the section name, over blank or equal
// cells, up to the next different name. With "before", "", "grading" the section "before" covers
// the first two columns. The row must be as wide as the section row, which Read checks beforehand.
std::vector<ParamEffect> ModuleTableReader::Extract(const Table& table, size_t row, std::string_view section,
                                                    const LocationId* location, const ModuleId* module,
                                                    int32_t moduleIndex) const {
    std::vector<ParamEffect> effects;
    const std::vector<std::string>& sections = table[0];
    const std::vector<std::string>& names = table[1];
    const auto first = std::ranges::find(sections, section);
    if (first == sections.end()) return effects;
    for (size_t column = static_cast<size_t>(first - sections.begin()); column < sections.size(); ++column) {
        if (sections[column] != section && !IsBlank(sections[column])) break;
        const std::string name = column < names.size() ? names[column] : std::string();
        // Text that is no number passes on to Resolve. The error object is built only for its
        // message with the cell address and is not thrown.
        if (double number = 0; Is::Double(table[row][column], number) && !std::isfinite(number)) {
            engine::Log::Warning(ModuleTableError(static_cast<int>(row), static_cast<int>(column),
                                                  "the " + name + " of " +
                                                      (module ? module->Name() : std::string("a module")) +
                                                      " is no finite number; the cell is left out")
                                     .what());
            continue;
        }
        if (auto effect = Resolve(name, table[row][column], location, module, moduleIndex))
            effects.push_back(*effect);
    }
    return effects;
}

// The first resolver that both knows the column and gives a param for which the cell parses wins,
// so the order of the resolvers matters. Name, multiplier and param are set afresh for each one,
// so a failed attempt leaves nothing behind for the next.
std::optional<ParamEffect> ModuleTableReader::Resolve(const std::string& columnName, const std::string& cell,
                                                      const LocationId* location, const ModuleId* module,
                                                      int32_t moduleIndex) const {
    for (const auto& resolver : resolvers) {
        std::string name = columnName;
        double multiplier = 1;
        const ParamId* param = nullptr;
        if (!resolver || !resolver->TryGet(name, location, module, moduleIndex, param, multiplier)) continue;
        ParamEffect effect;
        if (!ParamEffect::TryParse(param, cell, effect, multiplier)) continue;
        // Applied on top of the resolver's multiplier, and only the first conversion for the param
        // counts: a value of 8 with a conversion of 0.5 becomes 4.
        for (const Conversion& conversion : conversions) {
            if (conversion.paramId != effect.ParamId()) continue;
            effect.UpdateValue(effect.Value() * conversion.multiplier, false);
            break;
        }
        return effect;
    }
    return std::nullopt;
}

}  // namespace bw
