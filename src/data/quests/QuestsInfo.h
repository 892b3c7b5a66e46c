#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

#include "data/GameTable.h"
#include "data/locations/LocationId.h"
#include "data/quests/QuestInfo.h"

namespace bw {

// The quests of every location, one table row per quest (after one header row): location, isRelative,
// entity kind and arguments, goal arguments and value, reward kind and arguments, remote dependency.
// The rows of a location stand together, in the order the player meets them. The authored grid
// ("table") is read when the asset is enabled; a fetched table replaces the quests.
class QuestsInfo final : public GameTable {
public:
    using List = std::vector<std::shared_ptr<QuestInfo>>;

    static constexpr size_t MaxRows = 20000;
    static constexpr size_t ColumnCount = 9;

    const List& Quests() const { return quests; }
    // The location's quests in table order; false for a location without any.
    bool TryGet(const LocationId* location, List& list) const;
    // Takes out each of the given quests (the same records) and rebuilds the lookup.
    void RemoveQuests(const List& removed);

    // Reads a grid in the table's layout into new quests; a row that cannot be made is logged and left out.
    void Read(const Table& grid);
    void Recache();

    void Fields(engine::FieldVisitor& v) override;

protected:
    void ReadAuthored() override;
    void OnData(const Table& grid) override { Read(grid); }
    using RemoteData::OnData;

private:
    Table table;
    List quests;
    std::map<const LocationId*, List> locatedQuests;
};

}  // namespace bw
