#pragma once

#include "engine/objects/Component.h"

namespace bw {

// The screen component of the quest archive screen, opened by its class with the archived quest as its
// only argument. The screen's contents come with the quest screens.
class QuestArchiveModal final : public engine::Component {};

}  // namespace bw
