#pragma once

#include "engine/reflect/TypeRegistry.h"

namespace bw {

// Registers the records of what a location gives its patients and what they leave behind: item ids and
// the items table, cart ids, the carts and the food records, the visits and the garbage table.
class PatientCareTypes {
public:
    static void Register(engine::TypeRegistry& registry);
};

}  // namespace bw
