#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw::engine {
class SpriteRenderer;
}

namespace bw::minigame {

// The flat picture of a unit whose body turns about the vertical axis: the picture keeps facing the
// camera (it is never turned with the body) and is mirrored while the body faces left.
class FlatBody final : public engine::Component {
public:
    engine::Handle<engine::SpriteRenderer> picture;

    void Fields(engine::FieldVisitor& v) override;

protected:
    void LateUpdate() override;
};

}  // namespace bw::minigame
