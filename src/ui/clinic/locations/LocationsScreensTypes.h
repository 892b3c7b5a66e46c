#pragma once

namespace bw::engine {
class TypeRegistry;
}

namespace bw::LocationsScreensTypes {

// The scene components of the locations map, its widgets, the location offers and the statistics and
// totals screens, under the names the content gives them.
void Register(engine::TypeRegistry& registry);

}  // namespace bw::LocationsScreensTypes
