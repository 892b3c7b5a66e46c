#pragma once

namespace bw::engine {
class TypeRegistry;
}

namespace bw::ClinicTypes {

// The scene components of the clinic's screens and overlays, under the names the content gives them.
void Register(engine::TypeRegistry& registry);

}  // namespace bw::ClinicTypes
