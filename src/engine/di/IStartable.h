#pragma once

namespace bw::engine {

// An entry point of a container scope. Called once when its scope is built, in registration order.
class IStartable {
public:
    virtual ~IStartable() = default;
    virtual void Start() = 0;
};

}  // namespace bw::engine
