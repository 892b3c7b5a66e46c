#pragma once

namespace bw::engine {
class TypeRegistry;
}

namespace bw::LocationEventsScreensTypes {

// The location events' message screen, its analytics and the offer that opens it, under the names the
// content gives them.
void Register(engine::TypeRegistry& registry);

}  // namespace bw::LocationEventsScreensTypes
