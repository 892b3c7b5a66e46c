/*
 * Cuts an enabled layout to its first 4096 modules; with parents listed first, a kept entry keeps
 * its parent.
 */
#include "data/locations/LocationLayout.h"

#include "engine/log/Log.h"

namespace bw {

void LocationLayout::OnEnable() {
    if (modules.size() <= MaxModules) return;
    engine::Log::Error("Location layout " + AssetPath() + " lists " + std::to_string(modules.size()) +
                       " modules; only the first " + std::to_string(MaxModules) + " are kept");
    modules.resize(MaxModules);
}

}  // namespace bw
