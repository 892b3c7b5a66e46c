#pragma once

#include "engine/reflect/TypeRegistry.h"

namespace bw {

// Registers the profile records: profile, trait and intent ids, the trait records, the nodes of the trait
// selection tree, the profiles table, the reward cards and the recovery records.
class ProfileTypes {
public:
    static void Register(engine::TypeRegistry& registry);
};

}  // namespace bw
