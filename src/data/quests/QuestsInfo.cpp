/*
 * Turns the quest grid into quest records and keeps them both as one list and grouped by location.
 * The authored grid and a fetched one take the same path through Read, which fills a separate list
 * and swaps it in at the end. TryGet answers from the grouped lookup alone, so Recache has to
 * follow every change of the list; Read and RemoveQuests call it themselves.
 */
#include "data/quests/QuestsInfo.h"

#include <algorithm>
#include <optional>

#include "data/locations/LocationIds.h"
#include "data/quests/QuestInfoFactory.h"
#include "framework/extensions/To.h"
#include "framework/logging/BatchLog.h"

namespace bw {

void QuestsInfo::Fields(engine::FieldVisitor& v) {
    RemoteData::Fields(v);
    v("table", table);
}

void QuestsInfo::ReadAuthored() {
    Read(table);
}

void QuestsInfo::Read(const Table& grid) {
    // Made on the first line, so that a clean read logs nothing.
    LazyBatchLog batch(*this);
    // The header row counts too, so a grid of the full 20000 rows holds at most 19999 quests.
    if (grid.size() > MaxRows) {
        batch.As(LogType::Error)
            .LogLine("The table has {0} rows, more than {1}: the quests in force stay", grid.size(), MaxRows);
        return;
    }
    List read;
    // Starts past the header while keeping the grid's own numbering, which the logged cell address
    // relies on.
    for (size_t row = 1; row < grid.size(); ++row) {
        const Row& c = grid[row];
        // The cells 0 to 8 are read below without another check. In a row of 7 cells the first
        // missing one has index 7, which equals the row's size.
        if (c.size() < ColumnCount) {
            batch.As(LogType::Warning)
                .LogLine("Row {0} has {1} cells: cell {2} is missing", row, c.size(),
                         GetTableAddress(static_cast<int>(row), static_cast<int>(c.size())));
            continue;
        }
        const LocationId* location = nullptr;
        if (!LocationIds::TryGet(c[0], location)) {
            batch.As(LogType::Warning).LogLine("Unknown location {0}", c[0]);
            continue;
        }
        // A boolean cell ignoring case; anything else counts as false.
        const std::string isRelative = To::Bool(c[1]).value_or(false) ? "True" : "False";
        std::shared_ptr<IEntityInfo> entity;
        if (!QuestInfoFactory::TryParseAndCreate(isRelative, c[2], c[3], entity)) {
            batch.As(LogType::Warning).LogLine("Unknown quest entity {0}/{1}+{2}", c[0], c[2], c[3]);
            continue;
        }
        std::shared_ptr<IQuestGoalInfo> goal;
        if (!QuestInfoFactory::TryParseAndCreate(c[4], c[5], goal)) {
            batch.As(LogType::Warning)
                .LogLine("Unknown quest goal {0}/{1}+{2}/{3}+{4}", c[0], c[2], c[3], c[4], c[5]);
            continue;
        }
        std::shared_ptr<IRewardInfo> reward;
        if (!QuestInfoFactory::TryParseAndCreate(c[6], c[7], reward)) {
            batch.As(LogType::Warning)
                .LogLine("Unknown quest reward {0}/{1}+{2}/{3}+{4}", c[0], c[2], c[3], c[6], c[7]);
            continue;
        }
        std::shared_ptr<IQuestFirebaseDependsInfo> depends;
        // The result is not tested because this overload returns true in every case. A null
        // condition is valid, and the quest is added with it.
        QuestInfoFactory::TryParseAndCreate(c[8], depends);
        read.push_back(std::make_shared<QuestInfo>(location, entity, goal, reward, depends));
    }
    // A grid without a usable row, such as a header alone, replaces the old quests with an empty
    // list.
    quests = std::move(read);
    Recache();
}

void QuestsInfo::Recache() {
    locatedQuests.clear();
    for (auto begin = quests.begin(); begin != quests.end();) {
        const LocationId* location = (*begin)->LocationId();
        // Finds the end of the run that shares this location. Rows of A, A, B, A make the runs AA,
        // B and A; the last finds A already taken, so its quest stays in the full list but not in
        // the lookup.
        const auto end = std::find_if(
            begin, quests.end(),
            [location](const std::shared_ptr<QuestInfo>& quest) { return quest->LocationId() != location; });
        // A location's quests are the first run of its rows; a later run is a table error.
        if (!locatedQuests.emplace(location, List(begin, end)).second)
            LogWarning("The quests of " + location->Name() +
                       " do not stand together: the later ones are left out");
        begin = end;
    }
}

bool QuestsInfo::TryGet(const LocationId* location, List& list) const {
    const auto found = locatedQuests.find(location);
    // The caller gets its own copy of the list, though the records in it are shared. A miss
    // empties the list, so nothing from an earlier call is left in it.
    list = found != locatedQuests.end() ? found->second : List();
    return found != locatedQuests.end();
}

void QuestsInfo::RemoveQuests(const List& removed) {
    // Records match by address, so a quest with equal content from another read is not removed.
    std::erase_if(quests, [&](const std::shared_ptr<QuestInfo>& quest) {
        return std::find(removed.begin(), removed.end(), quest) != removed.end();
    });
    // The runs are cut anew: taking B out of A, B, A joins both A rows into one run, and the later
    // quest enters the lookup.
    Recache();
}

}  // namespace bw
