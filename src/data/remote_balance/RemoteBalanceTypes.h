#pragma once

#include "engine/reflect/TypeRegistry.h"

namespace bw {

// The registered names of the remote balance's records and of the tables that tie remote keys to the game.
class RemoteBalanceTypes {
public:
    static void Register(engine::TypeRegistry& registry);
};

}  // namespace bw
