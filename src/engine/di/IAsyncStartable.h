#pragma once

#include "engine/objects/Lifetime.h"

namespace bw::engine {

// An entry point whose start runs on: called once when its scope is built (after every IStartable), with
// the scope's lifetime, which ends when the scope is disposed, so the routine it starts can stop with it.
class IAsyncStartable {
public:
    virtual ~IAsyncStartable() = default;
    virtual void StartAsync(LifetimeRef scope) = 0;
};

}  // namespace bw::engine
