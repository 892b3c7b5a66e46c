#pragma once

#include "engine/reflect/TypeRegistry.h"

namespace bw {

// Makes the sequence kinds of every element type known to a type registry, so that records can store
// sequences by kind.
class SequenceTypes {
public:
    static void Register(engine::TypeRegistry& registry);
};

}  // namespace bw
