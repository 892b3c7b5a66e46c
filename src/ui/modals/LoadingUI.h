#pragma once

#include "engine/objects/Component.h"

namespace bw {

// Marks the loading screen.
class LoadingUI final : public engine::Component {};

}  // namespace bw
