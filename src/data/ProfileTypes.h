#pragma once

#include "engine/reflect/TypeRegistry.h"

namespace bw {

// Registers the profile records: profile, trait and intent ids, the trait records, the nodes of the trait
// selection tree and the profiles table.
class ProfileTypes {
public:
    static void Register(engine::TypeRegistry& registry);
};

}  // namespace bw
