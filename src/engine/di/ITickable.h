#pragma once

namespace bw::engine {

// An entry point of a container scope. Called every frame (update phase) while its scope lives, in
// registration order.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

}  // namespace bw::engine
