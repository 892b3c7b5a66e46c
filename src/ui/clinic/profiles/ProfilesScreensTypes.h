#pragma once

namespace bw::engine {
class TypeRegistry;
}

namespace bw::ProfilesScreensTypes {

// The scene components of the profiles screens, the profile cards and their widgets, under the names the
// content gives them.
void Register(engine::TypeRegistry& registry);

}  // namespace bw::ProfilesScreensTypes
