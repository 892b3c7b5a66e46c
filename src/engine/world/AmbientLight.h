#pragma once

#include "engine/objects/Component.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/render/Color.h"

namespace bw::engine {

// The ambient colour of the drawn world while this component is enabled: a scene that sets it below white
// lets its lights (a sun, a night) show. Disabled, the world's ambient goes back to white.
class AmbientLight final : public Component {
public:
    Color color = Color::White();

    void Fields(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace bw::engine
