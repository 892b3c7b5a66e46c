#pragma once

#include "engine/core/Subscription.h"
#include "engine/objects/Component.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/render/Color.h"

namespace bw::engine {

// A light of the drawn world. A global light (the sun) lights everything alike; a point light lights
// what stands within its range on the floor (x and z), fading to nothing at the range's end.
class Light final : public Component {
public:
    enum class Kind { Global, Point };

    Kind kind = Kind::Point;
    Color color = Color::White();
    float intensity = 1;
    float range = 5;

    // What this light adds at a point: colour times intensity times its falloff, alpha unused.
    Color Contribution(const glm::vec3& point) const;

    void Fields(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Subscription listed;
};

}  // namespace bw::engine
