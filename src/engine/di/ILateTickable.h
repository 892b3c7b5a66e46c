#pragma once

namespace bw::engine {

// An entry point of a container scope. Called every frame after the updates (late update phase), in
// registration order.
class ILateTickable {
public:
    virtual ~ILateTickable() = default;
    virtual void LateTick() = 0;
};

}  // namespace bw::engine
