#pragma once

#include "engine/objects/Component.h"

namespace bw {

// Marks an object of the location scene as part of a module's highlight; it does nothing itself.
class Highlight final : public engine::Component {};

}  // namespace bw
