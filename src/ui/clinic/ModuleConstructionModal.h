#pragma once

#include "engine/objects/Component.h"

namespace bw {

// The screen component of a module's construction screen, opened by its class with the tapped module's
// view as its only argument. The screen's contents come with the construction screen itself.
class ModuleConstructionModal final : public engine::Component {};

}  // namespace bw
