#pragma once

#include "engine/reflect/TypeRegistry.h"

namespace bw {

// The settings and language screens' components, by the names the content gives them.
namespace SettingsTypes {
void Register(engine::TypeRegistry& registry);
}

}  // namespace bw
