/*
 * Binds record types to dotted type names in the given registry, each with engine::Asset as its
 * base.
 */
#include "data/supplies/NecessityTypes.h"

#include "data/modules/InfirmaryInfo.h"
#include "data/modules/IsolatorInfo.h"
#include "data/profiles/IntentsInfo.h"
#include "data/supplies/NecessitiesInfo.h"

namespace bw {

// The names are plain strings, so renaming a C++ class does not change the name it is registered
// under.
void NecessityTypes::Register(engine::TypeRegistry& registry) {
    registry.Register<IntentsInfo>("Game.Data.Intents.IntentsInfo").Base<engine::Asset>();
    registry.Register<NecessitiesInfo>("Game.Data.Necessities.NecessitiesInfo").Base<engine::Asset>();
    registry.Register<InfirmaryInfo>("Game.Data.Infirmary.InfirmaryInfo").Base<engine::Asset>();
    registry.Register<IsolatorInfo>("Game.Data.Isolator.IsolatorInfo").Base<engine::Asset>();
}

}  // namespace bw
