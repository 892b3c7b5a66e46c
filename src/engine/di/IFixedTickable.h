#pragma once

namespace bw::engine {

// An entry point of a container scope. Called every fixed step while its scope lives, in registration order.
class IFixedTickable {
public:
    virtual ~IFixedTickable() = default;
    virtual void FixedTick() = 0;
};

}  // namespace bw::engine
