#pragma once

#include "engine/reflect/TypeRegistry.h"

namespace bw {

// The SDK's scene components and its id settings asset, by the names scenes and content give them.
class SdkTypes {
public:
    static void Register(engine::TypeRegistry& registry);
};

}  // namespace bw
