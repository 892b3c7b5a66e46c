#pragma once

#include "engine/reflect/TypeRegistry.h"

namespace bw {

// The research and quest records: the research ids, groups, looks and table, the quests table, and the
// creators of every quest part that the quest table can name.
class ResearchTypes {
public:
    static void Register(engine::TypeRegistry& registry);
};

}  // namespace bw
