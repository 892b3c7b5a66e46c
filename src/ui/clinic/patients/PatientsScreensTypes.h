#pragma once

namespace bw::engine {
class TypeRegistry;
}

namespace bw::PatientsScreensTypes {

// The scene components of the patients' bubbles, the needs screen and the riots' outcome screen, under
// the names the content gives them.
void Register(engine::TypeRegistry& registry);

}  // namespace bw::PatientsScreensTypes
