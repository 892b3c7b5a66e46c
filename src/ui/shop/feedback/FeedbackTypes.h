#pragma once

#include "engine/reflect/TypeRegistry.h"

namespace bw::FeedbackTypes {

// The feedback's kinds: its controller, the review view's link and trigger, the offer and the screen.
void Register(engine::TypeRegistry& registry);

}  // namespace bw::FeedbackTypes
