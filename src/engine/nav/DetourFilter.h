#pragma once

#include <DetourNavMeshQuery.h>

#include "engine/nav/NavAreas.h"

namespace bw::engine {

// The Detour filter that walks the areas of a mask (polygon flags hold the area as one bit).
inline dtQueryFilter DetourFilter(NavAreaMask mask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(mask & 0xFFFFu));
    filter.setExcludeFlags(0);
    return filter;
}

}  // namespace bw::engine
