#pragma once

#include <functional>
#include <string>
#include <typeinfo>

#include "foundation/persistence/Slot.h"

namespace bw {

// The slot of a kind (by its class) and name from the loaded saved state: the existing one, or a fresh
// one that the state keeps and writes at the next save; nullptr (logged) when the kind has no creator.
using NamedSlotResolver = std::function<Slot*(const std::type_info& slotType, const std::string& name)>;

}  // namespace bw
