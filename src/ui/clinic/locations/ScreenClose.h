#pragma once

#include "engine/core/Subscription.h"
#include "engine/objects/Handle.h"

namespace bw {

namespace engine {
class Component;
}  // namespace engine

class UiButtonPlus;

// A tap of the screen's close button hides the screen (the root's IModal) with its own animation; nothing
// without the button.
engine::Subscription HideOnClick(engine::Component& screen, const engine::Handle<UiButtonPlus>& button);

}  // namespace bw
