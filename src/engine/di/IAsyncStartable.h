#pragma once

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace bw::engine {

// An entry point whose start runs on: called once when its scope is built (after every IStartable). The
// token is cancelled when the scope is disposed; nothing awaits the routine, so its failure is logged.
class IAsyncStartable {
public:
    virtual ~IAsyncStartable() = default;
    virtual Task<> StartAsync(CancellationToken cancellation) = 0;
};

}  // namespace bw::engine
