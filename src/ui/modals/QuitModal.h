#pragma once

#include "engine/core/Subscription.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

namespace engine {
class UiButton;
}

// The quit question: its button ends the game.
class QuitModal final : public engine::Component {
public:
    engine::Handle<engine::UiButton> quitButton;

    void Fields(engine::FieldVisitor& v) override;
    void Quit();

protected:
    void Start() override;

private:
    engine::Subscription click;
};

}  // namespace bw
