#pragma once

#include <string>

#include "engine/objects/Component.h"
#include "engine/physics/ITriggerListener.h"
#include "foundation/Event.h"

namespace bw::minigame {

// The level's way out: raises OnExitLevel each time a collider tagged as the player enters its trigger.
class PortalView final : public engine::Component, public engine::ITriggerListener {
public:
    std::string playerTag = "Player";

    void Fields(engine::FieldVisitor& v) override;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider&) override {}

    Event<> OnExitLevel;
};

}  // namespace bw::minigame
